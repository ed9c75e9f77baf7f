#pragma once
// What the front-end tests share: the game's room table in a test world,
// input snapshots and readings of the recorded frame.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "harness/harness.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/video/recording_renderer.h"
#include "runtime/video/sprite.h"
#include "state/level_goals.h"

namespace frontend_test {

// A best score worth this many stars (0-3) on a level of the set in force:
// the lowest score that reaches them (a row whose three-star threshold lies
// below its two-star one takes the higher).
inline double ScoreForStars(int level, int stars) {
  const auto& row = ParRow(level);
  double score = 0;
  for (int s = 1; s <= stars; ++s) score = std::max(score, row[static_cast<size_t>(s)]);
  return score;
}

// A test world with every room of the game.
struct GameRooms {
  GameRooms() { InstallGame(h.world()); }
  testing_support::Harness h;
};

inline rt::InputSnapshot Press(int key) {
  rt::InputSnapshot in;
  in.Press(key);
  return in;
}
inline rt::InputSnapshot Hold(int key) {
  rt::InputSnapshot in;
  in.Hold(key);
  return in;
}
// The left mouse button at a window point (the recording renderer's window
// and view are both 1280 x 720, so window and room points agree).
inline rt::InputSnapshot Mouse(double x, double y, bool held, bool pressed = false) {
  rt::InputSnapshot in;
  in.mouse_x = x;
  in.mouse_y = y;
  in.mouse_held[0] = held;
  in.mouse_pressed[0] = pressed;
  return in;
}
inline rt::InputSnapshot Click(double x, double y) { return Mouse(x, y, true, true); }
inline rt::InputSnapshot PadButton(rt::PadButton b) {
  rt::InputSnapshot in;
  in.pads[0].connected = true;
  in.pads[0].held[static_cast<size_t>(b)] = true;
  in.pads[0].pressed[static_cast<size_t>(b)] = true;
  return in;
}

// The opacity of the black veil (DrawFade) in the last frame; none when no
// veil was drawn.
inline std::optional<double> Veil(const rt::RecordingRenderer& r) {
  std::optional<double> veil;
  for (const auto& c : r.CommandsOf("triangles"))
    if (c.args[0] == rt::kNoImage && c.args[4] == rt::kBlack) veil = c.args[5];
  return veil;
}

// The draws of one sprite in the last frame.
inline std::vector<rt::DrawCommand> SpriteDraws(const rt::RecordingRenderer& r, rt::SpriteId s) {
  std::vector<rt::DrawCommand> out;
  for (const auto& c : r.CommandsOf("sprite"))
    if (c.args[0] == s) out.push_back(c);
  return out;
}

// The texts of the last frame ("font|text" in DrawCommand::text).
inline std::vector<rt::DrawCommand> TextDraws(const rt::RecordingRenderer& r,
                                              const std::string& text) {
  std::vector<rt::DrawCommand> out;
  for (const auto& c : r.CommandsOf("text"))
    if (c.text.substr(c.text.find('|') + 1) == text) out.push_back(c);
  return out;
}

}  // namespace frontend_test
