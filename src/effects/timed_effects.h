#pragma once
// Self-timed effects: spirals, the flying picture, bubbles, the fireball
// deaths, fireworks and rockets, the pinata halves, poofs and blood drops.
// Each keeps its own counter and ends by itself.
//
// Stand-ins until the family lands: the spiral, bubble, fireball death and
// firework step as particles (their creators set record fields), and the rest
// keep the fields their creators set and end on their own timers. Nothing is
// drawn.
#include <algorithm>

#include "effects/particles.h"

class PX_SpiralLarge : public Particle<PX_SpiralLarge> {
 public:
  static constexpr const char* kName = "PX_SpiralLarge";
};

class PX_Bubble : public Particle<PX_Bubble> {
 public:
  static constexpr const char* kName = "PX_Bubble";
};

class PX_PlayerFireballDeath : public Particle<PX_PlayerFireballDeath> {
 public:
  static constexpr const char* kName = "PX_PlayerFireballDeath";
};

class Firework : public Particle<Firework> {
 public:
  static constexpr const char* kName = "Firework";
};

// Flies an image in screen space from its start to its target over 50 steps.
class ZapTo : public rt::Kind<ZapTo> {
 public:
  static constexpr const char* kName = "ZapTo";
  double ZapSprite = 0, StartX = 0, StartY = 0, TargetX = 0, TargetY = 0, RealScale = 1;
  void Step() override {
    image_angle += 10;
    if (++steps_ >= 50) Destroy();
  }
  void Draw() override {}

 private:
  int steps_ = 0;
};

// A falling half of a broken pinata.
class Pinata_bit : public rt::Kind<Pinata_bit> {
 public:
  static constexpr const char* kName = "Pinata_bit";
  double Type = 0, AngRot = 0, Grav = 0, XVel = 0;
  void Step() override {
    y += Grav;
    x += XVel;
    AngRot -= XVel / 6;
    Grav = std::min(13.0, Grav + 0.4);
    if (y > 8192) Destroy();
  }
  void Draw() override {}
};
