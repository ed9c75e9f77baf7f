// The in-level display on the recording renderer: the counters of each goal
// kind, the heart and the time bar (and the fuse in its place), the pack
// letters, the star panel's slide, the platform pieces, the state it moves
// while it draws, the black fade and the iris.
#include "play/hud.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/harness.h"
#include "levelmap/controller.h"
#include "play/exit.h"
#include "play/messages.h"
#include "play/player.h"
#include "play/tally.h"
#include "runtime/core/world.h"
#include "runtime/os/platform.h"
#include "sprite_ids.h"
#include "state/game_data.h"
#include "state/global_state.h"

namespace {

// The view's corner is away from zero so that anything placed without the view's offset lands at
// the wrong coordinates. WhiteTexts() subtracts the corner again, which lets expected text
// positions be written as plain screen distances.
constexpr double kVx = 1000, kVy = 2000, kW = 1100, kH = 710;

// A controller over a view at (1000, 2000), 1100 x 710, of a level of the
// given goal kind; Frame() draws the display once on a cleared recording.
struct Display {
  // Timer and start time are equal, so the time bar begins full. The three star figures are
  // countdowns in drawn frames, 20 apart, and the star panel test depends on exactly these values.
  // A test that wants other state sets it after construction, since this overwrites it.
  explicit Display(int type, double dlc = 0) {
    auto& g = G();
    g.OXALUNE_DLC = dlc;
    g.LevelToLoad = 3;
    g.LevelTypes[3] = type;
    g.LevelTimer = g.LevelStartTime = 250;
    g.OneStar = 300, g.TwoStar = 320, g.ThreeStar = 340;
    ctl = h.world().Create<GeneralProcessObject>(0, 0);
  }
  // Calls InGameGUI directly instead of running a world step, so one call is exactly one drawn
  // frame and state moves only through the drawing or the test itself. Clearing first keeps an
  // earlier frame's commands out of the counts. The view is put back each time, so a test needing
  // another view must draw by hand.
  void Frame() {
    h.world().View0() = {kVx, kVy, kW, kH};
    h.renderer().Clear();
    InGameGUI(*ctl);
  }
  // Keeps the order of drawing, which callers use to tell an underlying sprite from the one drawn
  // over it.
  std::vector<rt::DrawCommand> Sprites(rt::SpriteId id) {
    std::vector<rt::DrawCommand> out;
    for (const auto& c : h.renderer().CommandsOf("sprite"))
      if (c.args[0] == id) out.push_back(c);
    return out;
  }
  // The white copies of the counter texts: (text, x, y) from the view's corner.
  struct Text {
    std::string text;
    double x, y;
    bool operator==(const Text&) const = default;
  };
  std::vector<Text> WhiteTexts() {
    std::vector<Text> out;
    // A recorded text reads "font|string", so the font is cut off at the first bar. args[2] is the
    // colour; taking white alone leaves out the black copies.
    for (const auto& c : h.renderer().CommandsOf("text"))
      if (c.args[2] == rt::kWhite)
        out.push_back({c.text.substr(c.text.find('|') + 1), c.args[0] - kVx, c.args[1] - kVy});
    return out;
  }

