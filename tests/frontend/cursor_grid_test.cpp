// The menu cursor grid on a small screen of its own: moves, walls and edges,
// the pointer's boxes, the input delay and the action timer; and the menu
// spark.
#include "frontend/cursor_grid.h"

#include <gtest/gtest.h>

#include <vector>

#include "effects/particles.h"
#include "frontend/frontend_fixture.h"
#include "play/sound_counter.h"
#include "runtime/core/world.h"
#include "state/global_state.h"

namespace {

using frontend_test::Hold;
using frontend_test::Mouse;

// Columns 0-3, rows 0-1; the id of cell (x, y) is 10 x + y + 1, (2, 0) is a
// wall. The cursor starts on (1, 0); the back cell is (0, 1).
class GridProbe : public MenuScreen<GridProbe> {
 public:
  static constexpr const char* kName = "TestGridProbe";
  static constexpr MenuGridParams kParams{.width = 3,
                                          .height = 1,
                                          .start_x = 1,
                                          .start_y = 0,
                                          .back_x = 0,
                                          .back_y = 1,
                                          .action_delay = 2,
                                          .press_sound = 22,
                                          .selectable_cells = true};
  void Create() override {
    SetUpGrid(kParams);
    for (int x = 0; x <= 3; ++x)
      for (int y = 0; y <= 1; ++y) {
        G().MenuGrid[x][y] = 10 * x + y + 1;
        MenuSelectable[x][y] = 1;
      }
    G().MenuGrid[2][0] = -1;
  }
  void Step() override { MenuStep(); }
  void RunAction(int id) override { actions.push_back(id); }

  std::span<const MenuHitBox> HitBoxes() const override { return boxes; }

