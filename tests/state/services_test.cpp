/*
 * Drives achievements, sign-in, leaderboards and the Steam layer on a chosen platform, then reads
 * the results from G(), the harness log and the games service's record of posts. The platform is
 * set after the Harness is built and before the call, since it decides which path runs. On
 * Android, signing in sets GooglePlayGS, and achievement and score posts wait for that flag.
 * Leaderboard downloads are handed over directly as events and are matched to a list by the
 * request id stored in G().
 */
#include "state/services.h"

#include <cmath>

#include <gtest/gtest.h>

#include "harness/harness.h"
#include "runtime/os/platform.h"
#include "runtime/services/analytics.h"
#include "runtime/services/games_service.h"
#include "runtime/services/steam.h"
#include "state/global_state.h"

namespace {

using testing_support::Harness;

int Count(const Harness& h, const std::string& line) {
  int n = 0;
  for (const auto& l : h.Log()) n += l == line;
  return n;
}

TEST(ServicesTest, WindowsRecordsAnAchievementOncePerRun) {
  Harness h;
  rt::SetPlatform(rt::PlatformWindows);
  SteamAwardAchievement(AchTreasure);
  // The repeat must leave no trace: the first award set the achievement's entry in
  // AchievementPool, and that entry blocks the second.
  SteamAwardAchievement(AchTreasure);
  EXPECT_EQ(Count(h, "FAKING THE ACHIEVEMENT"), 2);  // one award, framed by two lines
  EXPECT_EQ(Count(h, "STEAM_ACHIEVEMENT_TREASURE"), 1);
  EXPECT_EQ(G().AchievementPool[AchTreasure], 1);
  EXPECT_TRUE(rt::Games().PostedAchievements().empty());
}

TEST(ServicesTest, NumbersOutsideTheTableAwardNothing) {
  Harness h;
  rt::SetPlatform(rt::PlatformWindows);
  // The table has rows 0 to 29, so -1 and 30 are the nearest misses. NaN and the huge values
  // cannot be turned into an index and must be refused before any conversion.
  for (double n : {-1.0, 30.0, std::nan(""), 1e300, -1e300}) SteamAwardAchievement(n);
  EXPECT_EQ(Count(h, "FAKING THE ACHIEVEMENT"), 0);
  for (double v : G().AchievementPool) EXPECT_EQ(v, 0);
  SteamAwardAchievement(29.5);  // a fraction rounds down to the last row
  EXPECT_EQ(G().AchievementPool[AchMonsterKiller], 1);
}

TEST(ServicesTest, OtherDesktopsAwardNothing) {
  for (auto p : {rt::PlatformMacOS, rt::PlatformLinux, rt::PlatformWindowsStore}) {
    // Built inside the loop so that each platform starts with an empty log and an unset pool.
    Harness h;
    rt::SetPlatform(p);
    SteamAwardAchievement(AchTreasure);
    EXPECT_TRUE(h.Log().empty());
    EXPECT_EQ(G().AchievementPool[AchTreasure], 0);
  }
}

TEST(ServicesTest, AndroidRetriesUntilSignedIn) {
  Harness h;
  rt::SetPlatform(rt::PlatformAndroid);
  SteamAwardAchievement(AchFirstLevel);
  EXPECT_TRUE(h.Logged("ATTEMPTED AWARD - FAILED - not signed in"));
  // A refused award is not marked as given. If it were, the call after signing in would be skipped
  // and the achievement lost for the run.
  EXPECT_EQ(G().AchievementPool[AchFirstLevel], 0);
  Android_login();
  EXPECT_EQ(G().GooglePlayGS, 1);
  SteamAwardAchievement(AchFirstLevel);
  ASSERT_EQ(rt::Games().PostedAchievements().size(), 1u);
  EXPECT_EQ(rt::Games().PostedAchievements()[0].first, G().Ach_Strings[AchFirstLevel][1]);
  EXPECT_EQ(rt::Games().PostedAchievements()[0].second, 100);
  EXPECT_EQ(G().AchievementPool[AchFirstLevel], 1);
  SteamAwardAchievement(AchFirstLevel);
  // Once posted, the achievement is marked, so a third call adds no second post.
  EXPECT_EQ(rt::Games().PostedAchievements().size(), 1u);
}

TEST(ServicesTest, IosPostsTheNameId) {
  Harness h;
  rt::SetPlatform(rt::PlatformIOS);
  Android_login();  // does nothing on iOS
  EXPECT_EQ(G().GooglePlayGS, 0);
  // Set by hand because Android_login leaves the flag alone on iOS, and the post depends on it.
  G().GooglePlayGS = 1;
  SteamAwardAchievement(AchNinja);
  ASSERT_EQ(rt::Games().PostedAchievements().size(), 1u);
  // iOS posts the name itself, where Android posts the id from column 1 of Ach_Strings.
  EXPECT_EQ(rt::Games().PostedAchievements()[0].first, "STEAM_ACHIEVEMENT_NINJA");
}

// Stores a copy of each social event it receives, so a test can tell both what arrived and in
// which step.
struct Listener : rt::Kind<Listener> {
  static constexpr const char* kName = "ServicesSocialListener";
  void AsyncSocial(const rt::AsyncEvent& e) override { answers.push_back(e.map); }
  std::vector<nlohmann::json> answers;
};

TEST(ServicesTest, SignInAnswerArrivesInALaterStep) {
  Harness h;
  rt::SetPlatform(rt::PlatformAndroid);
  // Created before signing in, so that it is already in the world when the answer is delivered.
  auto* l = h.world().Create<Listener>(0, 0);
  Android_login();
  EXPECT_TRUE(h.Logged("---------->>> ANDROID GOOGLE ACHIEVEMENT LOGIN TRY-> PASS"));
  // The log line is written during the call, but the answer is held back until a step runs; code
  // that waits for it cannot expect it on return.
  EXPECT_TRUE(l->answers.empty());
  h.Run(1);
  ASSERT_EQ(l->answers.size(), 1u);
  EXPECT_EQ(l->answers[0]["id"], rt::kSignInAnswerId);
  EXPECT_TRUE(l->answers[0].contains("name"));
  EXPECT_TRUE(l->answers[0].contains("playerid"));
  Android_login();
  EXPECT_TRUE(h.Logged("---------->>> ANDROID GOOGLE ACHIEVEMENT LOGIN TRY->ALREADY LOGGED IN"));
}

// Takes the two conditions one at a time: not signed in, then signed in without a service, then
// both met. Only the last call may post, so the single recorded score must be 123456 and not an
// earlier 5000.
TEST(ServicesTest, LeaderboardPostNeedsSignInAndAService) {
  Harness h;
  rt::SetPlatform(rt::PlatformAndroid);
  SteamUpdateLeaderboard(5000);
  EXPECT_TRUE(rt::Games().PostedScores().empty());
  G().GooglePlayGS = 1;
  rt::Games().SetAvailable(false);
  SteamUpdateLeaderboard(5000);
  EXPECT_TRUE(rt::Games().PostedScores().empty());
  rt::Games().SetAvailable(true);
  SteamUpdateLeaderboard(123456);
  ASSERT_EQ(rt::Games().PostedScores().size(), 1u);
  EXPECT_EQ(rt::Games().PostedScores()[0].first, AndroidLeaderboardId());
  EXPECT_EQ(rt::Games().PostedScores()[0].first.size(), 18u);
  EXPECT_EQ(rt::Games().PostedScores()[0].second, 123456);
  EXPECT_TRUE(h.Logged(" Update Leaderboard with Score - score - 123456"));
}

// The entries travel as JSON text inside the event, so the receiver has to parse them a second
// time.
rt::AsyncEvent Download(double id, const nlohmann::json& entries_doc) {
  return rt::AsyncEvent{{{"id", id}, {"entries", entries_doc.dump()}}};
}

// Builds n rows in falling order: Entries(3) gives p0, p1, p2 with scores 1000, 999, 998 and ranks
// 1, 2, 3.
nlohmann::json Entries(int n) {
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < n; ++i)
    list.push_back({{"name", "p" + std::to_string(i)}, {"score", 1000 - i}, {"rank", i + 1}});
  return {{"entries", list}};
}

