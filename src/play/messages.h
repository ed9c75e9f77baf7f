#pragma once
// The in-level messages: the message requests, the banner and hint kinds and
// the marker that the level load places for a code outside its tables.
//
// Stand-ins until the family lands: the start message removes itself at once
// (no banner shows), the hint sign keeps its message number, and the marker
// shows its text.
#include <string>

#include "levelmap/standin_marker.h"

class Message_GetGoing : public rt::Kind<Message_GetGoing> {
 public:
  static constexpr const char* kName = "Message_GetGoing";
  void Create() override { Destroy(); }
};

STANDIN_KIND_FIELD(Message_Me, kSignMarker, GameMessage, 0);

class QuestionMark : public StandInKind<QuestionMark, 0xFF00FF> {
 public:
  static constexpr const char* kName = "QuestionMark";
  std::string strn;
  void Draw() override { DrawStandInMarker(*this, strn, 0xFF00FF); }
};
