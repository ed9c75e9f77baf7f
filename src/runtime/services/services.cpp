/*
 * Implements the local services as function-local singletons, created on first use and reached
 * through accessors. The games service records what is posted to it, and answers sign-in, friends
 * and progress requests with a JSON map whose "id" tells the receiver which request it belongs to.
 * Those maps go through Answer to the current world's async queue. Analytics text goes straight to
 * the log.
 */
#include <nlohmann/json.hpp>

#include "runtime/core/world.h"
#include "runtime/log.h"
#include "runtime/services/analytics.h"
#include "runtime/services/device_info.h"
#include "runtime/services/games_service.h"
#include "runtime/services/steam.h"

namespace rt {

namespace {
SteamLayer& SteamStore() {
  static SteamLayer s;
  return s;
}
GamesService& GamesStore() {
  static GamesService s;
  return s;
}
std::optional<DeviceInfoMap>& DeviceStore() {
  static std::optional<DeviceInfoMap> s;
  return s;
}

// Answers go through the current world, which delivers them next step.
void Answer(nlohmann::json map) {
  // Without a world there is no queue and the answer is dropped; SignIn still leaves the player
  // signed in.
  if (!HasWorld()) return;
  W().PostAsync(AsyncKind::Social, AsyncEvent{std::move(map)});
}
}  // namespace

void SteamLayer::SetClientForTests(bool client, bool stats_ready, std::string name) {
  client_ = client;
  stats_ready_ = stats_ready;
  name_ = std::move(name);
}

SteamLayer& Steam() { return SteamStore(); }
// Assigning a fresh value keeps the object's address, so references obtained earlier from Steam()
// stay valid and see the reset state.
void ResetSteam() { SteamStore() = SteamLayer(); }

void GamesService::SignIn() {
  signed_in_ = true;
  Answer({{"id", kSignInAnswerId}, {"name", name_}, {"playerid", player_id_}});
}

void GamesService::PostAchievement(const std::string& id, double percent) {
  // Nothing is merged: posting an id twice keeps both entries, and LoadProgress lists both in
  // posting order.
  achievements_.emplace_back(id, percent);
}

void GamesService::PostScore(const std::string& board, double score) {
  scores_.emplace_back(board, score);
}

void GamesService::LoadFriends() {
  Answer({{"id", kFriendsAnswerId}, {"friends", nlohmann::json::array()}});
}

void GamesService::LoadProgress() {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [id, pct] : achievements_) list.push_back({{"id", id}, {"percent", pct}});
  Answer({{"id", kProgressAnswerId}, {"achievements", list}});
}

void GamesService::SetPlayer(std::string name, std::string id) {
  name_ = std::move(name);
  player_id_ = std::move(id);
}

GamesService& Games() { return GamesStore(); }
void ResetGamesService() { GamesStore() = GamesService(); }

void AnalyticsText(std::string_view text) {
  std::string line(kAnalyticsPrefix);
  line += text;
  Log(line);
}

std::optional<DeviceInfoMap> DeviceInfo() { return DeviceStore(); }
void SetDeviceInfo(std::optional<DeviceInfoMap> info) { DeviceStore() = std::move(info); }

}  // namespace rt
