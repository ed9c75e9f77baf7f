// The effect spawners. Each makes its kinds with their fields set at once.
#include "effects/spawners.h"

#include "effects/labels.h"
#include "effects/particles.h"
#include "effects/timed_effects.h"
#include "runtime/core/world.h"
#include "runtime/random.h"
#include "state/audio.h"
#include "state/device_math.h"
#include "state/global_state.h"

namespace {

template <typename T>
T* Make(double x, double y) {
  return rt::W().Create<T>(x, y);
}

void Shower(double x, double y) {
  struct Piece {
    double xv, gv, life, life_rand, scale, fade_at, fade_by, spin;
  };
  constexpr Piece kPieces[4] = {{-2.5, -7, 60, 10, 0.75, 25, 0.04, 3},
                                {-3.1, -10, 80, 20, 0.4, 50, 0.02, 3},
                                {3.1, -10, 80, 20, 0.4, 50, 0.02, 3},
                                {2.5, -7, 60, 10, 0.75, 25, 0.04, 8}};
  for (const Piece& p : kPieces) {
    auto* s = Make<PX_Spark>(x, y);
    s->XVel = p.xv;
    s->Grav = p.gv;
    s->Px_Timer = p.life + rt::random(p.life_rand);
    s->image_xscale = s->image_yscale = p.scale;
    s->Px_FadeAt = p.fade_at;
    s->Px_FadeBy = p.fade_by;
    s->RateOfGrav = 0.4;
    s->RotateWithXVel = p.spin;
  }
}

template <typename T>
void Boom(double x, double y, bool gravity) {
  for (int k = 0; k < 24; ++k) {
    auto* p = Make<T>(x, y);
    RotateAroundPoint(0, 5, DegreesToRadians(15 * k));
    p->XVel = G().RotatedX + rt::random(4);
    p->Grav = G().RotatedY + rt::random(4);
    p->RateOfGrav = gravity ? 0.4 : 0;
    p->Px_Timer = 50 + rt::random(25);
    p->Px_FadeAt = 20;
    p->Px_FadeBy = 0.05;
  }
}

}  // namespace

void AddPuffDust(double x, double y) {
  auto* p = Make<PX_PuffDust>(x, y);
  p->Px_Type = 1;
  p->Px_Timer = 25;
  p->RotateWithXVel = rt::random_range(-4, 3);
  p->image_xscale = p->image_yscale = 2 - rt::random(10) / 20;
  p->Px_ScaleRate = 0.01;
  p->image_alpha = 0.7;
  p->Px_FadeAt = 10;
  p->Px_FadeBy = 0.1;
}

void AddStarshowerEffect(double x, double y) { Shower(x, y); }

void AddStarburstEffect(double x, double y) {
  auto* p = Make<PX_Starburst>(x, y);
  p->Px_Type = 1;
  p->RotateWithXVel = 4;
  p->Px_Timer = 100;
  p->image_xscale = p->image_yscale = 0.2;
  p->Px_ScaleRate = 0.009;
  p->Px_FadeAt = 70;
  p->Px_FadeBy = 1.0 / 70;
}

void AddFlash(double x, double y) {
  auto* p = Make<PX_InstFlash>(x, y);
  p->Px_Type = 1;
  p->Px_Timer = 10;
  p->RotateWithXVel = rt::random(7) - 4;
  p->image_xscale = p->image_yscale = 0.7;
  p->Px_ScaleRate = 0.04;
  p->image_alpha = 0.7;
  p->Px_FadeAt = 5;
  p->Px_FadeBy = 0.2;
}

void AddSuperStarburstBonus(double x, double y) {
  for (int k = 0; k < 18; ++k) {
    auto* s = Make<SuperStarburstStar>(x, y + 10);
    RotateAroundPoint(0, 10, DegreesToRadians(20 * k));
    s->XVel = G().RotatedX;
    s->Grav = G().RotatedY;
    s->RateOfGrav = 0;
    s->Px_Timer = 75;
  }
  PlaySFX(Sfx::BonusBing);
}

void AddFireworkBurst(double x, double y) {
  for (int k = 0; k < 18; ++k) {
    auto* s = Make<Firework>(x, y + 15);
    RotateAroundPoint(0, 15, DegreesToRadians(20 * k));
    s->XVel = G().RotatedX * (0.5 + rt::random(100) / 200) / 2;
    s->Grav = G().RotatedY * (0.5 + rt::random(100) / 200) / 2;
    s->RateOfGrav = 0.15;
    s->Px_Timer = 50;
  }
}

