// The exit vortex and its owned swirl loop, the mini mollusk with its saved
// flag and the giant mollusk's timeline and second exit.
#include "play/exit.h"

#include <gtest/gtest.h>

#include <string>

#include "effects/labels.h"
#include "levelmap/controller.h"
#include "play/pickup_fixture.h"
#include "runtime/audio/audio.h"
#include "runtime/files/ini.h"
#include "state/audio.h"
#include "state/reset.h"
#include "state/saves.h"

using pickup_test::PickupWorld;

namespace {

constexpr double kX = 200, kY = 300;

}  // namespace

TEST(ExitVortex, OpensWithASoundAndOnlyALivingHerosFirstTouchCounts) {
  PickupWorld w(GemsLevel);
  Player* hero = w.Hero(2000);
  const double open_before = PickupWorld::SoundStamp(Sfx::VortexOpen);
  auto* exit = rt::W().Create<EXIT_LevelExit>(kX, kY);
  EXPECT_NE(PickupWorld::SoundStamp(Sfx::VortexOpen), open_before);

  hero->x = kX;
  G().PlayerDead = 30;  // a dying hero on the exit does not enter it
  w.h.Run(2);
  EXPECT_EQ(G().LevelIsComplete, 0);

  G().PlayerDead = 0;
  hero->x = kX;
  hero->y = kY;
  const double cry_before = PickupWorld::SoundStamp(Sfx::Yeehaw);
  EXPECT_TRUE(w.StepPlays(Sfx::VortexUsed));
  EXPECT_EQ(G().LevelIsComplete, 1);
  EXPECT_NE(PickupWorld::SoundStamp(Sfx::Yeehaw), cry_before);
  EXPECT_EQ(G().CurrentTune, TuneExitOpened);
  EXPECT_TRUE(w.h.Logged(" Level end sequence triggered"));

  // Later touches change nothing (the level rules count LevelIsComplete on).
  w.h.Run(3);
  G().LevelIsComplete = 7;
  EXPECT_FALSE(w.StepPlays(Sfx::VortexUsed));
  EXPECT_EQ(G().LevelIsComplete, 7);
  EXPECT_EQ(exit->FrameCounter, 7);
  EXPECT_NEAR(exit->PulsePi, 7 * 0.03, 1e-12);
}

TEST(ExitVortex, TheSwirlLoopEndsWithTheVortexHoweverTheLevelIsLeft) {
  enum Leave { RoomEnds, VortexRemoved };
  for (Leave leave : {RoomEnds, VortexRemoved}) {
    PickupWorld w(GemsLevel);
    ASSERT_TRUE(rt::Audio().OpenLoopback());
    rt::Audio().SetSoundDir(std::string(VELMORA_DATA_DIR) + "/sound");
    w.Hero(kX)->y = kY;
    auto* exit = rt::W().Create<EXIT_LevelExit>(kX, kY);
    w.h.Run(1);
    const Handle loop = exit->SwirlLoop;
    ASSERT_NE(loop, -1);
    EXPECT_TRUE(rt::Audio().IsPlaying(loop));
    if (leave == RoomEnds) {
      w.h.world().EndAllInstances();  // a level end, a restart or a quit from the pause menu
    } else {
      exit->Destroy();
      w.h.Run(1);
    }
    EXPECT_FALSE(rt::Audio().IsPlaying(loop)) << leave;
    rt::Audio().Close();
  }
}

TEST(MiniMollusk, TakenAnyTimeMarksTheListOfTheSetAndPays) {
  struct Case {
    double football;
    double dead, complete;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{0, 190, 0}, Case{1, 0, 40}}) {
    PickupWorld w(GemsLevel);
    G().OXALUNE_DLC = c.football;
    Player* hero = w.Hero(kX);
    G().PlayerDead = c.dead;  // taken while dead or drifting into the exit
    G().LevelIsComplete = c.complete;
    hero->x = kX;
    hero->y = kY;
    rt::W().Create<Obj_MiniMollusk>(kX, kY);
    EXPECT_TRUE(w.StepPlays(Sfx::Mollusk));
    EXPECT_EQ(w.Count<Obj_MiniMollusk>(), 0);
    EXPECT_EQ(G().SuperBonusTotalizer, 50);
    const size_t level = static_cast<size_t>(pickup_test::kLevel);
    EXPECT_EQ(G().MolluskList[level], c.football == 1 ? 0 : 1);
    EXPECT_EQ(G().OxaList[level], c.football == 1 ? 1 : 0);
    EXPECT_EQ(w.Count<SuperStarburstStar>(), 18);
    EXPECT_EQ(w.Count<EffectGiantMollusk>(), 1);
    w.h.Run(63);
    EXPECT_EQ(w.Count<EffectGiantMollusk>(), 1);
    w.h.Run(1);  // grown from 0.4 to 2 by 0.025 a step
    EXPECT_EQ(w.Count<EffectGiantMollusk>(), 0);
  }
}