TEST(ServicesTest, DownloadsFillOnlyTheMatchingList) {
  Harness h;
  GlobalState& g = G();
  g.STEAM_score_get = 7;
  g.STEAM_friend_score_get = 9;
  SteamDecryptLeaderboard(Download(7, Entries(3)));
  EXPECT_TRUE(h.Logged(" GLOBAL SCORES RECEIVED "));
  EXPECT_EQ(g.HS_Name[2], "p2");
  EXPECT_EQ(g.HS_Score[2], 998);
  // The rank was sent as the number 3 but is kept as text.
  EXPECT_EQ(g.HS_Rank[2], "3");
  EXPECT_EQ(g.HS_Name[3], " ");  // untouched beyond the download
  EXPECT_EQ(g.FR_Name[0], " ");
  SteamDecryptLeaderboard(Download(9, Entries(1)));
  EXPECT_EQ(g.FR_Name[0], "p0");
  EXPECT_EQ(g.LS_Name[0], " ");
}

TEST(ServicesTest, DownloadEdgeCases) {
  Harness h;
  GlobalState& g = G();
  // No request made: an answer with id -1 matches nothing.
  SteamDecryptLeaderboard(Download(-1, Entries(2)));
  EXPECT_EQ(g.HS_Name[0], " ");
  EXPECT_EQ(g.LS_Name[0], " ");
  EXPECT_EQ(g.FR_Name[0], " ");

  g.STEAM_local_score_get = 4;
  // Longer than the lists: the first 100 are kept, nothing beyond.
  SteamDecryptLeaderboard(Download(4, Entries(150)));
  EXPECT_EQ(g.LS_Name[99], "p99");
  // Row 99 scores 1000 - 99 = 901, which shows that the last slot is filled from its own row.
  EXPECT_EQ(g.LS_Score[99], 901);

  // Not a JSON object, or broken text: dropped.
  g.STEAM_score_get = 5;
  SteamDecryptLeaderboard(Download(5, nlohmann::json::array({1, 2})));
  SteamDecryptLeaderboard(rt::AsyncEvent{{{"id", 5}, {"entries", "{not json"}}});
  SteamDecryptLeaderboard(rt::AsyncEvent{{{"id", 5}}});
  // The entries here are well formed; the "default" key beside them is enough to have the download
  // dropped.
  SteamDecryptLeaderboard(Download(5, {{"default", "x"}, {"entries", Entries(2)["entries"]}}));
  EXPECT_EQ(g.HS_Name[0], " ");
}