  testing_support::Harness h;
  GeneralProcessObject* ctl = nullptr;
};

// Lets gtest print a readable text and position when a list of texts does not match.
std::ostream& operator<<(std::ostream& o, const Display::Text& t) {
  return o << t.text << " @" << t.x << "," << t.y;
}

TEST(InGameGUI, DrawsTheCountersOfTheLevelsGoalKind) {
  struct Case {
    const char* name;
    int type;
    std::vector<Display::Text> texts;
  };
  const Case cases[] = {
      // Gems: red 1/2 and green 0/3; blue is not in the level.
      {"gems", GemsLevel, {{"1/2", 70, 22}, {"0/3", 70, 142}}},
      {"plasma",
       PlasmaLevel,
       {{"1/5", 100, 20}, {"2/4", 100, 60}, {"7/9", 100, 100}, {"0/1", 100, 140}}},
      {"chests", ChestsLevel, {{"2/4", 100, 22}}},
      {"coins", CoinsLevel, {{"7/9", 101, 22}}},
      {"bombs", BombsLevel, {}},
      {"exit", ExitLevel, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Display d(c.type);
    auto& g = G();
    // The same totals are set for every goal kind, so a counter that belongs to another kind would
    // show up as an extra text. The plasma level pools the gem colours: 1 of red's 2 and 0 of
    // green's 3 give "1/5".
    g.TotalRedGems = 2, g.PlayerRedGems = 1, g.TotalGreenGems = 3;
    g.TotalChests = 4, g.PlayerChests = 2, g.TotalCoins = 9, g.PlayerCoins = 7, g.TotalFood = 1;
    d.Frame();
    EXPECT_EQ(d.WhiteTexts(), c.texts);
    // Every counter text has its black copy just below it (the star panel's
    // numbers are the only other texts).
    size_t counters = 0;
    // rfind with position 0 tests for a prefix; each text in any font but the star panel's adds
    // one.
    for (const auto& t : d.h.renderer().CommandsOf("text"))
      counters += t.text.rfind("RUCrapHighScoreFont|", 0) != 0;
    EXPECT_EQ(counters, 2 * c.texts.size());
    // The heart and the bar always show.
    EXPECT_EQ(d.Sprites(spr::HUD_Heart).size(), 2u);
    EXPECT_EQ(d.h.renderer().CommandsOf("round_rect").size(), 1u);
  }
}

// Icons and glows follow different rules: an icon needs a total above zero, a glow only needs the
// count to have reached the total. Blue at 0 of 0 therefore glows without an icon, while green at
// 1 of 3 has an icon and no glow.
TEST(InGameGUI, GemIconsForColoursTheLevelHoldsAndGlowsForFinishedColours) {
  Display d(GemsLevel);
  auto& g = G();
  g.TotalRedGems = 2, g.PlayerRedGems = 2, g.TotalGreenGems = 3, g.PlayerGreenGems = 1;
  d.ctl->FrameCounter = 30;
  d.Frame();
  EXPECT_EQ(d.Sprites(spr::Spr_HudRedGem).size(), 1u);
  EXPECT_EQ(d.Sprites(spr::Spr_HudBluGem).size(), 0u);
  EXPECT_EQ(d.Sprites(spr::Spr_HudGreenGem).size(), 1u);
  const auto glows = d.Sprites(spr::Spr_Godfingers);
  ASSERT_EQ(glows.size(), 2u);  // red (2 of 2) and blue (0 of 0)
  // Colours carry red in the low byte and blue in the third: 255 is full red, and 16711680 is 255
  // * 65536, full blue.
  EXPECT_EQ(glows[0].args[7], 255);
  EXPECT_EQ(glows[0].args[6], 30);
  EXPECT_EQ(glows[1].args[7], 16711680);
  EXPECT_EQ(glows[1].args[3], kVy + 100);
  EXPECT_EQ(glows[1].args[6], 150);
}

// Both hearts are drawn even at a figure of 0, where the upper one has scale 0. The black one must
// come first or it would cover the filled one.
TEST(InGameGUI, HeartGrowsWithTheControllersFigure) {
  Display d(ExitLevel);
  for (double figure : {0.0, 50.0, 100.0}) {
    d.ctl->HeartRender = figure;
    d.Frame();
    const auto hearts = d.Sprites(spr::HUD_Heart);
    ASSERT_EQ(hearts.size(), 2u);
    EXPECT_EQ(hearts[0].args[7], rt::kBlack);  // the empty heart
    EXPECT_EQ(hearts[1].args[4], figure / 100);
    EXPECT_EQ(hearts[1].args[2], kVx + kW - 50);
  }
}

// The bar's fill: its right end from the share of time left, or of the fuse
// during a bomb run while the exit is shut.
TEST(InGameGUI, TimeBarShowsTimeLeftOrTheFuseAndShiftsOnTouchSystems) {
  struct Case {
    const char* name;
    double timer, bomb_timer;
    bool exit_open, touch;
    double percent;
  };
  // With the level timer at 50 of 250, time alone would give 20 percent, so the fuse's 75 shows
  // which source was used. Opening the exit with the same fuse must bring back the 20. A fuse
  // figure of 1500 is past the end and must give an empty bar, not a negative one.
  const Case cases[] = {
      {"full", 250, -1, false, false, 100},
      {"a fifth", 50, -1, false, false, 20},
      {"fuse", 50, 300, false, false, 75},
      {"fuse burnt", 50, 1500, false, false, 0},
      {"exit open: time again", 50, 300, true, false, 20},
      {"touch", 125, -1, false, true, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Display d(BombsLevel);
    if (c.touch) rt::SetPlatform(rt::PlatformAndroid);
    G().LevelTimer = c.timer;
    G().HotBombTimer = c.bomb_timer;
    G().TotalBombs = 5;
    if (c.exit_open) d.h.world().Create<EXIT_LevelExit>(0, 0);
    d.Frame();
    // Normally the bar runs from 1350 to 1750, so 20 percent ends at 1430. On touch systems only
    // the left end moves, to 1430, and half of the remaining 320 ends at 1590.
    const double left = kVx + kW / 2 - 200 + (c.touch ? 80 : 0), right = kVx + kW / 2 + 200;
    const auto back = d.h.renderer().CommandsOf("round_rect");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].args[0], left - 10);
    EXPECT_EQ(back[0].args[2], right + 6);  // the right end stays
    const auto fill = d.h.renderer().CommandsOf("rect");
    // An empty bar draws no fill rectangle at all, so there is nothing further to measure.
    if (c.percent == 0) {
      EXPECT_TRUE(fill.empty());
      continue;
    }
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_EQ(fill[0].args[0], left);
    EXPECT_NEAR(fill[0].args[2], left + (right - left) * c.percent / 100, 1e-9);
    EXPECT_EQ(fill[0].args[5], 0.7);
    if (c.percent == 100) {
      EXPECT_EQ(fill[0].args[4], 65280);  // green when full
    }
  }
}

TEST(InGameGUI, PackLettersInTheFootballSetAndAllFiveBlink) {
  Display d(ExitLevel, /*dlc=*/1);
  G().TizikLetter = 3;
  d.Frame();
  const auto t = d.Sprites(spr::Spr_LetterT), i = d.Sprites(spr::Spr_LetterI);
  ASSERT_EQ(t.size(), 1u);
  ASSERT_EQ(i.size(), 1u);
  EXPECT_EQ(d.Sprites(spr::Spr_LetterZ)[0].args[3], kVy + 200 + 128);
  G().TizikLetter = 5;
  int shown = 0;
  // No step runs here, so the level timer is lowered by hand, a sixtieth of a second per frame
  // over ten seconds. The wide margin allows for a blink cut off at either end.
  for (double timer = 100; timer > 90; timer -= 1.0 / 60) {
    G().LevelTimer = timer;
    d.Frame();
    shown += !d.Sprites(spr::Spr_LetterK).empty();
  }
  EXPECT_NEAR(shown, 300, 25);  // about half of 600 frames
  Display main_set(ExitLevel, /*dlc=*/0);
  G().TizikLetter = 5;
  main_set.Frame();
  EXPECT_TRUE(main_set.Sprites(spr::Spr_LetterT).empty());
}

TEST(InGameGUI, StarPanelShowsTheThresholdsThenSlidesAwayRowByRow) {
  Display d(ExitLevel, /*dlc=*/1);
  // Entries 1 to 3 are the thresholds shown; entry 0 must not appear.
  G().OxaPars[3] = {0, 15000, 30000, 45000};
  d.Frame();
  std::vector<std::string> numbers;
  // The font name and its bar are 20 characters, so substr(20) leaves the number.
  for (const auto& c : d.h.renderer().CommandsOf("text"))
    if (c.text.rfind("RUCrapHighScoreFont|", 0) == 0) numbers.push_back(c.text.substr(20));
  EXPECT_EQ(numbers, (std::vector<std::string>{"15000", "30000", "45000"}));
  EXPECT_EQ(d.Sprites(spr::CompleteStars).size(), 3u);
  // Starts at 2 because the draw above was frame 1.
  for (int frame = 2; frame <= 300; ++frame) d.Frame();
  EXPECT_EQ(G().OneZip, 0);
  d.Frame();  // 301: row 1 starts
  EXPECT_EQ(G().OneZip, -0.25);
  // A row's slide gains 0.25 more each frame, so after n frames it stands at -0.25 * n(n+1)/2. Row
  // 1 has moved 40 frames by frame 340: -0.25 * 820 = -205. Row 2 began at 321 and has moved 20.
  // Quarters are exact in binary, so exact comparison works.
  for (int frame = 302; frame <= 340; ++frame) d.Frame();
  EXPECT_EQ(G().OneZip, -205);
  EXPECT_EQ(G().TwoZip, -0.25 * (20 * 21 / 2));
  for (int frame = 341; frame <= 379; ++frame) d.Frame();
  EXPECT_EQ(d.Sprites(spr::NFE_Blonk).size(), 3u);
  d.Frame();  // 380
  EXPECT_EQ(G().ThreeZip, -205);
  EXPECT_TRUE(d.Sprites(spr::NFE_Blonk).empty());
  // By now 680 frames have been drawn, and a countdown from 300 without a stop would stand at
  // -380.
  for (int frame = 0; frame < 300; ++frame) d.Frame();
  EXPECT_EQ(G().OneStar, -200);  // the countdowns rest
}

TEST(InGameGUI, PlatformPiecesVignetteMistTouchButtonsAndPause) {
  struct Case {
    rt::PlatformKind platform;
    bool vignette, mist, buttons, pause;
  };
  const Case cases[] = {{rt::PlatformLinux, true, true, false, false},
                        {rt::PlatformIOS, true, false, true, true},
                        {rt::PlatformAndroid, false, false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.platform);
    Display d(ExitLevel);
    rt::SetPlatform(c.platform);
    G().mist_timer = 1;  // layer 1 showing
    G().JumpButton = 1;
    // Drawn by hand because Frame() would move the view back up to y 2000.
    d.h.world().View0() = {0, 3500, kW, kH};  // down where the mist lies
    d.h.renderer().Clear();
    InGameGUI(*d.ctl);
    const auto images = d.h.renderer().CommandsOf("image_stretched");
    EXPECT_EQ(!images.empty() && images[0].args[0] == DarkenOverlayImage, c.vignette);
    EXPECT_EQ(!d.Sprites(spr::Spr_mist).empty(), c.mist);
    // Where no mist is drawn the timer must still be exactly the 1 set above.
    EXPECT_EQ(G().mist_timer != 1, c.mist);  // the mist moves only where it is drawn
    const auto buttons = d.Sprites(spr::HUD_button);
    EXPECT_EQ(buttons.size(), c.buttons ? 3u : 0u);
    if (c.buttons) {
      EXPECT_EQ(buttons[0].args[8], 0.65);
      EXPECT_EQ(buttons[2].args[8], 0.25);  // jump held
      EXPECT_EQ(buttons[2].args[2], kW * 7 / 8);
    }
    EXPECT_EQ(d.Sprites(spr::HUD_simplepause).size(), c.pause ? 1u : 0u);
    // The level-complete banner hides the buttons.
    d.h.world().Create<Message_LevelComplete>(0, 0);
    d.Frame();
    EXPECT_TRUE(d.Sprites(spr::HUD_button).empty());
  }
}

TEST(InGameGUI, ClearsTheMessageTimerAndDrawsNothingWhileTheTallyRuns) {
  Display d(CoinsLevel);
  G().MessageTimer = 400;
  d.Frame();
  EXPECT_EQ(G().MessageTimer, 0);
  d.h.world().Create<LEVEL_COMPLETE_MASTER>(0, 0);
  // Set again because the ordinary frame cleared it. During the tally the display must leave
  // before touching any state, so both this timer and the star countdown have to stay as they are.
  G().MessageTimer = 400;
  const double one = G().OneStar;
  d.Frame();
  EXPECT_TRUE(d.h.renderer().Commands().empty());
  EXPECT_EQ(G().MessageTimer, 400);
  EXPECT_EQ(G().OneStar, one);
}

TEST(DrawFade, BlackOverTheViewAtOneMinusTheVisibility) {
  // The visibility is held to 0 to 1 before it is inverted: 1.7 gives opacity 0 and -3 gives 1.
  // Even at opacity 0 the triangles are still submitted.
  for (const auto& [a, opacity] : {std::pair{0.5, 0.5}, {1.7, 0.0}, {0.0, 1.0}, {-3.0, 1.0}}) {
    testing_support::Harness h;
    h.world().View0() = {100, 200, 640, 360};
    // An odd colour beforehand proves that DrawFade itself sets white at the end.
    rt::GetRenderer().SetDrawColour(0x123456);
    DrawFade(a);
    const auto tris = h.renderer().CommandsOf("triangles");
    ASSERT_EQ(tris.size(), 1u);
    ASSERT_EQ(tris[0].args[1], 6);
    for (int v = 0; v < 6; ++v) {
      // Two triangles make the rectangle. Vertices start at args[2] and take six values each,
      // beginning with x, y, colour and opacity, so the second one starts at args[8].
      const double* p = &tris[0].args[2 + 6 * v];
      EXPECT_TRUE(p[0] == 100 || p[0] == 740);
      EXPECT_TRUE(p[1] == 200 || p[1] == 560);
      EXPECT_EQ(p[2], rt::kBlack);
      EXPECT_NEAR(p[3], opacity, 1.0 / 255);
    }
    EXPECT_EQ(rt::GetRenderer().DrawColour(), rt::kWhite);
  }
}

TEST(CircleZoom, OpensAndClosesByFoursAndWaitsForAHero) {
  testing_support::Harness h;
  auto& g = G();
  g.CircleZoomSize = 50, g.CircleZoomDirection = 1;
  CircleZoom();
  EXPECT_EQ(g.CircleZoomSize, 50);  // no hero
  h.world().Create<Player>(0, 0);
  // 50 + 187 * 4 = 798 is still opening. The next call reaches 802, and only then does the
  // direction drop to 0; the size keeps its overshoot instead of being pulled back to 800.
  for (int i = 0; i < 187; ++i) CircleZoom();
  EXPECT_EQ(g.CircleZoomSize, 798);
  EXPECT_EQ(g.CircleZoomDirection, 1);
  CircleZoom();
  EXPECT_EQ(g.CircleZoomSize, 802);
  EXPECT_EQ(g.CircleZoomDirection, 0);
  CircleZoom();
  EXPECT_EQ(g.CircleZoomSize, 802);
  g.CircleZoomSize = 800, g.CircleZoomDirection = -1;
  // 188 calls bring 800 down to 48, where closing stops; the other 12 must change nothing.
  for (int i = 0; i < 200; ++i) CircleZoom();
  EXPECT_EQ(g.CircleZoomSize, 48);
  EXPECT_EQ(g.CircleZoomDirection, 0);
}

}  // namespace
