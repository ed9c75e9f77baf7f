// The level compiler's hero model moves as the hero does: the same runs,
// jumps, walls, ceilings, platforms and water give the same positions step by
// step, so the reach check's jumps are the hero's real jumps.
#include "levelmap/level_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/harness.h"
#include "play/player_fixture.h"

namespace {

// Row 0 lands on map row 100.
constexpr int kRow0 = 100;
const std::vector<std::string> kPitch = {
    "#######################################", "#                                     #",
    "#                                     #", "#                ##########           #",
    "#                                ~~~~~#", "#          ====                  ~~~~~#",
    "#                           #    ~~~~~#", "#      #                    #    ~~~~~#",
    "#######################################",
};

levelcheck::PlayCells CellsOf(const std::vector<std::string>& rows) {
  levelcheck::PlayCells cells;
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) {
      const size_t i =
          levelcheck::PlayCells::Index(kRow0 + static_cast<int>(r), static_cast<int>(c));
      if (rows[r][c] == '#') cells.attr[i] = AttrSolid;
      if (rows[r][c] == '=') cells.attr[i] = AttrPlatform;
      if (rows[r][c] == '~') cells.water[i] = 1;
    }
  return cells;
}

TEST(HeroModel, StepsAsTheHeroDoesThroughRunsJumpsWallsCeilingsPlatformsAndWater) {
  testing_support::Harness h;
  hero_test::PaintLevel(kPitch, kRow0);
  const levelcheck::PlayCells cells = CellsOf(kPitch);
  const double y0 = hero_test::StandingY((kRow0 + 8) * 32);
  Player* hero = hero_test::PlaceHero(h, 48, y0);
  levelcheck::HeroBody model;
  model.x = 48, model.y = y0, model.Landed = true;

  // Running right with a held jump every 70 steps: over the low block, onto
  // the platform, into the ceiling, against the high block and over it, then
  // through the water.
  bool on_platform = false, under_ceiling = false, walled = false;
  for (int step = 0; step < 500; ++step) {
    const bool jump = step >= 30 && (step - 30) % 70 < 12;
    rt::InputSnapshot in = hero_test::Right();
    if (jump) in.Hold(rt::KeySpace);
    const double before = hero->x;
    h.Run(1, in);
    levelcheck::HeroModelStep(cells, model, {false, true, jump});
    ASSERT_NEAR(model.x, hero->x, 1e-9) << "step " << step;
    ASSERT_NEAR(model.y, hero->y, 1e-9) << "step " << step;
    ASSERT_EQ(model.Landed, hero->Landed == 1) << "step " << step;
    on_platform |= hero->Landed == 1 && hero->y == hero_test::StandingY((kRow0 + 5) * 32);
    under_ceiling |= hero->x > 17 * 32 && hero->x < 26 * 32 && hero->Grav == 0 && hero->Landed == 0;
    walled |= hero->x == before;
  }
  // The script met what it meant to: it stood on the platform, bumped the
  // ceiling, was stopped by the high block and waded to the far wall.
  EXPECT_TRUE(on_platform);
  EXPECT_TRUE(under_ceiling);
  EXPECT_TRUE(walled);
  EXPECT_GT(hero->x, 37 * 32);
}

}  // namespace