TEST(ServicesTest, SteamLayerReportsNoClient) {
  Harness h;
  SteamInit();
  EXPECT_EQ(G().steam_api, 0);
  EXPECT_EQ(G().steam_cloud, 0);
  EXPECT_TRUE(h.Logged("STEAM CLOUD - NOT ENABLED"));
  EXPECT_TRUE(h.Logged("EVALUATE ANDROID"));
  // The first SteamInit ran without a client, so running it again shows that the flag follows the
  // client's state at each call.
  rt::Steam().SetClientForTests(true, true);
  SteamInit();
  EXPECT_EQ(G().steam_api, 1);
  // Not on handhelds.
  Harness h2;
  rt::SetPlatform(rt::PlatformAndroid);
  rt::Steam().SetClientForTests(true, true);
  SteamInit();
  EXPECT_EQ(G().steam_api, 0);
  // Looks in the second harness's log, because the first one already holds this line from the
  // desktop run.
  EXPECT_FALSE(h2.Logged("STEAM CLOUD - NOT ENABLED"));
}

// The refusal names the service of the current platform, so the platform is switched midway to see
// both texts. The count of one overlay then shows that neither refused call opened anything.
TEST(ServicesTest, OverlayAndLogout) {
  Harness h;
  rt::SetPlatform(rt::PlatformIOS);
  Android_show_achievements();
  EXPECT_TRUE(h.Logged("FAILED - NOT LOGGED INTO GAME CENTER"));
  rt::SetPlatform(rt::PlatformAndroid);
  Android_show_achievements();
  EXPECT_TRUE(h.Logged("FAILED - NOT LOGGED INTO GOOGLE PLAY"));
  Android_login();
  Android_show_achievements();
  EXPECT_EQ(rt::Games().OverlaysShown(), 1);
  Android_logout();
  EXPECT_TRUE(h.Logged("-->>> CHECKIN OUT"));
  EXPECT_FALSE(rt::Games().SignedIn());
}

TEST(ServicesTest, DataGatherWritesOneLogLine) {
  Harness h;
  DataGather("Start Level->3");
  // The exact size rules out extra lines, and the text must follow the analytics prefix unchanged.
  ASSERT_EQ(h.Log().size(), 1u);
  EXPECT_EQ(h.Log()[0], std::string(rt::kAnalyticsPrefix) + "Start Level->3");
}

}  // namespace
