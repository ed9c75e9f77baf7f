#pragma once
// The particle record and the PX_ particle kinds: sparks, flashes, dust
// puffs, splash droplets, coins and rising arrows. Every particle carries the
// same record; its creator makes it at a point and then sets the fields it
// needs before the first step. The record step moves, spins, scales and fades
// the particle and ends it when its timer runs out. Particles are visual
// only: none collides with anything.
//
// Pictures: the kinds draw nothing yet (their sprites come with the effects'
// own art); the record runs in full.
#include "runtime/core/instance.h"

// Fields the creator of a particle sets right after creating it.
struct ParticleRecord {
  double XVel = 0;
  double Grav = 0;
  double RateOfGrav = 0.4;
  double RotateWithXVel = 0;
  double Px_Timer = 50;
  double Px_FadeAt = 0;
  double Px_FadeBy = 0;
  double Px_Type = 0;  // 0 moving (ballistic), 1 fixed in place and spinning
  double Px_ScaleRate = 0;
};

// The constructor every particle shares: the record's defaults (the fields
// above) and its drawing depth.
void GeneralParticleSetup(rt::Instance& self);
// One step of the record: move (type 0), scale, spin, fade, count down, end.
void GeneralParticleProcess(rt::Instance& self, ParticleRecord& p);

// Base of the particle kinds: the record with the shared constructor and step.
template <typename T>
class Particle : public rt::Kind<T>, public ParticleRecord {
 public:
  void Create() override { GeneralParticleSetup(*this); }
  void Step() override { GeneralParticleProcess(*this, *this); }
  void Draw() override {}
};

#define PARTICLE_KIND(Name)                     \
  class Name : public Particle<Name> {          \
   public:                                      \
    static constexpr const char* kName = #Name; \
  }

PARTICLE_KIND(PX_Spark);
PARTICLE_KIND(PX_PuffDust);
PARTICLE_KIND(PX_Starburst);
PARTICLE_KIND(PX_InstFlash);
PARTICLE_KIND(PX_InstFlashFront);
PARTICLE_KIND(PX_uparrow);
PARTICLE_KIND(PX_BlueCoin);
PARTICLE_KIND(PX_WaterDrip);
PARTICLE_KIND(PX_WaterDrip2);
// A small sparkle that the shaking bridges and the invisible platform make
// without setting a field: it steps as a plain particle.
PARTICLE_KIND(PX_Twinkle);

#undef PARTICLE_KIND
