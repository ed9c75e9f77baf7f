/*
 * Draws the in-level display over view 0, back to front, and moves the parts of it that animate.
 * InGameGUI copies the view's rectangle into a Frame and hands it to the drawing helpers, so what
 * they place follows the view in room pixels. Counts, timers and animation state live in
 * GlobalState, and the panel, the mist and the iris advance by one step per call: a skipped call
 * freezes them, a second one in a frame would double their speed. Helpers that change the blend
 * mode or the draw alpha put it back, because the next one draws with whatever is set. DrawFade is
 * separate from this path.
 */
#include "play/hud.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "levelmap/controller.h"
#include "levelmap/god_rays.h"
#include "play/exit.h"
#include "play/messages.h"
#include "play/player.h"
#include "play/tally.h"
#include "runtime/core/world.h"
#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/game_data.h"
#include "state/global_state.h"
#include "state/language.h"
#include "state/level_goals.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The view the display lies over, in room pixels.
struct Frame {
  double x, y, w, h;
};

bool OnPlatform(std::initializer_list<rt::PlatformKind> kinds) {
  return std::find(kinds.begin(), kinds.end(), rt::Platform()) != kinds.end();
}

// --- the star-threshold panel -------------------------------------------------------

constexpr double kPanelGone = -200;  // countdowns stop and slides end here
constexpr double kPanelLeft = 86;
constexpr double kPanelTop = 165;  // threshold numbers of row k at 165 + 75k
constexpr double kPanelRow = 75;
constexpr double kPlaqueBelowNumber = 20, kStarsBelowNumber = 35;

// The two globals that drive one row: the frames it still waits, and the x offset its slide has
// reached. Pointers to members let one loop serve the three rows.
struct PanelRow {
  double GlobalState::*countdown;
  double GlobalState::*slide;
};
constexpr PanelRow kPanelRows[] = {
    {&GlobalState::OneStar, &GlobalState::OneZip},
    {&GlobalState::TwoStar, &GlobalState::TwoZip},
    {&GlobalState::ThreeStar, &GlobalState::ThreeZip},
};

// Each row waits for its countdown, then slides left ever faster: 40 frames
// to -205 px.
void MovePanel() {
  GlobalState& g = G();
  for (const PanelRow& row : kPanelRows) {
    double& count = g.*row.countdown;
    double& slide = g.*row.slide;
    if (count > kPanelGone) count -= 1;
    // The count goes on below 0 and serves as the speed. From a slide of 0 the offset is -n(n+1)/8
    // after n frames: -0.25, -0.75, -1.5, then -195 after 39 and -205 after 40, where the test
    // stops it.
    if (count < 0 && slide > kPanelGone) slide += count / 4;
  }
}

void DrawPanel(const Frame& v) {
  const GlobalState& g = G();
  // The third row's slide alone decides for the whole panel, so that row has to leave last or the
  // others vanish in mid-slide. Rows that have left earlier are still drawn, beyond the view's
  // left edge: 86 - 205 = -119.
  if (!(g.ThreeZip > kPanelGone)) return;
  rt::Renderer& r = rt::GetRenderer();
  const auto& pars = ParRow(g.LevelToLoad);
  // k counts from 1 because it indexes the par row and picks the frame of the stars; only
  // kPanelRows counts from 0. Row 1 puts its number 165 + 75 = 240 px below the view's top.
  for (int k = 1; k <= 3; ++k) {
    const double x = v.x + kPanelLeft + g.*kPanelRows[k - 1].slide;
    const double y = v.y + kPanelTop + kPanelRow * k;
    r.DrawSprite(spr::NFE_Blonk, 0, x, y + kPlaqueBelowNumber, 0.6, 0.5, 0, rt::kWhite, 1);
    r.DrawText("RUCrapHighScoreFont", x, y, rt::NumStr(pars[static_cast<size_t>(k)]), rt::kBlack, 1,
               1, rt::HAlign::Centre, rt::VAlign::Top);
    r.DrawSprite(spr::CompleteStars, k, x, y + kStarsBelowNumber, 0.5, 0.5, 0, rt::kWhite, 1);
  }
}

