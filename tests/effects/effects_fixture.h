#pragma once
// What the effects tests share: reading any effect's fields by name, the
// steps an effect lives, and the effects made by one call.
#include <cmath>
#include <string_view>
#include <vector>

#include "effects/labels.h"
#include "effects/particles.h"
#include "effects/timed_effects.h"
#include "harness/harness.h"
#include "runtime/audio/audio.h"
#include "runtime/core/world.h"

namespace fx_test {

// A field of an effect by its game name; NaN for a field the kind lacks.
inline double Field(const rt::Instance& i, std::string_view f) {
  if (f == "x") return i.x;
  if (f == "y") return i.y;
  if (f == "alpha") return i.image_alpha;
  if (f == "xscale") return i.image_xscale;
  if (f == "yscale") return i.image_yscale;
  if (f == "angle") return i.image_angle;
  if (f == "depth") return i.depth;
  if (const auto* p = dynamic_cast<const ParticleRecord*>(&i)) {
    if (f == "XVel") return p->XVel;
    if (f == "Grav") return p->Grav;
    if (f == "RateOfGrav") return p->RateOfGrav;
    if (f == "RotateWithXVel") return p->RotateWithXVel;
    if (f == "Px_Timer") return p->Px_Timer;
    if (f == "Px_FadeAt") return p->Px_FadeAt;
    if (f == "Px_FadeBy") return p->Px_FadeBy;
    if (f == "Px_Type") return p->Px_Type;
    if (f == "Px_ScaleRate") return p->Px_ScaleRate;
  }
  if (const auto* d = dynamic_cast<const DirectionalParticle*>(&i)) {
    if (f == "DirX") return d->DirX;
    if (f == "DirY") return d->DirY;
    if (f == "Life") return d->Life;
    if (f == "Grav") return d->Grav;
    if (f == "Gravity") return d->Gravity;
  }
  if (const auto* s = dynamic_cast<const SuperStarburstStar*>(&i)) {
    if (f == "xvec") return s->xvec;
    if (f == "yvec") return s->yvec;
    if (f == "rot") return s->rot;
  }
  if (const auto* s = dynamic_cast<const Firework*>(&i)) {
    if (f == "XVec") return s->XVec;
    if (f == "YVec") return s->YVec;
  }
  if (const auto* s = dynamic_cast<const PX_PlayerFireballDeath*>(&i)) {
    if (f == "XVel") return s->XVel;
    if (f == "YVel") return s->YVel;
    if (f == "Ang") return s->Ang;
  }
  if (const auto* s = dynamic_cast<const PX_FireBallDeath*>(&i)) {
    if (f == "XVel") return s->XVel;
    if (f == "Grav") return s->Grav;
  }
  return std::nan("");
}

// Every live instance, in creation order.
inline std::vector<rt::Instance*> All(rt::World& w) {
  std::vector<rt::Instance*> out;
  w.ForAll([&](rt::Instance& i) { out.push_back(&i); });
  return out;
}

// Steps until the instance ends; the number of steps it lived (0 when it
// ended before its first step).
inline int Life(testing_support::Harness& h, const rt::Instance* p, int limit = 20000) {
  const rt::InstanceId id = p->id;
  int steps = 0;
  while (h.world().Exists(id) && steps < limit) {
    h.Run(1);
    ++steps;
  }
  return steps;
}

// The sounds started from here on, on the loopback device with the
// synthesised sounds of the data folder.
class Sounds {
 public:
  explicit Sounds(testing_support::Harness& h) {
    rt::Audio().OpenLoopback();
    rt::Audio().SetSoundDir(std::string(VELMORA_DATA_DIR) + "/sound");
    h.clock().Advance(1000000);  // past the spacing gate's start
  }
  ~Sounds() { rt::Audio().Close(); }
  int Playing() const { return rt::Audio().LiveCount(); }
};

}  // namespace fx_test
