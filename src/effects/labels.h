#pragma once
// Score labels, bits, booms and debris: the rising score labels, the stars of
// the bonus burst, the flying zombie parts and checkpoint specks, the
// explosion, the boom debris, the lens flare, the debug label and the
// waterfall strip.
//
// Stand-ins until the family lands: the score label, the burst star and the
// debris step as particles (their creators set record fields); the speck and
// the flare keep their own short life. Nothing is drawn.
#include "effects/particles.h"

class FloatyPoints100 : public Particle<FloatyPoints100> {
 public:
  static constexpr const char* kName = "FloatyPoints100";
};

class SuperStarburstStar : public Particle<SuperStarburstStar> {
 public:
  static constexpr const char* kName = "SuperStarburstStar";
};

class DirectionalParticle : public Particle<DirectionalParticle> {
 public:
  static constexpr const char* kName = "DirectionalParticle";
};

// A speck of the checkpoint: rises ever faster and ends at FrameCounter 30.
class FloatyBit : public rt::Kind<FloatyBit> {
 public:
  static constexpr const char* kName = "FloatyBit";
  double RotationSpeed = 0, FrameCounter = 0;
  void Create() override { depth = 20; }
  void Step() override {
    speed_ -= 0.2;
    y += speed_;
    image_angle += RotationSpeed;
    if (++FrameCounter >= 30) Destroy();
  }
  void Draw() override {}

 private:
  double speed_ = 0;
};

// Draws a flare (when enhanced graphics are on) and ends in the same draw.
class LensFlare : public rt::Kind<LensFlare> {
 public:
  static constexpr const char* kName = "LensFlare";
  void Draw() override { Destroy(); }
};
