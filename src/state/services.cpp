/*
 * Connects the game to its store services and keeps the results in the shared GlobalState. Awards
 * and scores go out through the handheld games service only while GooglePlayGS is 1, a flag that
 * Android_login sets, so on Android the login has to come first. AchievementPool remembers what
 * was awarded and stops a second award. Leaderboard answers come back asynchronously:
 * SteamDecryptLeaderboard compares the answer's id with the three stored request ids and fills the
 * lists that belong to the match.
 */
#include "state/services.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "runtime/services/analytics.h"
#include "runtime/services/games_service.h"
#include "runtime/services/steam.h"
#include "state/global_state.h"

extern const char* const kServiceIdPrefix;

namespace {

constexpr const char* kDashes = "----------------------------";

bool IsDesktop() { return rt::IsDesktopPlatform(rt::Platform()); }

// The three downloads: which request id, which lists, which log line.
struct Download {
  // Pointers to members rather than addresses: a row names fields of GlobalState, and the reader
  // applies them to the live state with g.*d.request, so the table can be constexpr.
  double GlobalState::*request;
  std::array<std::string, kScoreListSize> GlobalState::*names;
  std::array<double, kScoreListSize> GlobalState::*scores;
  std::array<std::string, kScoreListSize> GlobalState::*ranks;
  const char* line;
};
constexpr Download kDownloads[3] = {
    {&GlobalState::STEAM_score_get, &GlobalState::HS_Name, &GlobalState::HS_Score,
     &GlobalState::HS_Rank, " GLOBAL SCORES RECEIVED "},
    {&GlobalState::STEAM_local_score_get, &GlobalState::LS_Name, &GlobalState::LS_Score,
     &GlobalState::LS_Rank, " LOCAL SCORES RECEIVED "},
    {&GlobalState::STEAM_friend_score_get, &GlobalState::FR_Name, &GlobalState::FR_Score,
     &GlobalState::FR_Rank, " FRIEND SCORES RECEIVED "},
};

// Lenient on purpose, since a value may come as a number or as text: both 250 and "250" give 250.
// A missing key, a parent that is no object, text without a leading number and any other type give
// 0, so callers need no error path.
double JsonNumber(const nlohmann::json& j, const char* key) {
  if (!j.is_object() || !j.contains(key)) return 0;
  const auto& v = j[key];
  if (v.is_number()) return v.get<double>();
  if (v.is_string()) {
    // std::stod throws both on text that is no number and on one out of double's range; either way
    // the answer is 0.
    try {
      return std::stod(v.get<std::string>());
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

std::string JsonText(const nlohmann::json& j, const char* key) {
  if (!j.is_object() || !j.contains(key)) return "";
  const auto& v = j[key];
  if (v.is_string()) return v.get<std::string>();
  // A value that is not text is turned back into JSON text. "entries" can therefore arrive as
  // encoded text or as a nested object, and the parse in SteamDecryptLeaderboard handles both
  // alike.
  return v.dump();
}

}  // namespace

std::string AndroidAchievementId(int n) {
  // Pads to two digits: 7 gives "07", 12 stays "12".
  std::string two = (n < 10 ? "0" : "") + std::to_string(n);
  return kServiceIdPrefix + two;
}

std::string AndroidLeaderboardId() { return std::string(kServiceIdPrefix) + "LB"; }

void DataGather(std::string_view text) { rt::AnalyticsText(text); }

void SteamInit() {
  rt::Log(kDashes);
  rt::Log("ACHIEVEMENT WRAPPER");
  rt::Log(kDashes);
  rt::Log("Evaluate - PC / MAC / LINUX ");
  if (IsDesktop()) {
    // Both conditions must hold before steam_api is set; otherwise the field keeps its value. The
    // cloud check below runs either way.
    if (rt::Steam().Initialised() && rt::Steam().StatsReady()) G().steam_api = 1;
    SteamTestCloud();
  }
  rt::Log("EVALUATE ANDROID");
}

double SteamTestCloud() {
  rt::Log("STEAM CLOUD - NOT ENABLED");
  G().steam_cloud = 0;
  return 0;
}

void SteamAwardAchievement(double number) {
  GlobalState& g = G();
  // Held to the table before the cast: NaN or a number beyond int is no row.
  if (!(number >= 0 && number < kAchievementCount)) {
    rt::LogWarning("achievements: no achievement " + rt::NumStr(number));
    return;
  }
  // Fractions fall to the row below: 3.7 awards row 3. After the range check the index lies within
  // 0 to kAchievementCount - 1.
  const int n = static_cast<int>(std::floor(number));
  if (g.AchievementPool[n] != 0) return;
  const auto& ids = g.Ach_Strings[n];
  switch (rt::Platform()) {
    case rt::PlatformWindows:
      // Windows records and logs the award but calls no service.
      g.AchievementPool[n] = 1;
      rt::Log("FAKING THE ACHIEVEMENT");
      rt::Log(ids[0]);
      rt::Log("FAKING THE ACHIEVEMENT");
      return;
    case rt::PlatformAndroid:
    case rt::PlatformIOS: {
      for (int i = 0; i < 6; ++i) rt::Log("ACHIEVEMENT AWARD");
      rt::Log("->>> Attempt to give ->>>" + ids[0]);
      rt::Log("->>> Attempt to give ->>>" + ids[1]);
      if (g.GooglePlayGS == 1) {
        // Each row holds two ids: Android posts the second, iOS the first.
        const std::string& posted = rt::Platform() == rt::PlatformAndroid ? ids[1] : ids[0];
        rt::Games().PostAchievement(posted, 100);
        // Set only on the signed-in path. An award tried while signed out leaves the pool at 0, so
        // a later call can try again.
        g.AchievementPool[n] = 1;
        rt::Log("ATTEMPTED AWARD - SET ");
        rt::Log("FAKING THE ACHIEVEMENT");
        rt::Log(ids[0]);
        rt::Log(ids[1]);
        rt::Log("FAKING THE ACHIEVEMENT");
      } else {
        rt::Log("ATTEMPTED AWARD - FAILED - not signed in");
      }
      return;
    }
    default:
      return;
  }
}

void SteamUpdateLeaderboard(double score) {
  const GlobalState& g = G();
  const bool android = rt::Platform() == rt::PlatformAndroid;
  const bool ios = rt::Platform() == rt::PlatformIOS;
  if (!(android || ios) || g.GooglePlayGS != 1) return;
  rt::Log(android ? "--------- GOOGLE PLAY ---------" : "--------- GAME CENTER ---------");
  rt::Log(kDashes);
  rt::Log(" Update Leaderboard with Score - score - " + rt::NumStr(score));
  rt::Log(kDashes);
  // Availability is asked only here, so the log lines above appear even when no score is posted.
  if (rt::Games().Available())
    rt::Games().PostScore(android ? AndroidLeaderboardId() : kIosLeaderboardId, score);
}

void SteamDecryptLeaderboard(const rt::AsyncEvent& answer) {
  GlobalState& g = G();
  const auto& map = answer.map;
  rt::Log("CCCC Callback Hit");
  rt::Log("CCCC Callback Hit");
  const double id = JsonNumber(map, "id");
  rt::Log("--- " + rt::NumStr(id));
  for (const Download& d : kDownloads) {
    const double request = g.*d.request;
    // An id of -1 stands for no request, so it can never match one.
    if (request == -1 || id != request) continue;
    rt::Log(d.line);
    // The entries are JSON inside JSON: this text decodes to an object with its own "entries"
    // array. With exceptions off, bad text gives a discarded value, which fails the is_object test
    // below instead of throwing.
    nlohmann::json decoded =
        nlohmann::json::parse(JsonText(map, "entries"), nullptr, /*allow_exceptions=*/false);
    // Not a single object (or the decoder's "default" form of one): dropped.
    if (!decoded.is_object() || decoded.contains("default")) return;
    const auto it = decoded.find("entries");
    // Leaving here, as above, happens before the first write, so a malformed answer keeps the
    // lists as they were.
    if (it == decoded.end() || !it->is_array()) return;
    auto& names = g.*d.names;
    auto& scores = g.*d.scores;
    auto& ranks = g.*d.ranks;
    size_t i = 0;
    for (const auto& e : *it) {
      if (i >= kScoreListSize) break;  // the lists hold 100 entries
      std::string name = JsonText(e, "name");
      double score = JsonNumber(e, "score");
      double rank = JsonNumber(e, "rank");
      rt::Log(name + " " + rt::NumStr(score) + " " + rt::NumStr(rank));
      names[i] = name;
      scores[i] = score;
      // Ranks are kept as text, unlike scores: a rank of 3 is read as a number, then formatted by
      // NumStr.
      ranks[i] = rt::NumStr(rank);
      ++i;
    }
  }
}

void Android_login() {
  if (rt::Platform() != rt::PlatformAndroid) return;
  GlobalState& g = G();
  rt::Log("---------->>> bUILD FOR GOOGLE ->>> TRY");
  rt::Log("---------->>> bUILD FOR GOOGLE ->>> PASS");
  rt::Log("---------->>> ANDROID GOOGLE ACHIEVEMENT LOGIN TRY->");
  // An existing session is reused; SignIn is called only when the service reports none.
  if (!rt::Games().SignedIn()) {
    rt::Games().SignIn();
    g.GooglePlayGS = 1;
    rt::Log("---------->>> ANDROID GOOGLE ACHIEVEMENT LOGIN TRY-> PASS");
  } else {
    g.GooglePlayGS = 1;
    rt::Log("---------->>> ANDROID GOOGLE ACHIEVEMENT LOGIN TRY->ALREADY LOGGED IN");
  }
}

void Android_logout() {
  const auto p = rt::Platform();
  if (p != rt::PlatformAndroid && p != rt::PlatformIOS) return;
  if (!rt::Games().SignedIn()) return;
  rt::Log("-->>> CHECKIN OUT");
  rt::Games().SignOut();
}

void Android_show_achievements() {
  const auto p = rt::Platform();
  if (p != rt::PlatformAndroid && p != rt::PlatformIOS) return;
  rt::Log("REQUEST ACHIEVEMENTS - TEST");
  // Asks the stored flag, whereas Android_logout asks the service itself.
  if (G().GooglePlayGS == 1) {
    rt::Log("REQUEST ACHIEVEMENTS - GO");
    rt::Games().ShowAchievements();
  } else {
    rt::Log(p == rt::PlatformAndroid ? "FAILED - NOT LOGGED INTO GOOGLE PLAY"
                                     : "FAILED - NOT LOGGED INTO GAME CENTER");
  }
}

// Statistics hooks: this build keeps no store statistics.
void SteamClearAchievements() {}
void SteamScoreGet() {}
void SteamStat_LevelPlus() {}
void SteamStat_MonsterDeath() {}
void SteamStat_PlasmaCollected() {}
void SteamStat_Platforms() {}
void SteamStat_WorldCupTracker() {}
void Steam_OnLiftCounter() {}
void SocialAnswerHook() {}
