#include "play/messages.h"

#include "levelmap/level_fields.h"
#include "state/global_state.h"

RT_REGISTER_KIND(Message_GetGoing);
RT_REGISTER_KIND(Message_Me);
LEVEL_FIELD(Message_Me, GameMessage);
RT_REGISTER_KIND(QuestionMark);
LEVEL_FIELD(QuestionMark, strn);

namespace {

constexpr double kHintGivesWayAbove = 200;  // steps left of a newer message
constexpr double kMessageSteps = 400;

}  // namespace

void MessageNonPriority(const std::string& line1, const std::string& line2) {
  GlobalState& g = G();
  if (g.MessageTimer >= kHintGivesWayAbove) return;
  g.MessageTimer = kMessageSteps;
  g.MessageString = line1;
  g.MessageString2 = line2;
}
