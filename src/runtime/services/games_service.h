#pragma once
// The handheld games service (achievements, one leaderboard, sign-in) as a
// local stand-in. It keeps what it was sent and answers the asynchronous
// operations through the world's async queue, so answers arrive as
// AsyncSocial events in a later step, as a real service's would.
#include <string>
#include <utility>
#include <vector>

namespace rt {

// Answer id of a completed sign-in; the answer carries "name" and "playerid".
inline constexpr int kSignInAnswerId = 1002;
inline constexpr int kFriendsAnswerId = 1003;
inline constexpr int kProgressAnswerId = 1004;

class GamesService {
 public:
  bool SignedIn() const { return signed_in_; }
  bool Available() const { return available_; }

  // Starts the sign-in; signed in at once, the answer arrives in a later step.
  void SignIn();
  void SignOut() { signed_in_ = false; }
  void PostAchievement(const std::string& id, double percent);
  void PostScore(const std::string& board, double score);
  void ShowAchievements() { ++overlays_shown_; }
  void ShowLeaderboards() { ++overlays_shown_; }
  void LoadFriends();
  void LoadProgress();

  // What was sent, for tests.
  const std::vector<std::pair<std::string, double>>& PostedAchievements() const {
    return achievements_;
  }
  const std::vector<std::pair<std::string, double>>& PostedScores() const { return scores_; }
  int OverlaysShown() const { return overlays_shown_; }
  void SetAvailable(bool on) { available_ = on; }
  void SetPlayer(std::string name, std::string id);

 private:
  bool signed_in_ = false;
  bool available_ = true;
  std::string name_ = "Player";
  std::string player_id_ = "local-0001";
  std::vector<std::pair<std::string, double>> achievements_;
  std::vector<std::pair<std::string, double>> scores_;
  int overlays_shown_ = 0;
};

GamesService& Games();
void ResetGamesService();

}  // namespace rt
