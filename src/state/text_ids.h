#pragma once
// Names for the numbers of the language texts (GetTranslation(Txt::Paused)).
// Every language file carries the same numbers; assets/lang/README.md says
// where the game shows each.

namespace Txt {

// Level messages.
inline constexpr int GetReady = 0;
inline constexpr int HurryUp = 1;
inline constexpr int ExitOpen = 14;
// The level start's second line, by goal type.
inline constexpr int GoalGems = 15;
inline constexpr int GoalBombs = 16;
inline constexpr int GoalPlasma = 19;
inline constexpr int GoalChests = 20;
inline constexpr int GoalCoins = 22;
// The pickup hint: OnlyThreeLeft, then the kind.
inline constexpr int OnlyThreeLeft = 25;
inline constexpr int RedGems = 26;
inline constexpr int BlueGems = 27;
inline constexpr int GreenGems = 28;
inline constexpr int TreasureChests = 38;
inline constexpr int AllAboard = 39;
inline constexpr int FuseBurning = 43;
inline constexpr int GrabNextBomb = 44;

// Menus.
inline constexpr int PressToStart = 3;
inline constexpr int Play = 4;
inline constexpr int Characters = 5;
inline constexpr int Options = 6;  // starts with a space: drawn after "DLC,"
inline constexpr int Credits = 7;
inline constexpr int Exit = 8;
inline constexpr int Graphics = 9;
inline constexpr int Audio = 10;
inline constexpr int Info = 11;
inline constexpr int Back = 12;
inline constexpr int TotalScore = 13;
inline constexpr int LanguageName = 76;  // each file's own language; also hint sign 12
inline constexpr int Achievements = 148;
inline constexpr int Leaderboards = 149;
inline constexpr int SignIn = 151;
inline constexpr int SignOut = 152;

// The tally.
inline constexpr int TapToContinue = 29;
inline constexpr int TallyGems = 30;
inline constexpr int TallyChestsAndCoins = 31;
inline constexpr int HealthBonus = 32;
inline constexpr int TimeBonus = 33;
inline constexpr int SuperBonus = 34;
inline constexpr int Score = 35;
inline constexpr int NewBestScore = 36;
inline constexpr int BestScore = 37;
inline constexpr int PressJumpToContinue = 131;

// Hint signs: sign n shows HintSignFirst + n (n 0-31).
inline constexpr int HintSignFirst = 64;
inline constexpr int HintJump = 64;
inline constexpr int HintStomp = 65;
inline constexpr int HintCombo = 66;
inline constexpr int HintCheckpoint = 67;
inline constexpr int HintSprings = 68;
inline constexpr int HintLifts = 69;
inline constexpr int HintHourglass = 70;
inline constexpr int HintHeart = 71;
inline constexpr int HintFood = 72;
inline constexpr int HintChests = 73;
inline constexpr int HintCoins = 74;
inline constexpr int HintBridge = 75;
inline constexpr int HintPlatforms = 77;
inline constexpr int HintMollusk = 78;
inline constexpr int HintSpikes = 79;
inline constexpr int HintSaws = 80;
inline constexpr int HintRocks = 81;
inline constexpr int HintGates = 82;
inline constexpr int HintPlasma = 83;
inline constexpr int HintRaft = 84;
inline constexpr int HintCableCars = 85;
inline constexpr int HintArrows = 86;
inline constexpr int HintGemColours = 87;
inline constexpr int HintKickBall = 88;
inline constexpr int HintHeadBall = 89;
inline constexpr int HintTargets = 90;
inline constexpr int HintBalloons = 91;
inline constexpr int HintPinata = 92;
inline constexpr int HintLockedDoors = 93;
inline constexpr int HintLetters = 94;
inline constexpr int HintExitNear = 95;

// Goal help: kGoalHelpLines texts from each first line, drawn stacked.
inline constexpr int kGoalHelpLines = 7;
inline constexpr int GoalHelpGems = 96;
inline constexpr int GoalHelpChests = 103;
inline constexpr int GoalHelpExit = 110;  // also any other goal type
inline constexpr int GoalHelpPlasma = 117;
inline constexpr int GoalHelpBombs = 124;
inline constexpr int GoalHelpCoins = 132;

}  // namespace Txt
