#pragma once
// The effect spawners: each takes a room point, makes one effect or a fixed
// fan of them there with their fields set, and returns nothing.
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

class PX_Spark;
// A small spark that slowly sinks and fades out within 30 steps (the exit's
// glitter, the tally's pointer); the caller may set more of its fields.
PX_Spark* AddDriftingSpark(double x, double y);
