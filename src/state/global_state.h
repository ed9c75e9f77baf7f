#pragma once
// The one process-wide game record.
//
// How to reach it: call `G()` from anywhere in game code, e.g.
//     G().LevelToLoad = 3;   if (G().OXALUNE_DLC == 1) ...
// `G()` returns the single GlobalState of the run. Fields carry the game's own
// names and are read and written directly; there are no accessors, except
// that a number picking a row of a table (the level, skin, kit or language)
// is read through state/checked_index.h.
//
// Start values: the member initialisers below are the values GlobalDefine
// stores for plain fields; GlobalDefine (state/global_define.h) fills the
// tables and runs the start-up steps that touch the runtime. Tests call
// ResetGlobalState() to get a fresh record (the test harness does it for
// every test).
//
// Numbers are doubles wherever the game treats them as reals (counters,
// levels and ids included); grids of level cells are integers.
#include <array>
#include <cstdint>
#include <string>

// ---------------------------------------------------------------------------
// Shared enums. Unscoped so they mix with the game's real-valued fields.

// Goal kind of a level, held in LevelTypes.
enum LevelType : int {
  GemsLevel = 0,
  BombsLevel = 1,
  PlasmaLevel = 4,
  ChestsLevel = 5,
  CoinsLevel = 7,
  ExitLevel = 8,
};

// The nine languages, held in GameLanguage.
enum LanguageId : int {
  LangEnglish = 0,
  LangFrench = 1,
  LangItalian = 2,
  LangGerman = 3,
  LangSpanish = 4,
  LangSwedish = 5,
  LangKorean = 6,
  LangFinnish = 7,
  LangRussian = 8,
};
inline constexpr int kLanguageCount = 9;

// The eight player skins, held in PlayerSkin.
enum SkinId : int {
  SkinDino = 0,
  SkinDotty = 1,
  SkinAfro = 2,
  SkinGnome = 3,
  SkinCorvane = 4,
  SkinDina = 5,
  SkinVantorp = 6,
  SkinDrusset = 7,
};
inline constexpr int kSkinCount = 8;

// Rows of Ach_Strings, passed to SteamAwardAchievement.
enum AchievementNumber : int {
  AchViewCredits = 0,
  AchUxb = 1,
  AchFirstLevel = 2,
  AchEasyPeasy = 3,
  Ach50Bounces = 4,
  Ach5xMonsterBounce = 5,
  AchFood = 6,
  AchTreasure = 7,
  AchCoins = 8,
  AchEverything = 9,
  AchGems = 10,
  AchCableCar = 11,
  AchNinja = 12,
  AchWorld1 = 13,
  AchWorld2 = 14,
  AchWorld3 = 15,
  AchWorld4 = 16,
  AchWorld5 = 17,
  AchComplete = 18,
  Ach3Stars = 19,
  AchDotty = 20,
  AchAfroBoy = 21,
  AchTobbin = 22,
  AchCorvane = 23,
  AchPloddle = 24,
  AchVantorp = 25,
  AchDrusset = 26,
  AchPlasma = 27,
  Ach100Up = 28,
  AchMonsterKiller = 29,
};
inline constexpr int kAchievementCount = 30;

// Font slots passed to FontMagic (callers use 0, 1, 2 and 4).
enum FontSlot : int {
  FontSlot0 = 0,
  FontSlot1 = 1,
  FontSlot2 = 2,
  FontSlot4 = 4,
};

// ---------------------------------------------------------------------------
// Sizes shared by the record and its users.

inline constexpr int kMapRows = 128;
inline constexpr int kMapCols = 512;
inline constexpr int kBlockRows = 2;  // 64 x 64 cell blocks of the map
inline constexpr int kBlockCols = 8;
inline constexpr int kAnimFrames = 8;
inline constexpr int kAnimBuffSize = 4097;  // entries 0-4096
inline constexpr int kGodRaysMax = 256;
inline constexpr int kLanguageTexts = 256;
inline constexpr int kScoreListSize = 100;
inline constexpr int kKitCount = 32;

template <typename T, int R, int C>
using Grid = std::array<std::array<T, C>, R>;

// A handle of the runtime (sound instance, vertex buffer, byte buffer); -1 none
// for sound handles, 0 none for buffers.
using Handle = int64_t;

struct GlobalState {
  // --- options (saved in Options.ini) ---------------------------------------
  double gFullScreen = 1;
  double gPixelSmooth = 1;
  double gEnhanced = 1;
  double aMusic = 1;
  double aSFX = 1;
  double DMODE = 0;
  double StripNumber = 0;
  double AudioOnOff = 1;    // run, not saved
  double GameLanguage = 0;  // run, not saved

