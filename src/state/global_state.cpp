#include "state/global_state.h"

#include <memory>
#include <string>

#include "state/level_goals.h"
#include "state/services.h"

namespace {

// Football kits: shirt, shorts, stripes (-1 no stripes). Colours are 24-bit
// with red in the low byte.
constexpr double kYellow = 65535, kBlue = 16711680, kWhite = 16777215, kRed = 255, kGreen = 32768,
                 kOrange = 4235519, kNavy = 8388608, kCyan = 16776960, kBlack = 0, kTeal = 8421376,
                 kMaroon = 128, kNone = -1;
constexpr double kStripColours[kKitCount][3] = {
    {kYellow, kBlue, kNone}, {kWhite, kBlue, kRed},     {kGreen, kWhite, kNone},
    {kGreen, kRed, kNone},   {kRed, kBlue, kNone},      {kOrange, kWhite, kNone},
    {kRed, kBlue, kNone},    {kYellow, kGreen, kNone},  {kYellow, kWhite, kNone},
    {kWhite, kWhite, kNone}, {kYellow, kYellow, kNone}, {kNavy, kNavy, kNone},
    {kCyan, kBlack, kNone},  {kRed, kWhite, kNone},     {kWhite, kWhite, kNone},
    {kNavy, kWhite, kNone},  {kRed, kWhite, kNone},     {kYellow, kNavy, kNone},
    {kNavy, kWhite, kNone},  {kWhite, kWhite, kNone},   {kWhite, kBlack, kTeal},
    {kNavy, kNavy, kNone},   {kWhite, kWhite, kNone},   {kGreen, kGreen, kNone},
    {kWhite, kBlack, kNone}, {kMaroon, kMaroon, kNone}, {kYellow, kRed, kRed},
    {kRed, kWhite, kBlue},   {kRed, kRed, kNone},       {kWhite, kWhite, kNone},
    {kRed, kRed, kNone},     {kRed, kBlue, kNone},
};

// Achievement names; column 0 is "STEAM_ACHIEVEMENT_" + name (row 21 keeps
// its historical misspelling), column 2 "IOS_" + name.
constexpr const char* kAchNames[kAchievementCount] = {
    "VIEWCREDITS", "UXB",      "FIRSTLEVEL", "EASYPEASY",  "50BOUNCES", "5XMONSTERBOUNCE",
    "FOOD",        "TREASURE", "COINS",      "EVERYTHING", "GEMS",      "CABLECAR",
    "NINJA",       "WORLD1",   "WORLD2",     "WORLD3",     "WORLD4",    "WORLD5",
    "COMPLETE",    "3STARS",   "DOTTY",      "AFROBOY",    "TOBBIN",    "CORVANE",
    "PLODDLE",     "VANTORP",  "DRUSSET",    "PLASMA",     "100UP",     "MONSTERKILLER",
};

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

GlobalState* g_state = nullptr;

}  // namespace

// The handheld service's id of this game: a 16-character prefix shared by
// every achievement and the leaderboard.
extern const char* const kServiceIdPrefix;
const char* const kServiceIdPrefix = "VelmoraPlayGames";

GlobalState::GlobalState() {
  for (int k = 0; k < kKitCount; ++k)
    for (int c = 0; c < 3; ++c) StripColours[k][c] = kStripColours[k][c];

  LevelStartTimer.fill(250);
  for (auto* list : {&HS_Name, &LS_Name, &FR_Name, &HS_Rank, &LS_Rank, &FR_Rank}) list->fill(" ");

  // Level file names.
  LevelNames[0] = "Munged_World1_00.dat";
  for (int n = 1; n <= 50; ++n)
    LevelNames[n] = "Munged_World" + std::to_string((n - 1) / 10 + 1) + "_" +
                    TwoDigits((n - 1) % 10 + 1) + ".dat";
  OxaNames[0] = "RORAD\\munged_OxaWorld1_01.dat";
  for (int n = 1; n <= 20; ++n)
    OxaNames[n] = "RORAD\\munged_OxaWorld" + std::to_string((n - 1) / 10 + 1) + "_" +
                  TwoDigits((n - 1) % 10 + 1) + ".dat";
  for (int n = 21; n <= 50; ++n) OxaNames[n] = "OXA\\munged_OxaWorld1_01.dat";
  for (int n = 0; n <= 30; ++n) {
    int world = (n >= 11 && n <= 20) ? 2 : 1;
    int level = (n >= 1 && n <= 20) ? (n - 1) % 10 + 1 : (n == 0 ? 1 : (n - 21) % 10 + 1);
    ZombieNames[n] =
        "ZOMBIE\\ZombieWorld" + std::to_string(world) + "_" + TwoDigits(level) + ".dat";
  }

  // Tile tables read by the level renderer.
  for (int i = 0; i < 512; ++i) AnimLookup[i] = i;
  for (int t = 0; t < 256; ++t) {
    bool front = (t <= 15) || (t >= 32 && t <= 47) || (t >= 88 && t <= 119);
    AnimFrontBackList[t] = front ? 1 : 0;
    bool shadow = t == 1 || t == 2 || t == 4 || t == 8 || t == 16;
    AttrColourTable[t] = shadow ? 0 : 1;
  }
  AnimBuffX[4096] = AnimBuffY[4096] = AnimBuffType[4096] = 1;

  // Achievement ids on each service.
  for (int n = 0; n < kAchievementCount; ++n) {
    Ach_Strings[n][0] =
        std::string(n == AchAfroBoy ? "STEAM_ACHEIVEMENT_" : "STEAM_ACHIEVEMENT_") + kAchNames[n];
    Ach_Strings[n][1] = AndroidAchievementId(n);
    Ach_Strings[n][2] = std::string("IOS_") + kAchNames[n];
  }

  // Goal table of the main set; star thresholds with the real levels' rows.
  StoreMainLevelTypes(*this);
  StoreDefaultParRows(*this);
  StoreMainParRows(*this);
  StoreOxaParRows(*this);

  for (int n = 0; n < kLanguageTexts; ++n) Language_Text[n] = "Text " + std::to_string(n);
  for (auto& row : MenuGrid) row.fill(-1);
}

GlobalState& G() {
  if (!g_state) g_state = new GlobalState();  // lives for the whole run
  return *g_state;
}

void ResetGlobalState() {
  // Rebuilt in place, so references taken earlier stay valid.
  GlobalState& g = G();
  std::destroy_at(&g);
  std::construct_at(&g);
}
