#include "play/tally.h"

RT_REGISTER_KIND(LEVEL_COMPLETE_MASTER);