  // --- edition and platform flags -------------------------------------------
  double OXALUNE_DLC = 1;
  double SHIELD_MODE = 0;
  double steam_api = 0;
  double steam_cloud = 0;
  double GooglePlayGS = 0;
  double MUNGERELOAD = 0;

  // --- input flags ----------------------------------------------------------
  double JoypadSupport = 1;
  double JoypadLeft = 0, JoypadRight = 0, JoypadJump = 0, JoypadStart = 0, JoypadSelect = 0;
  double JoypadUp = 0, JoypadDown = 0;
  double JoypadShoot = 0;  // face button 2; nothing reads it
  double LeftButton = 0, RightButton = 0, JumpButton = 0;
  double UsingController = 0;

  // --- audio ----------------------------------------------------------------
  double CurrentTune = -1;
  Handle MyMusicChannel = -1;
  std::array<double, 200> SoundEffectsGate{};
  double DingSound = 0;
  Handle BoulderChannel = -1, BuzzsawChannel = -1, TrainChannel = -1, HornetChannel = -1,
         WaterChannel = -1, LiftChannel = -1, PlasmaChannel = -1, LavaChannel = -1,
         FlameChannel = -1, WaterfallChannel = -1;

  // --- player and run -------------------------------------------------------
  double PlayerDead = 0;
  double PlayerEnergy = 0;
  double PlayerHealthBonus = 0;
  double DoNotRegenerate = 0;
  double DNRTime = 0;
  double PlayerYelp = 1;
  double PlayerSkin = 0;
  std::array<double, 10> PlayedAs{1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  double PlayerKeys = 0;
  double PlayerOnALift = 0;
  double PlayerXPush = 0;
  double Player_start_x = 0, Player_start_y = 0;
  double Player_start_found = 0;
  double PlayerRestartX = 0, PlayerRestartY = 0;
  double Bounce50 = 0;
  double TouchFloor = 0;
  double BonusMulti = 0;
  double SuperBonusTotalizer = 0;
  double RadarLove = 0;
  double FROMPREVIOUS = 0;

  // --- level counters (reset by CreateRoom) -----------------------------------
  double TotalRedGems = 0, PlayerRedGems = 0;
  double TotalBlueGems = 0, PlayerBlueGems = 0;
  double TotalGreenGems = 0, PlayerGreenGems = 0;
  double TotalChests = 0, PlayerChests = 0;
  double TotalCoins = 0, PlayerCoins = 0;
  double TotalFood = 0, PlayerFood = 0;
  double TotalBombs = 0, PlayerBombs = 0;
  double TotalPlasmaBalls = 0, PlayerPlasmaBalls = 0;
  double TotalTargets = 0, PlayerTargets = 0;
  double TizikLetter = 0;
  double BombOrder = -1;
  double BombsInSequence = 0;
  double HotBombTimer = -1;
  double LevelGemBonus = 0, LevelChestBonus = 0, LevelCoinBonus = 0, LevelFoodBonus = 0;

  // --- level and progress ---------------------------------------------------
  double LevelToLoad = 1;
  std::array<double, 60> LevelTypes{};
  std::array<std::string, 51> LevelNames{};
  std::array<std::string, 51> OxaNames{};
  std::array<std::string, 31> ZombieNames{};
  std::array<double, 51> LevelStartTimer{};
  double LevelTimer = 0;
  double LevelStartTime = 0;
  double LevelIsComplete = 0;
  double ExitPosX = 0, ExitPosY = 0;
  double MExitPosX = 0, MExitPosY = 0;
  Grid<double, 100, 4> RoomPars{};
  Grid<double, 100, 4> OxaPars{};
  std::array<double, 100> LevelHighScores{};
  std::array<double, 100> OxaHighScores{};
  std::array<double, 100> MolluskList{};
  std::array<double, 51> OxaList{};
  std::array<double, 5> TopStarCounts{};

  // --- language and messages ------------------------------------------------
  std::array<std::string, kLanguageTexts> Language_Text{};
  std::string MessageString = " ";
  std::string MessageString2 = " ";
  double MessageTimer = 0;

  // --- level grids, level file and tile tables --------------------------------
  Grid<int32_t, kMapRows, kMapCols> BlockArray{};
  Grid<int32_t, kMapRows, kMapCols> AttrArray{};
  Grid<int32_t, kMapRows, kMapCols> AnimArray{};
  Grid<int32_t, kMapRows, kMapCols> ColourArray{};
  Handle FileVar = 0;
  std::string LevNameMaj, LevNameMin;
  std::array<double, kAnimBuffSize> AnimBuffX{};
  std::array<double, kAnimBuffSize> AnimBuffY{};
  std::array<double, kAnimBuffSize> AnimBuffType{};
  double AnimBuffCount = 0;
  std::array<double, 512> AnimLookup{};
  std::array<double, 256> AnimFrontBackList{};
  std::array<double, 256> AttrColourTable{};
  Handle TileVertexFormat = 0;
  double TilesAllocated = 0;
  Grid<Handle, kBlockRows, kBlockCols> TileVBArray{};
  Grid<double, kBlockRows, kBlockCols> TileVBAllocated{};
  Grid<Handle, kBlockRows, kBlockCols> TileVBArrayForeground{};
  Grid<double, kBlockRows, kBlockCols> TileVBForegroundAllocated{};
  Grid<Handle, kBlockRows, kBlockCols> TileVBArrayForegroundSeeThru{};
  Grid<double, kBlockRows, kBlockCols> TileVBForegroundAllocatedSeeThru{};
  Grid<Handle, kBlockRows, kBlockCols> ZeroVBArray{};
  Grid<double, kBlockRows, kBlockCols> ZeroVBArrayAllocated{};
  Grid<double, kBlockRows, kBlockCols> TotalZeroTiles{};
  Grid<double, kBlockRows, kBlockCols> TotalForeTiles{};
  Grid<double, kBlockRows, kBlockCols> Total16Tiles{};
  std::array<Handle, kAnimFrames> AnimVBArray{};
  std::array<double, kAnimFrames> AnimVBArrayAllocated{};
  std::array<Handle, kAnimFrames> AnimVBArrayForeground{};
  std::array<double, kAnimFrames> AnimVBArrayAllocatedForeground{};

  // --- HUD and camera animation ---------------------------------------------
  double OneStar = 0, TwoStar = 0, ThreeStar = 0;
  double OneZip = 0, TwoZip = 0, ThreeZip = 0;
  double mist_timer = -2;
  double mist_timer2 = -1;
  double mist_x = 0;
  double CircleZoomSize = 50;
  double CircleZoomDirection = 1;
  double ScreenShakeTimer = 0;
  double global_x_view = 0, global_y_view = 0;
  double ray_angle = -20;
  double godrays_count = 0;
  std::array<double, kGodRaysMax> godrays_x{};
  std::array<double, kGodRaysMax> godrays_y{};
  std::array<double, kGodRaysMax> godrays_width{};
  std::array<double, kGodRaysMax> godrays_scale{};
  std::array<double, kGodRaysMax> godrays_time{};
  std::array<double, kGodRaysMax> godrays_timestep{};

  // --- scratch results --------------------------------------------------------
  double reboundval = 0;

  // --- scores and achievements ----------------------------------------------
  std::array<double, kScoreListSize> HS_Score{}, LS_Score{}, FR_Score{};
  std::array<std::string, kScoreListSize> HS_Name{}, LS_Name{}, FR_Name{};
  // Ranks start as " " and hold numbers once a download arrives; kept as text.
  std::array<std::string, kScoreListSize> HS_Rank{}, LS_Rank{}, FR_Rank{};
  double STEAM_score_get = -1, STEAM_local_score_get = -1, STEAM_friend_score_get = -1;
  std::array<double, 100> AchievementPool{};
  Grid<std::string, kAchievementCount, 3> Ach_Strings{};
  std::string OurName, OurId;  // the handheld service's signed-in player, only logged

  // --- kit colours --------------------------------------------------------------
  Grid<double, kKitCount, 3> StripColours{};

  // --- front-end menus ------------------------------------------------------
  Grid<double, 9, 6> MenuGrid{};  // shared cursor grid of the menu screens, -1 a wall
  double MenuGridWidth = 0, MenuGridHeight = 0;

  // --- bookkeeping of this implementation (not game variables) ----------------
  int64_t PauseMenuOpenedStep = -1;  // step in which CheckForQuit last opened a pause menu
  bool OptionsFileBroken = false;    // Options.ini was found damaged by the last read
  bool SaveRefused = false;          // a save failed this run (said once in the log)
  bool OptionsRead = false;          // READ_OPTIONS_FILE has run in this run

  GlobalState();
};

// The record of the run.
GlobalState& G();

// Replaces the record with a fresh one holding the member start values and
// the tables the constructor builds (GlobalDefine's runtime steps do not run).
// For tests.
void ResetGlobalState();
