#pragma once
// The effect spawners: each takes a room point, makes one effect or a fixed
// fan of them there with their fields set, and returns nothing.

// Single particles, fixed in place while they spin, grow and fade.
void AddStarburstEffect(double x, double y);       // a slow starburst
void AddStarburstEffectQuick(double x, double y);  // a quick one
void AddPuffDust(double x, double y);
void AddPowFlash(double x, double y);
void AddFlash(double x, double y);
// One small sparkle.
void AddTwinkleEffect(double x, double y);

// Fans of particles thrown up and out.
void AddStarshowerEffect(double x, double y);    // four sparks
void AddFloatyPointsBurst(double x, double y);   // nine combo tokens by TouchFloor
void AddSuperBonusBurst(double x, double y);     // nine 2x tokens
void AddSpiralShowerEffect(double x, double y);  // nine spirals and sparks
void AddBlueCoinShower(double x, double y);      // five show coins
void AddRedDripSplash(double x, double y);       // four red drops
void AddWaterSplash(double x, double y);         // a splash sound and six droplets

// Fans of self-timed effects, bonus stars and debris.
void AddPlayerDeathEffect(double x, double y);    // a flash, a star shower, nine fragments
void AddFireworkBurst(double x, double y);        // 18 firework sparks
void AddSuperStarburstBonus(double x, double y);  // 18 bonus stars and a chime
void AddBigBoom(double x, double y);              // 24 debris pieces in a ring
void AddBigBoom2x(double x, double y);            // the same, larger
void AddBigBoomGravity(double x, double y);       // the same, falling

// The flash of the hero's death burst and of its fragments' shattering.
void AddDeathFlash(double x, double y);
// The four fragments of a burst fireball (the fireball enemy makes them where
// it bursts on the hero; a death fragment where it shatters).
void AddFireBallDeath(double x, double y);

class PX_Spark;
// A small spark that slowly sinks and fades out within 30 steps (the exit's
// glitter, the tally's pointer); the caller may set more of its fields.
PX_Spark* AddDriftingSpark(double x, double y);
