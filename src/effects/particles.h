#pragma once
// The particle record and the PX_ particle kinds: sparks, flashes, dust
// puffs, splash droplets, coins, combo tokens and rising arrows. Every
// particle carries the same record; its creator makes it at a point and then
// sets the fields it needs before the first step. The record step moves,
// spins, scales and fades the particle and ends it when its timer runs out. A
// kind adds its picture, its blend mode and, for some, a frame rule or a
// bounce on the level's cells. Particles are visual only: none collides with
// anything.
//
// Also here: the drawing helpers every effect kind uses, and PX_Twinkle, the
// small sparkle that lives outside the record.
#include "runtime/core/instance.h"
#include "runtime/video/renderer.h"

// Draws one picture of an effect: the frame's whole part, alpha held to
// 0..1, in the given blend mode (put back to normal after the draw).
void DrawEffect(rt::SpriteId sprite, double frame, double x, double y, double xscale, double yscale,
                double angle, rt::Colour colour, double alpha,
                rt::BlendMode mode = rt::BlendMode::Normal);
// The instance's own picture with its frame, position, scale, angle, tint
// and alpha.
void DrawEffectSelf(const rt::Instance& self, rt::BlendMode mode = rt::BlendMode::Normal);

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

// The constructor every particle shares: the record's defaults, full alpha,
// scale 1, angle 0 and the effects' drawing depth.
void GeneralParticleSetup(rt::Instance& self, ParticleRecord& p);
// One step of the record: move (type 0), scale, spin, fade, count down, end.
void GeneralParticleProcess(rt::Instance& self, ParticleRecord& p);

// Base of the particle kinds: the record with the shared constructor and
// step; the kind names its picture (T::Picture()) and blend mode (T::kBlend).
template <typename T>
class Particle : public rt::Kind<T>, public ParticleRecord {
 public:
  void Create() override {
    GeneralParticleSetup(*this, *this);
    this->sprite_index = T::Picture();
  }
  void Step() override { GeneralParticleProcess(*this, *this); }
  void Draw() override { DrawEffectSelf(*this, T::kBlend); }
};

// Coins and combo tokens: after the record step an eight-frame turn that
// follows the timer, then a bounce on solid and platform cells.
template <typename T>
class BouncingParticle : public Particle<T> {
 public:
  void Step() override;
};
void CoinTurnAndBounce(rt::Instance& self, ParticleRecord& p, bool upright);
template <typename T>
void BouncingParticle<T>::Step() {
  GeneralParticleProcess(*this, *this);
  if (!this->Destroyed()) CoinTurnAndBounce(*this, *this, T::kUpright);
}

class PX_Spark : public Particle<PX_Spark> {
 public:
  static constexpr const char* kName = "PX_Spark";
  static constexpr rt::BlendMode kBlend = rt::BlendMode::Additive;
  static rt::SpriteId Picture();
};

// A rising arrow over a light-shaft spring: always drawn pointing up.
class PX_uparrow : public Particle<PX_uparrow> {
 public:
  static constexpr const char* kName = "PX_uparrow";
  static constexpr rt::BlendMode kBlend = rt::BlendMode::Additive;
  static rt::SpriteId Picture();
  void Draw() override;
};

// An explosion cloud with its own step: nine frames over a timer of 100,
// at half alpha.
class PX_Explode : public Particle<PX_Explode> {
 public:
  static constexpr const char* kName = "PX_Explode";
  static constexpr rt::BlendMode kBlend = rt::BlendMode::Normal;
  static rt::SpriteId Picture();
  void Step() override;
};

class PX_MiniSpiral : public Particle<PX_MiniSpiral> {
 public:
  static constexpr const char* kName = "PX_MiniSpiral";
  static constexpr rt::BlendMode kBlend = rt::BlendMode::Additive;
  static rt::SpriteId Picture();
};

// A red splash drop: a small splatter, always upright.
class PX_RedDrip : public Particle<PX_RedDrip> {
 public:
  static constexpr const char* kName = "PX_RedDrip";
  static constexpr rt::BlendMode kBlend = rt::BlendMode::Additive;
  static rt::SpriteId Picture();
  void Draw() override;
};