  std::vector<MenuHitBox> boxes;
  std::vector<int> actions;
};

// A probe whose delay runs out in the next step.
GridProbe* ReadyProbe(int x, int y) {
  auto* p = rt::W().Create<GridProbe>(0, 0);
  p->GridPosX = x;
  p->GridPosY = y;
  p->ButtonTimedown = 1;
  return p;
}

rt::InputSnapshot Keys(std::initializer_list<int> held) {
  rt::InputSnapshot in;
  for (int k : held) in.Hold(k);
  return in;
}

TEST(CursorGrid, MovesMeetWallsAndEdges) {
  struct Case {
    const char* what;
    int x, y;
    rt::InputSnapshot in;
    int end_x, end_y;
    bool click;
    double timedown;
    double selected;
  };
  const Case cases[] = {
      {"into a wall: taken back silently", 1, 0, Keys({rt::KeyRight}), 1, 0, false, 30, -1},
      {"against the last column: nothing", 3, 1, Keys({rt::KeyRight}), 3, 1, false, 0, -1},
      {"against the first column", 0, 0, Keys({rt::KeyLeft}), 0, 0, false, 0, -1},
      {"against the top row", 0, 0, Keys({rt::KeyUp}), 0, 0, false, 0, -1},
      {"diagonal: both ways", 0, 0, Keys({rt::KeyRight, rt::KeyDown}), 1, 1, true, 30, -1},
      {"diagonal into a wall: only down", 1, 0, Keys({rt::KeyRight, rt::KeyDown}), 1, 1, true, 30,
       -1},
      {"down then up on the cell down left", 3, 0, Keys({rt::KeyDown, rt::KeyUp}), 3, 0, true, 30,
       -1},
      {"space and right: the new cell is chosen", 0, 1, Keys({rt::KeySpace, rt::KeyRight}), 1, 1,
       true, 30, 12},
      {"the pad's d-pad", 3, 1, frontend_test::PadButton(rt::PadButton::DpadLeft), 2, 1, true, 30,
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::Harness h;
    play_test::SoundCounter click("SFX_Button_StartScreenClick.wav");
    ASSERT_TRUE(click.Ready());
    h.clock().Advance(1000000);  // past the sound's spacing gate
    GridProbe* p = ReadyProbe(c.x, c.y);
    h.Run(1, c.in);
    EXPECT_EQ(p->GridPosX, c.end_x);
    EXPECT_EQ(p->GridPosY, c.end_y);
    EXPECT_EQ(click.Started(), c.click);
    EXPECT_EQ(p->ButtonTimedown, c.timedown);
    EXPECT_EQ(p->OptionSelected, c.selected);
  }
}

TEST(CursorGrid, ThePointerActsOnlyWhileHeldInsideABox) {
  struct Case {
    const char* what;
    rt::InputSnapshot in;
    double selected;
    int end_x;
  };
  rt::InputSnapshot outside_with_space = Mouse(5, 5, true);
  outside_with_space.Hold(rt::KeySpace);
  const Case cases[] = {
      {"over a box, not held: no hover", Mouse(150, 150, false), -1, 1},
      {"held inside: that box's button and cell", Mouse(150, 150, true), 31, 3},
      {"held outside every box, space held: nothing", outside_with_space, -1, 1},
      {"held where two boxes overlap: the last", Mouse(250, 150, true), 2, 0},
      {"held on a box's edge: nothing", Mouse(100, 150, true), -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::Harness h;
    GridProbe* p = ReadyProbe(1, 0);
    p->boxes = {{100, 200, 100, 200, 31, 3, 0},
                {200, 300, 100, 200, 22, 2, 1},
                {240, 260, 140, 160, 2, 0, 1}};
    h.Run(1, c.in);
    EXPECT_EQ(p->OptionSelected, c.selected);
    EXPECT_EQ(p->GridPosX, c.end_x);
  }

  // A cell that cannot be selected ignores the pointer too.
  testing_support::Harness h;
  GridProbe* p = ReadyProbe(1, 0);
  p->boxes = {{100, 200, 100, 200, 31, 3, 0}};
  p->MenuSelectable[1][0] = 0;
  h.Run(1, Mouse(150, 150, true));
  EXPECT_EQ(p->OptionSelected, -1);

  // On a tall view fitted into the wide window the pointer is measured in
  // room pixels of the view.
  rt::View& v = h.world().View0();
  v.h = 960;
  v.port_h = 960;
  h.Run(1, Mouse(640, 360, false));
  const MenuPointerState at = MenuPointer();
  EXPECT_NEAR(at.x, 640, 1e-9);
  EXPECT_NEAR(at.y, 480, 1e-9);
}

TEST(CursorGrid, DelayActionTimerAndTheBackKeys) {
  testing_support::Harness h;
  auto* p = h.world().Create<GridProbe>(0, 0);
  // A held select input is ignored for 29 steps and taken in the 30th.
  h.Run(29, Hold(rt::KeySpace));
  EXPECT_EQ(p->OptionSelected, -1);
  h.Run(1, Hold(rt::KeySpace));
  EXPECT_EQ(p->OptionSelected, 11);
  EXPECT_TRUE(p->actions.empty());
  // The delay of 2 acts in the very next step, once.
  h.Run(1, {});
  ASSERT_EQ(p->actions.size(), 1u);
  EXPECT_EQ(p->actions[0], 11);
  h.Run(2, {});
  EXPECT_EQ(p->actions.size(), 1u);

  // After a move the keys wait 29 steps, but Escape jumps to the back cell
  // and selects it at once.
  h.Run(1, Hold(rt::KeyDown));
  ASSERT_EQ(p->GridPosY, 1);
  ASSERT_EQ(p->ButtonTimedown, 30);
  h.Run(1, frontend_test::Press(rt::KeyEscape));
  EXPECT_EQ(p->GridPosX, 0);
  EXPECT_EQ(p->GridPosY, 1);
  EXPECT_EQ(p->OptionSelected, 2);  // the back cell's id
  EXPECT_EQ(p->ButtonTimedown, 30);

  // FirstOff reaches 1 in 25 steps and stays there.
  EXPECT_EQ(p->FirstOff, 1);
}

TEST(MenuSpark, AFadingSparkWithItsOwnScales) {
  testing_support::Harness h;
  for (int i = 0; i < 20; ++i) MenuSpark(100, 200);
  int n = 0;
  h.world().ForEach<PX_Spark>([&](PX_Spark& s) {
    ++n;
    EXPECT_EQ(s.x, 100);
    EXPECT_EQ(s.y, 200);
    EXPECT_EQ(s.XVel, 0);
    EXPECT_EQ(s.Grav, 0);
    EXPECT_GT(s.Px_Timer, 15);
    EXPECT_LE(s.Px_Timer, 30);
    EXPECT_EQ(s.RotateWithXVel, 0);
    EXPECT_EQ(s.RateOfGrav, 0.1);
    EXPECT_EQ(s.Px_FadeAt, 25);
    EXPECT_EQ(s.Px_FadeBy, 0.04);
    EXPECT_EQ(s.image_alpha, 0.5);
    EXPECT_GE(s.image_xscale, 0.25);
    EXPECT_LT(s.image_xscale, 0.5);
    EXPECT_GE(s.image_yscale, 0.25);
    EXPECT_LT(s.image_yscale, 0.5);
  });
  EXPECT_EQ(n, 20);
}

}  // namespace
