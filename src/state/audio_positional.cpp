// The ten ambient loops of a level, each as loud as the nearest of its
// sources is near to the player.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "runtime/audio/audio.h"
#include "runtime/core/world.h"
#include "runtime/geom/box.h"
#include "runtime/random.h"
#include "state/audio.h"
#include "state/seam_kinds.h"

namespace {

struct LoopKind {
  Handle GlobalState::*handle;
  int sfx;
  std::array<const rt::SeamKind*, 3> kinds;  // followed object kinds, in order; null ends
  double near, far;
  bool jitter;
  bool restart_when_stopped;
};

// Processed in this order every step.
namespace seam = state_seams;
// clang-format off
constexpr LoopKind kLoops[] = {
    // handle                        sfx                followed kinds                                                        near far  jitter restart
    {&GlobalState::BoulderChannel,   Sfx::BoulderRoll,  {&seam::Enemy_RollingRock, &seam::Enemy_LIttleRollingRock, nullptr},        200, 600, false, false},
    {&GlobalState::BuzzsawChannel,   Sfx::Buzzsaw,      {&seam::Enemy_BigBuzzUD, &seam::Enemy_BigBuzzLR, &seam::Enemy_BigBuzzSaw},     200, 500, false, false},
    {&GlobalState::TrainChannel,     Sfx::Train,        {&seam::MOVING_PLATFORM_Truck, &seam::MOVING_PLATFORM_CableCar, nullptr},   300, 700, false, false},
    {&GlobalState::HornetChannel,    Sfx::Hornet,       {&seam::Enemy_WaspSwarmer, nullptr, nullptr},                            100, 400, true,  false},
    {&GlobalState::WaterChannel,     Sfx::Watery,       {&seam::AudioEmitter_Water, nullptr, nullptr},                           400, 600, true,  false},
    {&GlobalState::LiftChannel,      Sfx::LiftLoop,     {&seam::MOVING_PLATFORM_LiftCog, nullptr, nullptr},                      400, 600, true,  false},
    {&GlobalState::PlasmaChannel,    Sfx::PlasmaBall,   {&seam::Obj_PlasmaBall, nullptr, nullptr},                               300, 750, false, false},
    {&GlobalState::LavaChannel,      Sfx::Lava,         {&seam::LAVA_EMITTER, nullptr, nullptr},                                 200, 500, true,  false},
    {&GlobalState::FlameChannel,     Sfx::Flames,       {&seam::FLAME_EMITTER, nullptr, nullptr},                                200, 500, true,  true},
    {&GlobalState::WaterfallChannel, Sfx::Waterfall,    {&seam::WATERFALL_EMITTER, nullptr, nullptr},                            300, 750, true,  false},
};
// clang-format on
constexpr size_t kLoopCount = std::size(kLoops);

// The gap from the player's box to the box of the instance nearest to the
// player's position, over the loop's kinds; on equal gaps the kind listed
// first wins. Infinite when none exists.
double NearestGap(const rt::Instance& player, const rt::Box& mine, size_t loop) {
  // The followed kinds by id, looked up once a run: the loops run every step.
  static const auto kIds = [] {
    std::array<std::array<rt::KindId, 3>, kLoopCount> ids{};
    for (size_t l = 0; l < kLoopCount; ++l)
      for (size_t k = 0; k < 3; ++k)
        ids[l][k] = kLoops[l].kinds[k] ? rt::ByName(*kLoops[l].kinds[k]).Id() : rt::kNoKind;
    return ids;
  }();
  double best = std::numeric_limits<double>::infinity();
  for (const rt::KindId kind : kIds[loop]) {
    if (kind == rt::kNoKind) continue;
    const rt::Instance* near = rt::W().Nearest(kind, player.x, player.y);
    if (!near) continue;
    const double d = rt::Gap(mine, near->GetBox());
    if (d < best) best = d;
  }
  return best;
}

std::array<Handle, kLoopCount>& OwnedLoops() {
  static std::array<Handle, kLoopCount> owned = [] {
    std::array<Handle, kLoopCount> a{};
    a.fill(-1);
    return a;
  }();
  return owned;
}

}  // namespace

void DropLoopHandle(Handle& handle) {
  if (handle != -1) rt::Audio().Stop(handle);
  handle = -1;
}

void ResetPositionalLoops() {
  for (const LoopKind& loop : kLoops) DropLoopHandle(G().*loop.handle);
}

void ProcessAudioPositional() {
  const rt::Instance* player = rt::W().Self();
  if (!player) {
    player = rt::ByNameOnce<state_seams::Player>().First();
  }
  if (player) {
    ProcessAudioPositional(*player);
  } else if (G().AudioOnOff == 0) {
    ResetPositionalLoops();
    G().CurrentTune = -1;
  }
}

void ProcessAudioPositional(const rt::Instance& player) {
  GlobalState& g = G();
  if (g.AudioOnOff == 0) {
    ResetPositionalLoops();
    g.CurrentTune = -1;
    return;
  }
  const rt::Box mine = player.GetBox();  // once for the ten loops
  for (size_t i = 0; i < kLoopCount; ++i) {
    const LoopKind& loop = kLoops[i];
    const double d = NearestGap(player, mine, i);
    Handle& h = g.*loop.handle;
    // The loop this script started last: if its handle was dropped elsewhere
    // without stopping it (a level load clearing the fields), stop it now
    // rather than leave it playing for ever beside the new one.
    Handle& owned = OwnedLoops()[i];
    if (owned != h && owned != -1) rt::Audio().Stop(owned);
    if (h == -1 || (loop.restart_when_stopped && !rt::Audio().IsPlaying(h))) h = PlaySFX(loop.sfx);
    owned = h;
    if (d > loop.far) {
      rt::Audio().SetGain(h, 0);
      continue;
    }
    rt::Audio().SetGain(h, 1 - std::max(0.0, d - loop.near) / (loop.far - loop.near));
    if (loop.jitter) rt::Audio().SetPitch(h, 1 - rt::random(100) / 500);
  }
}