// Water splash droplets: the big ones turn with the record, the small side
// ones the other way.
class PX_WaterDrip : public Particle<PX_WaterDrip> {
 public:
  static constexpr const char* kName = "PX_WaterDrip";
  static constexpr rt::BlendMode kBlend = rt::BlendMode::Additive;
  static rt::SpriteId Picture();
  void Draw() override;
};

class PX_WaterDrip2 : public Particle<PX_WaterDrip2> {
 public:
  static constexpr const char* kName = "PX_WaterDrip2";
  static constexpr rt::BlendMode kBlend = rt::BlendMode::Additive;
  static rt::SpriteId Picture();
  void Draw() override;
};

// A show coin of the chest's shower: it spins with the record.
class PX_BlueCoin : public BouncingParticle<PX_BlueCoin> {
 public:
  static constexpr const char* kName = "PX_BlueCoin";
  static constexpr rt::BlendMode kBlend = rt::BlendMode::Normal;
  static constexpr bool kUpright = false;
  static rt::SpriteId Picture();
};

// Combo tokens of a stomp chain: they stay upright.
class PX_2x : public BouncingParticle<PX_2x> {
 public:
  static constexpr const char* kName = "PX_2x";
  static constexpr rt::BlendMode kBlend = rt::BlendMode::Normal;
  static constexpr bool kUpright = true;
  static rt::SpriteId Picture();
};

class PX_3x : public BouncingParticle<PX_3x> {
 public:
  static constexpr const char* kName = "PX_3x";
  static constexpr rt::BlendMode kBlend = rt::BlendMode::Normal;
  static constexpr bool kUpright = true;
  static rt::SpriteId Picture();
};

// The 4x token also awards the five-stomp achievement when it is made.
class PX_4x : public BouncingParticle<PX_4x> {
 public:
  static constexpr const char* kName = "PX_4x";
  static constexpr rt::BlendMode kBlend = rt::BlendMode::Normal;
  static constexpr bool kUpright = true;
  static rt::SpriteId Picture();
  void Create() override;
};

// A dust puff: five frames over its first 15 steps, then the last one.
class PX_PuffDust : public Particle<PX_PuffDust> {
 public:
  static constexpr const char* kName = "PX_PuffDust";
  static constexpr rt::BlendMode kBlend = rt::BlendMode::Additive;
  static rt::SpriteId Picture();
  void Step() override;
};

// A comic flash with a word over it that grows and tilts as the flash
// fades; the word is picked when the flash is made.
class PX_PowFlash : public Particle<PX_PowFlash> {
 public:
  static constexpr const char* kName = "PX_PowFlash";
  static constexpr rt::BlendMode kBlend = rt::BlendMode::Normal;
  static rt::SpriteId Picture();
  void Create() override;
  void Draw() override;
  rt::SpriteId Word = rt::kNoSprite;
};

// The two flashes behave alike; they differ only in who makes them.
class PX_InstFlash : public Particle<PX_InstFlash> {
 public:
  static constexpr const char* kName = "PX_InstFlash";
  static constexpr rt::BlendMode kBlend = rt::BlendMode::Normal;
  static rt::SpriteId Picture();
};

class PX_InstFlashFront : public Particle<PX_InstFlashFront> {
 public:
  static constexpr const char* kName = "PX_InstFlashFront";
  static constexpr rt::BlendMode kBlend = rt::BlendMode::Normal;
  static rt::SpriteId Picture();
};

class PX_Starburst : public Particle<PX_Starburst> {
 public:
  static constexpr const char* kName = "PX_Starburst";
  static constexpr rt::BlendMode kBlend = rt::BlendMode::Additive;
  static rt::SpriteId Picture();
};

// A small sparkle made at a point with no field set: it flares up and
// fades while it drifts upward, and ends by itself after a short time.
class PX_Twinkle : public rt::Kind<PX_Twinkle> {
 public:
  static constexpr const char* kName = "PX_Twinkle";
  void Create() override;
  void Step() override;
  void Draw() override;
  double FrameCounter = 0;
};
