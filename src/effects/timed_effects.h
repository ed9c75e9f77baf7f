#pragma once
// Self-timed effects: spirals, the flying picture, bubbles, the rising stars
// of the old front end, the fireball and death fragments, fireworks and
// rockets, the pinata halves, poofs, blood drops and drifting stars. Each
// keeps its own counter, moves, turns and fades by its own rule and ends by
// itself. Their creators set the fields named below right after creating
// them; an unset field keeps the constructor's default.
#include "effects/particles.h"
#include "runtime/core/instance.h"

// A spiral that marks where something reappears: it fades in and grows for
// 49 steps, holds one, then shrinks and fades out (129 steps in all).
template <typename T>
class Spiral : public rt::Kind<T> {
 public:
  void Create() override;
  void Step() override;
  void Draw() override;
  double FrameTimer = 0;
};

class PX_SpiralLarge : public Spiral<PX_SpiralLarge> {
 public:
  static constexpr const char* kName = "PX_SpiralLarge";
  static constexpr double kScaleStep = 0.0125;
};

class PX_SpiralSmall : public Spiral<PX_SpiralSmall> {
 public:
  static constexpr const char* kName = "PX_SpiralSmall";
  static constexpr double kScaleStep = 0.00625;
};

// A drifting star that fades over its last 50 steps (101 in all).
class Obj_ExitStar : public rt::Kind<Obj_ExitStar> {
 public:
  static constexpr const char* kName = "Obj_ExitStar";
  void Create() override;
  void Step() override;
  void Draw() override;
  double x_delt = 0, y_delt = 0;  // drift per step
  double FrameCounter = 100;
};

// Flies a picture in screen space from (StartX, StartY) to (TargetX,
// TargetY) over 50 steps, turning and leaving a trail of sparkles; the
// positions are measured from view 0's corner, so the flight follows the
// camera.
class ZapTo : public rt::Kind<ZapTo> {
 public:
  static constexpr const char* kName = "ZapTo";
  void Create() override;
  void Step() override;
  void Draw() override;
  double lerpval = 0;
  double StartX = 400, StartY = 400;
  double TargetX = 0, TargetY = 0;
  double ZapSprite = 0;  // the sprite id to fly; set to the default picture at creation
  double RealScale = 2;
};

// A breath bubble of the hero under water: it rises ever faster and ends at
// the water's surface or after 100 steps; one made outside the view ends at
// once.
class PX_Bubble : public rt::Kind<PX_Bubble> {
 public:
  static constexpr const char* kName = "PX_Bubble";
  void Create() override;
  void Step() override;
  void Draw() override;
  double Grav = 0;  // vertical speed
  double FrameCounter = 100;
};

// A rising glow of the old paged front end, wobbling sideways; bigger stars
// rise faster, larger and brighter.
class FrontEndStar : public rt::Kind<FrontEndStar> {
 public:
  static constexpr const char* kName = "FrontEndStar";
  void Create() override;
  void Step() override;
  void Draw() override;
  double MoveSpeed = -5;
  double StarSize = 1;  // 1 + a random part, drawn at creation
};

// A fragment of a burst fireball: thrown up, it falls and turns for 50
// steps, fading over the last 20.
class PX_FireBallDeath : public rt::Kind<PX_FireBallDeath> {
 public:
  static constexpr const char* kName = "PX_FireBallDeath";
  void Create() override;
  void Step() override;
  void Draw() override;
  double FrameCounter = 50;
  double XVel = 0;
  double Grav = -3;
};

// A fragment of the hero's death burst: it flies and falls, its heading
// swinging toward where it goes, and shatters into a flash and four fireball
// fragments where it meets a solid or platform cell (or ends after 60 steps).
class PX_PlayerFireballDeath : public rt::Kind<PX_PlayerFireballDeath> {
 public:
  static constexpr const char* kName = "PX_PlayerFireballDeath";
  void Create() override;
  void Step() override;
  void Draw() override;
  double FrameCounter = 60;
  double XVel = 0, YVel = 0;
  double Ang = 0;  // heading in degrees
};

// A spark of a firework burst, trailing two beads at its last two
// positions; it lives 51 steps, fading.
class Firework : public rt::Kind<Firework> {
 public:
  static constexpr const char* kName = "Firework";
  void Create() override;
  void Step() override;
  void Draw() override;
  double XVec = 0, YVec = 1;
  double Grav = 0;
  double TimeAlive = 50;
  double LastX = 0, LastY = 0, LastX2 = 0, LastY2 = 0;  // one and two steps ago
};

// A rocket of the end-of-game show: it climbs, slowing, and bursts into a
// firework at the top of its climb.
class Rocket : public rt::Kind<Rocket> {
 public:
  static constexpr const char* kName = "Rocket";
  void Create() override;
  void Step() override;
  void Draw() override;
  double Grav = -8;  // vertical speed
  double XVec = 0;
  double LastX = 0, LastY = 0, LastX2 = 0, LastY2 = 0;
};

// One half of a burst pinata, falling and turning until it is far below the
// level.
class Pinata_bit : public rt::Kind<Pinata_bit> {
 public:
  static constexpr const char* kName = "Pinata_bit";
  void Create() override;
  void Step() override;
  void Draw() override;
  double Type = 0;  // 0 the left half, 1 the right half
  double XVel = 0;
  double Grav = 0;
  double AngRot = 0;  // drawing angle
};

// A puff of orange smoke: six frames over 24 steps; a negative start counter
// delays it (nothing is drawn meanwhile).
class Particle_Poof : public rt::Kind<Particle_Poof> {
 public:
  static constexpr const char* kName = "Particle_Poof";
  void Create() override;
  void Step() override;
  void Draw() override;
  double FrameCounter = 0;  // age in steps
};

// A drop of blood that flies, drops off ceilings and sticks where it lands,
// flat, for 50 steps more than the life it had left.
class Particle_BloodDrop : public rt::Kind<Particle_BloodDrop> {
 public:
  static constexpr const char* kName = "Particle_BloodDrop";
  void Create() override;
  void Step() override;
  void Draw() override;
  double XVel = 0, YVel = 0;
  double Grav = -4;
  double Lifetime = 40;
  double Move = 1;        // 1 flying, 0 stuck
  double BloodCol = 255;  // the tint; green (32768) for plants and blobs
};
