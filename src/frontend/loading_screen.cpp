#include "frontend/loading_screen.h"

#include "frontend/standin_screen.h"
#include "runtime/core/world.h"
#include "state/level_goals.h"
#include "state/room_names.h"

namespace {

constexpr int kLoadingFrames = 20;

}  // namespace

void Obj_Loading::Create() { SetupLevelTypes(); }

void Obj_Loading::Draw() {
  Caption("Loading");
  if (++frames_ == kLoadingFrames) rt::W().GotoRoom(Rooms::MainGame);
}
RT_REGISTER_KIND(Obj_Loading);
