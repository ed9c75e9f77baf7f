#include "play/football.h"

RT_REGISTER_KIND(Obj_Football);
