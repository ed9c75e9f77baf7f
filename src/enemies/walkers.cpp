#include "enemies/walkers.h"

#include "levelmap/level_fields.h"

RT_REGISTER_KIND(Enemy_Mouse);
LEVEL_FIELD(Enemy_Mouse, Direction);
LEVEL_FIELD(Enemy_Mouse, WalkSpeed);
LEVEL_FIELD(Enemy_Mouse, TargetSpeed);
LEVEL_FIELD(Enemy_Mouse, StartDirection);
LEVEL_FIELD(Enemy_Mouse, StartWalkSpeed);
LEVEL_FIELD(Enemy_Mouse, StartTargetSpeed);
LEVEL_FIELD(Enemy_Mouse, Start_XScale);
RT_REGISTER_KIND(Enemy_GreenSnake);
LEVEL_FIELD(Enemy_GreenSnake, Direction);
LEVEL_FIELD(Enemy_GreenSnake, WalkSpeed);
LEVEL_FIELD(Enemy_GreenSnake, TargetSpeed);
LEVEL_FIELD(Enemy_GreenSnake, StartDirection);
LEVEL_FIELD(Enemy_GreenSnake, StartWalkSpeed);
LEVEL_FIELD(Enemy_GreenSnake, StartTargetSpeed);
LEVEL_FIELD(Enemy_GreenSnake, Start_XScale);
RT_REGISTER_KIND(Enemy_Walker);
LEVEL_FIELD(Enemy_Walker, Direction);
LEVEL_FIELD(Enemy_Walker, WalkSpeed);
LEVEL_FIELD(Enemy_Walker, TargetSpeed);
LEVEL_FIELD(Enemy_Walker, StartDirection);
LEVEL_FIELD(Enemy_Walker, StartWalkSpeed);
LEVEL_FIELD(Enemy_Walker, StartTargetSpeed);
LEVEL_FIELD(Enemy_Walker, Start_XScale);
RT_REGISTER_KIND(Enemy_Zombint);
LEVEL_FIELD(Enemy_Zombint, Direction);
LEVEL_FIELD(Enemy_Zombint, WalkSpeed);
LEVEL_FIELD(Enemy_Zombint, TargetSpeed);
LEVEL_FIELD(Enemy_Zombint, StartDirection);
LEVEL_FIELD(Enemy_Zombint, StartWalkSpeed);
LEVEL_FIELD(Enemy_Zombint, StartTargetSpeed);
LEVEL_FIELD(Enemy_Zombint, Start_XScale);
RT_REGISTER_KIND(Enemy_ZombGnome);
LEVEL_FIELD(Enemy_ZombGnome, Direction);
LEVEL_FIELD(Enemy_ZombGnome, WalkSpeed);
LEVEL_FIELD(Enemy_ZombGnome, TargetSpeed);
LEVEL_FIELD(Enemy_ZombGnome, StartDirection);
LEVEL_FIELD(Enemy_ZombGnome, StartWalkSpeed);
LEVEL_FIELD(Enemy_ZombGnome, StartTargetSpeed);
LEVEL_FIELD(Enemy_ZombGnome, Start_XScale);
