#pragma once
// The Steam layer. This build ships without a Steam client: the layer answers
// that no client is running and that its statistics are not ready, and it
// never sends a leaderboard answer of its own.
#include <string>

namespace rt {

class SteamLayer {
 public:
  bool Initialised() const { return client_; }
  bool StatsReady() const { return client_ && stats_ready_; }
  std::string PlayerName() const { return client_ ? name_ : std::string(); }

  // Tests may pretend a client is running.
  void SetClientForTests(bool client, bool stats_ready, std::string name = "Player");

 private:
  bool client_ = false;
  bool stats_ready_ = false;
  std::string name_;
};

SteamLayer& Steam();
void ResetSteam();

}  // namespace rt