// --- vignette and mist -----------------------------------------------------------------

void DrawVignette(const Frame& v) {
  const bool shown = OnPlatform({rt::PlatformWindows, rt::PlatformMacOS, rt::PlatformLinux,
                                 rt::PlatformWindowsStore, rt::PlatformIOS}) ||
                     G().SHIELD_MODE == 1;
  if (!shown) return;
  rt::Renderer& r = rt::GetRenderer();
  r.SetBlendMode(rt::BlendMode::Subtractive);
  r.DrawImageStretched(DarkenOverlayImage, v.x, v.y, v.w, v.h, rt::kWhite, 1);
  r.SetBlendMode(rt::BlendMode::Normal);
}

constexpr int kMistCopies = 32;
constexpr double kMistSpan = 1024;   // one copy: 256 px at x scale 4
constexpr double kMistHeight = 256;  // 128 px at y scale 2
constexpr double kMistBaseY = 3840;  // near the bottom of the 4096-px map
constexpr double kMistViewY = 3386;  // view top at which the layers sit at their base
constexpr double kMistTimerStep = 0.005, kMistTimer2Step = 0.007;
constexpr double kMistRestAfter = 5;  // layer 1 then drops 5-8 radians: a pause of unseen mist
constexpr double kMistDrift = 0.2;    // px per frame

// One mist layer; parallax is the share of the view's movement it follows.
void DrawMistLayer(const Frame& v, double parallax, double alpha) {
  if (alpha <= 0) return;
  const GlobalState& g = G();
  rt::Renderer& r = rt::GetRenderer();
  // With the view 1000 px above kMistViewY, layer 1 (parallax 0.1) lies 100 px below its base and
  // layer 2 lies 200 px below, so both sink away faster than the map as the view climbs.
  const double y = kMistBaseY + parallax * (kMistViewY - v.y);
  if (y > v.y + v.h || y + kMistHeight < v.y) return;
  for (int i = 0; i < kMistCopies; ++i) {
    // The layer moves against the view: 100 px of view movement to the right shifts layer 1 by 10
    // px to the left in the room, 110 px on screen, as if it were nearer than the map.
    const double x = kMistSpan * i - g.mist_x - parallax * v.x;
    if (x > v.x + v.w || x + kMistSpan < v.x) continue;  // off the view: nothing to see
    r.DrawSprite(spr::Spr_mist, 0, x, y, 4, 2, 0, rt::kWhite, alpha);
  }
}

void DrawMist(const Frame& v) {
  if (!OnPlatform(
          {rt::PlatformWindows, rt::PlatformMacOS, rt::PlatformLinux, rt::PlatformWindowsStore}))
    return;
  GlobalState& g = G();
  rt::Renderer& r = rt::GetRenderer();
  // Outside this range the alpha is 0 and DrawMistLayer returns at once. The range begins and ends
  // where the sine is 0, so a layer fades in and out without a jump.
  const auto shown = [](double t) { return t >= 0 && t < kPi; };
  r.SetBlendMode(rt::BlendMode::Additive);
  DrawMistLayer(v, 0.1, shown(g.mist_timer) ? 0.2 * std::sin(g.mist_timer) : 0);
  DrawMistLayer(v, 0.2, shown(g.mist_timer2) ? std::fabs(0.1 * std::sin(g.mist_timer2)) : 0);
  r.SetBlendMode(rt::BlendMode::Normal);

  // Timers and drift advance even when a layer was off the view. Layer 1 shows for about 628
  // frames (pi / 0.005), stays hidden for about 372 more until the timer passes 5, then hidden for
  // as long as the drop took it below 0: nearly 600 frames for a drop of 8.
  g.mist_timer += kMistTimerStep;
  if (g.mist_timer > kMistRestAfter) g.mist_timer -= rt::random_range(5, 8);
  g.mist_timer2 += kMistTimer2Step;
  // Layer 2 has no pause: it starts again every 449 frames or so, at a point where its alpha is
  // close to 0.
  if (g.mist_timer2 > kPi) g.mist_timer2 -= kPi;
  g.mist_x += kMistDrift;
  // The copies are alike and one span apart, so going back a whole span does not show. At 0.2 px
  // per frame this happens every 5120 frames.
  if (g.mist_x >= kMistSpan) g.mist_x -= kMistSpan;
}