void AddBigBoom(double x, double y) { Boom<DirectionalParticle>(x, y, false); }
void AddBigBoomGravity(double x, double y) { Boom<DirectionalParticle>(x, y, true); }

void AddBlueCoinShower(double x, double y) {
  constexpr double kXV[5] = {-2.5, -1.5, 0, 1.5, 2.5};
  constexpr double kGV[5] = {-7, -9, -10, -9, -7};
  for (int k = 0; k < 5; ++k) {
    auto* c = Make<PX_BlueCoin>(x, y);
    c->XVel = kXV[k];
    c->Grav = kGV[k];
    c->RateOfGrav = 0.4;
    c->RotateWithXVel = 0.2;
    c->image_xscale = c->image_yscale = 1.25;
    c->Px_Timer = 100 + rt::random(10);
    c->Px_FadeAt = 25;
    c->Px_FadeBy = 0.04;
  }
}

void AddWaterSplash(double x, double y) {
  struct Drop {
    double dx, dy, xv, gv, life, fade_at, fade_by;
    bool small;
  };
  constexpr Drop kDrops[6] = {
      {0, 24, -3, -4, 45, 20, 0.05, false},    {0, 24, -1.5, -5, 45, 20, 0.05, false},
      {0, 24, 1.5, -4.5, 45, 20, 0.05, false}, {0, 24, 3, -4, 45, 20, 0.05, false},
      {-24, 0, -0.3, -2, 20, 10, 0.1, true},   {24, 0, 0.3, -2, 10, 20, 0.1, true}};
  for (const Drop& d : kDrops) {
    ParticleRecord* p = nullptr;
    rt::Instance* inst = nullptr;
    if (d.small) {
      auto* w = Make<PX_WaterDrip2>(x + d.dx, y + d.dy);
      p = w;
      inst = w;
    } else {
      auto* w = Make<PX_WaterDrip>(x + d.dx, y + d.dy);
      p = w;
      inst = w;
    }
    p->XVel = d.xv;
    p->Grav = d.gv;
    p->Px_Timer = d.life;
    p->Px_FadeAt = d.fade_at;
    p->Px_FadeBy = d.fade_by;
    p->RateOfGrav = 0.2;
    p->RotateWithXVel = 2;
    inst->image_angle = 180;
  }
}

void AddPlayerDeathEffect(double x, double y) {
  auto* f = Make<PX_InstFlashFront>(x, y);
  f->Px_Type = 1;
  f->Px_Timer = 10;
  f->image_xscale = f->image_yscale = 0.5;
  f->Px_ScaleRate = 0.04;
  f->image_alpha = 0.7;
  f->Px_FadeAt = 5;
  f->Px_FadeBy = 0.2;
  Shower(x, y);
  constexpr double kPieces[9][3] = {{2, -8, 0},   {-2, -8, 0},  {0, -11, 0},
                                    {-6, 0, 90},  {6, 0, 270},  {3, -5, -30},
                                    {5, -3, -60}, {-3, -5, 30}, {-5, -3, 60}};
  for (const auto& k : kPieces) {
    auto* p = Make<PX_PlayerFireballDeath>(x, y);
    p->XVel = k[0];
    p->Grav = k[1];
    p->image_angle = k[2];
  }
}

void AddTwinkleEffect(double x, double y) {
  auto* t = Make<PX_Twinkle>(x, y);
  t->Px_Type = 1;
  t->Px_Timer = 20;
  t->Px_FadeAt = 10;
  t->Px_FadeBy = 0.1;
}

PX_Spark* AddDriftingSpark(double x, double y) {
  auto* s = Make<PX_Spark>(x, y);
  s->XVel = 0;
  s->Grav = 0;
  s->Px_Timer = 30 - rt::random(15);
  s->RotateWithXVel = 0;
  s->RateOfGrav = 0.1;
  s->Px_FadeAt = 25;
  s->Px_FadeBy = 0.04;
  s->image_alpha = 0.5;
  s->image_xscale = 0.25 + rt::random(10) / 40;
  s->image_yscale = 0.25 + rt::random(10) / 40;
  return s;
}
