#include "play/bombs.h"

#include "levelmap/level_fields.h"

RT_REGISTER_KIND(Obj_CherryBomb);
LEVEL_FIELD(Obj_CherryBomb, BombSequenceNumber);