// --- touch buttons -------------------------------------------------------------------

constexpr double kButtonsY = 500;
constexpr double kButtonsLowerTall = 110;      // displays narrower than 3:2
constexpr double kButtonsLowerTallWide = 190;  // ... and wider than 2000 px
constexpr double kButtonPressed = 0.25, kButtonIdle = 0.65;

void DrawTouchButtons(const Frame& v) {
  const GlobalState& g = G();
  if (rt::W().Exists<Message_LevelComplete>() || !rt::IsTouchPlatform(rt::Platform()) ||
      g.UsingController != 0)
    return;
  const rt::DisplaySize d = rt::Display();
  // A height of 0 counts as 16:9, which avoids the division and keeps the normal button position.
  // At 1024 x 768 the aspect is 1.33 and the buttons stand at 500 + 110 = 610; at 2048 x 1536 they
  // stand at 690.
  const double aspect = d.height > 0 ? static_cast<double>(d.width) / d.height : 16.0 / 9;
  double y = v.y + kButtonsY;
  if (aspect < 1.5) y += d.width > 2000 ? kButtonsLowerTallWide : kButtonsLowerTall;
  const struct {
    double at;  // share of the view's width
    double flag;
  } buttons[] = {{1.0 / 12, g.LeftButton}, {1.0 / 4, g.RightButton}, {7.0 / 8, g.JumpButton}};
  for (const auto& b : buttons)
    rt::GetRenderer().DrawSprite(spr::HUD_button, 0, v.x + v.w * b.at, y, 1, 1, 0, rt::kWhite,
                                 b.flag == 1 ? kButtonPressed : kButtonIdle);
}

// --- goal counters ---------------------------------------------------------------

// "taken/total" in font 1: a black copy offset by (dx, 1), then white.
void DrawCount(double x, double y, double taken, double total, rt::HAlign align, double dx = 1) {
  // Has to stay ahead of the CurrentFont() calls, which pick up the font chosen here. The former
  // font is not put back.
  FontMagic(1);
  rt::Renderer& r = rt::GetRenderer();
  const std::string text = rt::NumStr(taken) + "/" + rt::NumStr(total);
  r.DrawText(CurrentFont(), x + dx, y + 1, text, rt::kBlack, 1, 1, align, rt::VAlign::Top);
  r.DrawText(CurrentFont(), x, y, text, rt::kWhite, 1, 1, align, rt::VAlign::Top);
}

struct GemRow {
  rt::SpriteId icon;
  double GlobalState::*taken;
  double GlobalState::*total;
  double y;          // of the icon; its count sits 18 px higher
  double glow_turn;  // added to the glow's angle
  rt::Colour glow;
};
// Colours hold red in the low byte, so 255 is red and 16711680 is blue. The glow turns lie 120
// degrees apart, which keeps the three glows at different angles.
constexpr GemRow kGemRows[] = {
    {spr::Spr_HudRedGem, &GlobalState::PlayerRedGems, &GlobalState::TotalRedGems, 40, 0, 255},
    {spr::Spr_HudBluGem, &GlobalState::PlayerBlueGems, &GlobalState::TotalBlueGems, 100, 120,
     16711680},
    {spr::Spr_HudGreenGem, &GlobalState::PlayerGreenGems, &GlobalState::TotalGreenGems, 160, 240,
     32768},
};
constexpr double kGemIconX = 40, kGemCountX = 70, kGemCountAbove = 18;

