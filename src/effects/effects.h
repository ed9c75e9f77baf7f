#pragma once
// Effect spawners and the particle record the short-lived effect kinds share.
// Every spawner takes a room point and returns nothing.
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
  double Px_Type = 0;
  double Px_ScaleRate = 0;
};

void AddPuffDust(double x, double y);
void AddStarshowerEffect(double x, double y);
void AddStarburstEffect(double x, double y);
void AddFlash(double x, double y);
void AddSuperStarburstBonus(double x, double y);
void AddFireworkBurst(double x, double y);
void AddBigBoom(double x, double y);
void AddBigBoomGravity(double x, double y);
void AddBlueCoinShower(double x, double y);
void AddWaterSplash(double x, double y);
void AddPlayerDeathEffect(double x, double y);
void AddTwinkleEffect(double x, double y);
