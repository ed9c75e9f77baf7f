#pragma once
// Store and games services: the Steam layer's start-up, achievements by
// number, the total-score leaderboard, leaderboard downloads, the handheld
// sign-in, and the analytics hook.
#include <string>
#include <string_view>

#include "runtime/core/instance.h"

// Leaderboard id of the total of best scores on the handheld service.
std::string AndroidLeaderboardId();
std::string AndroidAchievementId(int n);
inline constexpr const char* kIosLeaderboardId = "FULL_LEADERBOARD";

// The analytics hook: one text in, nothing out.
void DataGather(std::string_view text);

void SteamInit();
double SteamTestCloud();
void SteamAwardAchievement(double n);
void SteamUpdateLeaderboard(double score);
// Reads one asynchronous leaderboard answer (keys "id" and "entries").
void SteamDecryptLeaderboard(const rt::AsyncEvent& answer);

void Android_login();
void Android_logout();
void Android_show_achievements();

// Hooks the game calls without relying on any result.
void SteamClearAchievements();
void SteamScoreGet();
void SteamStat_LevelPlus();
void SteamStat_MonsterDeath();
void SteamStat_PlasmaCollected();
void SteamStat_Platforms();
void SteamStat_WorldCupTracker();
void Steam_OnLiftCounter();
void SocialAnswerHook();