void DrawGemCounters(const Frame& v, double frame_counter) {
  const GlobalState& g = G();
  rt::Renderer& r = rt::GetRenderer();
  for (const GemRow& row : kGemRows) {
    // A colour the level lacks leaves a gap, since each row has a fixed height.
    if (g.*row.total == 0) continue;
    r.DrawSprite(row.icon, 0, v.x + kGemIconX, v.y + row.y, 0.5, 0.5, 10, rt::kWhite, 1);
    DrawCount(v.x + kGemCountX, v.y + row.y - kGemCountAbove, g.*row.taken, g.*row.total,
              rt::HAlign::Left);
  }
  // A finished colour glows, a colour the level does not hold included.
  r.SetBlendMode(rt::BlendMode::Additive);
  // A second pass lets the blend mode change once and puts the glows over the icons and counts.
  for (const GemRow& row : kGemRows)
    if (rt::Ge(g.*row.taken, g.*row.total))
      r.DrawSprite(spr::Spr_Godfingers, 0, v.x + kGemIconX, v.y + row.y, 0.75, 0.75,
                   frame_counter + row.glow_turn, row.glow, 1);
  r.SetBlendMode(rt::BlendMode::Normal);
}

// Sums the three gem colours into one count. Unlike the gem rows, these four are drawn even when a
// total is 0. Each count sits 20 px above its icon's y.
void DrawPlasmaCounters(const Frame& v) {
  const GlobalState& g = G();
  rt::Renderer& r = rt::GetRenderer();
  constexpr double kIconX = 45, kCountX = 100, kScale = 0.4;
  r.DrawSprite(spr::Spr_HudGems, 0, v.x + kIconX, v.y + 40, kScale, kScale, 10, rt::kWhite, 1);
  r.DrawSprite(spr::Spr_BigTChest, 1, v.x + kIconX, v.y + 80, kScale, kScale, 0, rt::kWhite, 1);
  r.DrawSprite(spr::Spr_HudCoin, 1, v.x + kIconX, v.y + 120, kScale, kScale, 0, rt::kWhite, 1);
  r.DrawSprite(spr::Spr_HudFood, 1, v.x + kIconX, v.y + 160, kScale, kScale, 0, rt::kWhite, 1);
  const double gems = g.PlayerRedGems + g.PlayerBlueGems + g.PlayerGreenGems;
  const double all_gems = g.TotalRedGems + g.TotalBlueGems + g.TotalGreenGems;
  DrawCount(v.x + kCountX, v.y + 20, gems, all_gems, rt::HAlign::Centre);
  DrawCount(v.x + kCountX, v.y + 60, g.PlayerChests, g.TotalChests, rt::HAlign::Centre);
  DrawCount(v.x + kCountX, v.y + 100, g.PlayerCoins, g.TotalCoins, rt::HAlign::Centre);
  DrawCount(v.x + kCountX, v.y + 140, g.PlayerFood, g.TotalFood, rt::HAlign::Centre);
}

void DrawGoalCounters(const Frame& v, double frame_counter) {
  const GlobalState& g = G();
  rt::Renderer& r = rt::GetRenderer();
  switch (CurrentLevelType()) {
    case GemsLevel:
      DrawGemCounters(v, frame_counter);
      return;
    case PlasmaLevel:
      DrawPlasmaCounters(v);
      return;
    case ChestsLevel:
      r.DrawSprite(spr::Spr_BigTChest, 1, v.x + 40, v.y + 40, 0.5, 0.5, 0, rt::kWhite, 1);
      DrawCount(v.x + 100, v.y + 22, g.PlayerChests, g.TotalChests, rt::HAlign::Centre);
      return;
    case CoinsLevel:
      r.DrawSprite(spr::Spr_HudCoin, 1, v.x + 40, v.y + 40, 0.5, 0.5, 0, rt::kWhite, 0.95);
      DrawCount(v.x + 101, v.y + 22, g.PlayerCoins, g.TotalCoins, rt::HAlign::Centre, 0);
      return;
    default:
      return;  // bombs and exit levels count nothing
  }
}

// --- heart and time bar -------------------------------------------------------------

