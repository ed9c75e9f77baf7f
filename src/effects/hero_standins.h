#pragma once
// Effect spawners the hero calls: a room point in, effect instances out.
void AddPuffDust(double x, double y);
void AddTwinkleEffect(double x, double y);
void AddWaterSplash(double x, double y);
void AddPlayerDeathEffect(double x, double y);