TEST(MiniMollusk, FlagsReachTheSavedFilesAndSurviveARestart) {
  PickupWorld w(GemsLevel);
  ReadINIFile();  // a new installation writes its files
  G().OXALUNE_DLC = 0;
  G().LevelToLoad = 7;
  w.Hero(kX)->y = kY;
  rt::W().Create<Obj_MiniMollusk>(kX, kY);
  w.h.Run(1);
  G().OXALUNE_DLC = 1;
  G().LevelToLoad = 3;
  rt::W().Create<Obj_MiniMollusk>(kX, kY);
  w.h.Run(1);
  WriteINIFile();  // the save a completed level makes

  const auto mollusks = rt::IniFile::OpenPath(w.h.save_dir() + "/Mollusks.ini");
  EXPECT_EQ(mollusks.ReadReal("Mollusks", "Level_7", -1), 1);
  EXPECT_EQ(mollusks.ReadReal("Mollusks", "Level_3", -1), 0);
  const auto cups = rt::IniFile::OpenPath(w.h.save_dir() + "/Balls.ini");
  EXPECT_EQ(cups.ReadReal("Cups", "Level_3", -1), 1);

  ResetGameStateForTests();  // the game starts again
  EXPECT_EQ(G().MolluskList[7], 0);
  ReadINIFile();
  EXPECT_EQ(G().MolluskList[7], 1);
  EXPECT_EQ(G().OxaList[3], 1);
  EXPECT_EQ(G().OxaList[7], 0);
}

TEST(MiniMollusk, ALevelOutsideTheListIsNotRememberedAndSaysSo) {
  PickupWorld w(GemsLevel);
  G().OXALUNE_DLC = 1;
  G().LevelToLoad = 80;  // the football list has entries 0-50
  w.Hero(kX)->y = kY;
  rt::W().Create<Obj_MiniMollusk>(kX, kY);
  w.h.Run(1);
  EXPECT_EQ(w.Count<Obj_MiniMollusk>(), 0);
  EXPECT_TRUE(w.h.Logged(
      "Mollusk found on level 80, which has no entry in the mollusk list: not remembered"));
}

TEST(GiantMollusk, TimelineFromTheTouchToItsOwnExit) {
  PickupWorld w(GemsLevel);
  auto* controller = rt::W().Create<GeneralProcessObject>(0, 0);
  Player* hero = w.Hero(3000);
  G().MExitPosX = 1024;
  G().MExitPosY = 256;
  // The level's own exit is already open: the level will have two.
  G().ExitPosX = 64;
  G().ExitPosY = 64;
  rt::W().Create<EXIT_LevelExit>(64, 64);
  auto* giant = rt::W().Create<GIANTENDGAMEMOLLUSK>(G().MExitPosX, G().MExitPosY + 32);
  w.h.Run(30);
  EXPECT_GT(giant->image_xscale, 1);  // breathing

  hero->x = giant->x;
  hero->y = giant->y - 40;
  EXPECT_TRUE(w.StepPlays(Sfx::Mollusk));  // step 0: the touch
  EXPECT_EQ(giant->PlayerHasntTouchedYet, 1);
  EXPECT_EQ(G().SuperBonusTotalizer, 1000);
  hero->x = 3000;  // it pays once, whoever touches it again
  for (int step = 1; step <= 199; ++step) {
    if (step == 5) {
      hero->x = giant->x;
      hero->y = giant->y - 40;
    }
    if (step == 8) hero->x = 3000;
    const bool chime = w.StepPlays(Sfx::Mollusk);
    EXPECT_EQ(chime, step == 189) << step;
    EXPECT_EQ(w.Count<EXIT_LevelExit>(), step == 199 ? 2 : 1) << step;
  }
  EXPECT_EQ(G().SuperBonusTotalizer, 1000);
  EXPECT_EQ(G().ExitPosX, 1024 - 62);
  EXPECT_EQ(G().ExitPosY, 256 - 130);
  EXPECT_EQ(controller->FindExit, 1);
  const auto* second = rt::W().Nth<EXIT_LevelExit>(1);
  EXPECT_EQ(second->x, 1024 - 62);
  EXPECT_EQ(second->y, 256 - 130);
  // The breath ran out after the touch: it rests at 1 across, 1.02 down.
  EXPECT_NEAR(giant->image_xscale, 1, 1e-9);
  EXPECT_NEAR(giant->image_yscale, 1.02, 1e-9);
  w.h.Run(10);
  EXPECT_EQ(w.Count<EXIT_LevelExit>(), 2);  // it opens one exit only
  EXPECT_EQ(w.Count<GIANTENDGAMEMOLLUSK>(), 1);
}