constexpr double kHeartInset = 50;  // from the view's right and top edges
constexpr double kHeartAngle = 350;

void DrawHeart(const Frame& v, double heart_render) {
  rt::Renderer& r = rt::GetRenderer();
  // A value of 60 draws the white heart at scale 0.6 over the full-size dark one. The floor at 0
  // is needed because a negative scale would draw it mirrored; there is no upper limit, so 120
  // would give 1.2.
  const double f = std::max(0.0, heart_render / 100);
  const double x = v.x + v.w - kHeartInset, y = v.y + kHeartInset;
  r.DrawSprite(spr::HUD_Heart, 0, x, y, 1, 1, kHeartAngle, rt::kBlack, 0.5);
  r.DrawSprite(spr::HUD_Heart, 0, x, y, f, f, kHeartAngle, rt::kWhite, 0.9);
}

constexpr double kFuseSteps = 1200;  // a bomb's fuse empties the bar in 20 seconds
constexpr double kTouchBarShift = 80;
constexpr double kBarAlpha = 0.7;
constexpr double kBarCorner = 6;
constexpr rt::Colour kBarEmpty = 255, kBarFull = 65280;

// The share of the bar that is full, 0-100: the time left, or during a bomb
// run with the exit still shut, what is left of the fuse.
double BarPercent() {
  const GlobalState& g = G();
  // A timer of -1 means no fuse is burning. The timer counts up, so 300 of 1200 steps leaves 75
  // percent. Once the last bomb is taken or the exit exists, the bar goes back to the level's
  // time.
  if (g.HotBombTimer != -1 && !rt::W().Exists<EXIT_LevelExit>() && g.PlayerBombs < g.TotalBombs)
    return 100 - std::clamp(g.HotBombTimer / kFuseSteps * 100, 0.0, 100.0);
  // Written as a negated test so that a NaN start time also returns before the division. Time
  // gained beyond the start value holds the bar at 100.
  if (!(g.LevelStartTime > 0)) return 0;
  return std::clamp(g.LevelTimer / g.LevelStartTime * 100, 0.0, 100.0);
}

void DrawTimeBar(const Frame& v) {
  rt::Renderer& r = rt::GetRenderer();
  const double p = BarPercent();
  const double q = rt::IsTouchPlatform(rt::Platform()) ? kTouchBarShift : 0;
  const double mid = v.x + v.w / 2, bottom = v.y + v.h;
  r.SetDrawAlpha(kBarAlpha);
  r.DrawRoundRect(mid - 210 + q, bottom - 42, mid + 206, bottom - 26, kBarCorner, rt::kBlack,
                  kBarAlpha, false);
  // The bar is 400 px wide, or 320 on touch platforms, where q moves only the left edge. At p = 25
  // the filled part is 100 or 80 px, a quarter of the way from red to green.
  const double left = mid - 200 + q, right = mid + 200;
  if (p > 0)
    r.DrawRect(left, bottom - 40, left + (right - left) * p / 100, bottom - 28,
               rt::MixColour(kBarEmpty, kBarFull, p / 100), kBarAlpha, false);
  // The draw alpha is renderer state and would otherwise stay at 0.7 for later draws.
  r.SetDrawAlpha(1);
}

// --- pack letters ---------------------------------------------------------------------

constexpr rt::SpriteId kPackLetters[] = {spr::Spr_LetterT, spr::Spr_LetterI, spr::Spr_LetterZ,
                                         spr::Spr_LetterI, spr::Spr_LetterK};
constexpr double kLettersX = 40, kLettersTop = 200, kLetterStep = 64;
constexpr double kBlinkRate = 2.7;  // phases per second of time left: about 22 steps each

