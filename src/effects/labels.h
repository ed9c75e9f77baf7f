#pragma once
// Score labels, bits, booms and debris: the rising score labels, the stars of
// the bonus burst, the flying body parts of burst enemies and the checkpoint
// specks, the explosion, the boom debris, the lens flare, a debugging label
// and the waterfall strip. Visual only: the labels add no points.
#include <string>

#include "effects/particles.h"
#include "runtime/core/instance.h"

// A label that rises ever faster, shows a four-frame picture and ends with a
// quick starburst and a dust puff.
template <typename T>
class FloatyLabel : public rt::Kind<T> {
 public:
  void Create() override;
  void Step() override;
  void Draw() override;
  double FloatyTimer = T::kLife;
  double Grav = 0;  // vertical speed
  double RateOfChange = -0.05;
};

// 100 points over a stomped walker, a hit target or a collected gem.
class FloatyPoints100 : public FloatyLabel<FloatyPoints100> {
 public:
  static constexpr const char* kName = "FloatyPoints100";
  static constexpr double kLife = 70;
  static constexpr double kRise = 1;  // of its speed moved each step
  static constexpr bool kGrowsAndFades = false;
  static rt::SpriteId Picture();
};

// The combo label of a chained stomp: it chimes when made, rises twice as
// fast, grows and fades out.
class FloatyBonus : public FloatyLabel<FloatyBonus> {
 public:
  static constexpr const char* kName = "FloatyBonus";
  static constexpr double kLife = 140;
  static constexpr double kRise = 2;
  static constexpr bool kGrowsAndFades = true;
  static rt::SpriteId Picture();
  void Create() override;
};

// One star of the bonus burst: it flies straight out, shrinking and fading.
class SuperStarburstStar : public rt::Kind<SuperStarburstStar> {
 public:
  static constexpr const char* kName = "SuperStarburstStar";
  void Create() override;
  void Step() override;
  void Draw() override;
  double xvec = 0, yvec = 0;  // speed
  double rot = 0;             // drawing angle in degrees
  double Lifetime = 75;
};

// A flying body part of a burst zombie, plant or spider, leaving a trail of
// blood drops; its creator gives it its picture.
class ZombieBit : public rt::Kind<ZombieBit> {
 public:
  static constexpr const char* kName = "ZombieBit";
  void Create() override;
  void Step() override;
  void Draw() override;
  double Grav = 0;
  double XVec = 0;
  double RotationSpeed = 0;  // degrees per step
  double FrameCounter = 0;
  double BloodCol = 255;  // red; green (32768) for plants
};

// A speck rising over the active checkpoint, darkening what lies behind it.
class FloatyBit : public rt::Kind<FloatyBit> {
 public:
  static constexpr const char* kName = "FloatyBit";
  void Create() override;
  void Step() override;
  void Draw() override;
  double Grav = 0;
  double XVec = 0;
  double RotationSpeed = 0;
  double FrameCounter = 0;  // a negative start lengthens its life
};

// An explosion where an enemy bursts: twelve frames over 48 steps.
class Boom : public rt::Kind<Boom> {
 public:
  static constexpr const char* kName = "Boom";
  void Create() override;
  void Step() override;
  void Draw() override;
  double FrameCounter = 0;
};

// A piece of boom debris: it flies on its direction, bounces off solid and
// platform cells along its main axis, may fall, and fades at the end.
class DirectionalParticle : public rt::Kind<DirectionalParticle> {
 public:
  static constexpr const char* kName = "DirectionalParticle";
  void Create() override;
  void Step() override;
  void Draw() override;
  double DirX = 0, DirY = 0;  // speed
  double Life = 10;
  double Grav = 0;     // added to Gravity each step
  double Gravity = 0;  // extra vertical speed, at most 8
};

// An outlined text label for debugging; '#' starts a new line.
class PX_DEBUG : public rt::Kind<PX_DEBUG> {
 public:
  static constexpr const char* kName = "PX_DEBUG";
  void Step() override;
  void Draw() override;
  double Timer = 0;
  std::string DebugText = "PX_";
};

// A lens flare around a light point, drawn in its first Draw (with enhanced
// graphics on) and gone after it.
class LensFlare : public rt::Kind<LensFlare> {
 public:
  static constexpr const char* kName = "LensFlare";
  void Draw() override;
  double ColourBlend = 16777215;  // the tint of its parts
};

// The waterfall strip: it ends in its own constructor.
class Waterfall : public rt::Kind<Waterfall> {
 public:
  static constexpr const char* kName = "Waterfall";
  void Create() override { Destroy(); }
};
