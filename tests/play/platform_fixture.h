#pragma once
// A hero dropped onto a platform. The hero is made first, as in a level (it
// is placed in the room, the level load makes the platforms), so it steps
// before them.
#include <string>
#include <vector>

#include "play/player_fixture.h"
#include "runtime/video/recording_renderer.h"

namespace platform_test {

// Platforms stand 2 px higher than placed; the carried hero's y is 31 above.
inline constexpr double kLift = 2;
inline constexpr double kCarry = 31;

// A hero `above` px over the carry line of a platform to be placed at
// (x, placed_y), at rest in the air.
inline Player* HeroOver(testing_support::Harness& h, double x, double placed_y, double above = 40) {
  Player* p = h.world().Create<Player>(x, placed_y - kLift - kCarry - above);
  p->Grav = 0;
  p->Landed = 0;
  p->LastGround = p->y;
  return p;
}

// Open air over a floor whose top is at y 640 (row 20), 64 cells wide.
inline void FloorAt640() {
  std::vector<std::string> rows(20);
  rows.push_back(std::string(64, '#'));
  hero_test::PaintLevel(rows);
}

// Steps until a platform holds the hero up; false if none does in n steps.
inline bool RunUntilCarried(testing_support::Harness& h, int n = 60) {
  for (int i = 0; i < n; ++i) {
    h.Run(1, hero_test::kNone);
    if (G().PlayerOnALift == 1) return true;
  }
  return false;
}

// The last frame's draws of one sprite; args: sprite, frame, x, y, xscale,
// yscale, angle, blend, alpha.
inline std::vector<rt::DrawCommand> DrawsOf(testing_support::Harness& h, rt::SpriteId sprite) {
  std::vector<rt::DrawCommand> out;
  for (const auto& c : h.renderer().CommandsOf("sprite"))
    if (c.args[0] == sprite) out.push_back(c);
  return out;
}

}  // namespace platform_test