void DrawPackLetters(const Frame& v) {
  const GlobalState& g = G();
  if (g.OXALUNE_DLC != 1) return;
  // The clamp keeps k within the five entries of kPackLetters whatever the global holds.
  const int count = static_cast<int>(std::clamp<int64_t>(rt::Whole(g.TizikLetter), 0, 5));
  // A full set blinks, hidden in odd phases: 10.1 seconds gives phase 27, hidden, and 10.4 gives
  // 28, shown. A timer that stands still leaves the letters shown or hidden.
  if (count == 5 && std::fmod(std::floor(g.LevelTimer * kBlinkRate), 2) != 0) return;
  for (int k = 0; k < count; ++k)
    rt::GetRenderer().DrawSprite(kPackLetters[k], 0, v.x + kLettersX,
                                 v.y + kLettersTop + kLetterStep * k, 1, 1, 0, rt::kWhite, 1);
}

}  // namespace

void InGameGUI(GeneralProcessObject& self) {
  // Returns before any state moves, so the panel, the mist and the iris stand still for as long as
  // that object exists.
  if (rt::W().Exists<LEVEL_COMPLETE_MASTER>()) return;
  const rt::View& view = rt::W().View0();
  const Frame v{view.x, view.y, view.w, view.h};

  // The panel moves first so that DrawPanel shows this call's slide. The vignette, mist and rays
  // come before the buttons and counters, which they would otherwise darken or tint.
  MovePanel();
  DrawVignette(v);
  DrawMist(v);
  RenderGodRays(1);
  DrawTouchButtons(v);
  if (rt::Platform() == rt::PlatformIOS)
    rt::GetRenderer().DrawSprite(spr::HUD_simplepause, 0, v.x + v.w / 2, v.y + 10, 1, 1, 0,
                                 rt::kWhite, 1);
  DrawGoalCounters(v, self.FrameCounter);
  DrawHeart(v, self.HeartRender);
  DrawTimeBar(v);
  DrawPackLetters(v);
  G().MessageTimer = 0;  // a level shows no message box
  DrawPanel(v);
  CircleZoom();
}

void DrawFade(double a) {
  // std::clamp passes NaN through, so NaN is taken as 1, which leaves the view clear. An a of 0.25
  // gives black at 0.75.
  const double opacity = 1 - (std::isnan(a) ? 1 : std::clamp(a, 0.0, 1.0));
  const rt::View& v = rt::W().View0();
  // Two triangles that share the diagonal from top right to bottom left cover the view.
  const rt::Vertex quad[] = {
      rt::MakeVertex(v.x, v.y, rt::kBlack, opacity),
      rt::MakeVertex(v.x + v.w, v.y, rt::kBlack, opacity),
      rt::MakeVertex(v.x, v.y + v.h, rt::kBlack, opacity),
      rt::MakeVertex(v.x + v.w, v.y, rt::kBlack, opacity),
      rt::MakeVertex(v.x + v.w, v.y + v.h, rt::kBlack, opacity),
      rt::MakeVertex(v.x, v.y + v.h, rt::kBlack, opacity),
  };
  rt::Renderer& r = rt::GetRenderer();
  r.DrawTriangles(quad, std::size(quad), rt::kNoImage);
  r.SetDrawColour(rt::kWhite);
}

namespace {
constexpr double kIrisOpen = 800, kIrisClosed = 50, kIrisStep = 4;
}  // namespace

// Moves the iris size only; it draws nothing. Direction 1 opens, -1 closes, and arrival sets it to
// 0. The size may pass the limit by less than a step: from 50, 188 calls end at 802, and 188 more
// close it to exactly 50. Without a hero the size and direction are kept, so the movement resumes
// once one exists.
void CircleZoom() {
  if (!rt::W().Exists<Player>()) return;
  GlobalState& g = G();
  if (g.CircleZoomSize < kIrisOpen && g.CircleZoomDirection == 1) {
    g.CircleZoomSize += kIrisStep;
    if (rt::Ge(g.CircleZoomSize, kIrisOpen)) g.CircleZoomDirection = 0;
  }
  if (g.CircleZoomSize > kIrisClosed && g.CircleZoomDirection == -1) {
    g.CircleZoomSize -= kIrisStep;
    if (rt::Le(g.CircleZoomSize, kIrisClosed)) g.CircleZoomDirection = 0;
  }
}
