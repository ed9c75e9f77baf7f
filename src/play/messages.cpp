#include "play/messages.h"

#include "levelmap/level_fields.h"

RT_REGISTER_KIND(Message_GetGoing);
RT_REGISTER_KIND(Message_Me);
LEVEL_FIELD(Message_Me, GameMessage);
RT_REGISTER_KIND(QuestionMark);
LEVEL_FIELD(QuestionMark, strn);
