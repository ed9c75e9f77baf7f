#include <gtest/gtest.h>

#include <algorithm>

#include "game/game.h"
#include "harness/harness.h"
#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "state/global_state.h"

TEST(BootTest, DumpLog) {
  testing_support::Harness h;
  InstallGame(h.world());
  h.world().StartRoom(StartRoomName());
  h.Run(302);
  for (const auto& l : h.Log()) printf("%s\n", l.c_str());
  printf("room %s\n", h.world().CurrentRoomName().c_str());
}
