#pragma once
// The in-level messages: the two message requests, the announcement kinds
// (hurry, exit open, level start), the two banners (level complete, super
// bonus), the hint signs placed in the map and the marker that the level load
// places for a code outside its tables.
//
// A level draws no message box (the display clears MessageTimer every
// frame), so a request is heard, not read: ShowPlayerMessage plays its blip.
#include <string>
#include <string_view>

#include "runtime/core/instance.h"

// The current message: timer 400, line 1 the text, line 2 blank; plays the
// message blip.
void ShowPlayerMessage(std::string_view text);
// Both lines and timer 400, silently, only while no newer message (timer
// below 200) holds the lines.
void MessageNonPriority(std::string_view line1, std::string_view line2);

// The hurry blip at 50 seconds left; it removes itself in its Create.
class Message_Hurry : public rt::Kind<Message_Hurry> {
 public:
  static constexpr const char* kName = "Message_Hurry";
  void Create() override;
};

// The blip when the exit opens; it removes itself in its Create.
class Message_FindExit : public rt::Kind<Message_FindExit> {
 public:
  static constexpr const char* kName = "Message_FindExit";
  void Create() override;
};

// Made at every level start; it removes itself at once, so no banner shows.
class Message_GetGoing : public rt::Kind<Message_GetGoing> {
 public:
  static constexpr const char* kName = "Message_GetGoing";
  void Create() override { Destroy(); }
};

// The banner of a completed level: rises from below the view, rests, fades.
class Message_LevelComplete : public rt::Kind<Message_LevelComplete> {
 public:
  static constexpr const char* kName = "Message_LevelComplete";
  void Create() override;
  void Step() override;
  void Draw() override;

  double FrameTimer = 0;
  double y_pos = 0;  // from the view's top
  double Grav = 0;   // rise speed, negative up
};

// The banner of an all-collected bonus at the top of the view.
class MessageSuperBonus : public rt::Kind<MessageSuperBonus> {
 public:
  static constexpr const char* kName = "MessageSuperBonus";
  void Create() override;
  void Step() override;
  void Draw() override;

  double FrameCounter = 0;
};

// A hint sign: speaks its text when the hero comes near, then rests.
class Message_Me : public rt::Kind<Message_Me> {
 public:
  static constexpr const char* kName = "Message_Me";
  void Create() override;
  void Step() override;

  double GameMessage = 0;   // sign number 0-31, set by the level load
  double MessageShown = 0;  // steps before the sign can speak again
};

// The level load's marker for a pickup or object code it does not know.
class QuestionMark : public rt::Kind<QuestionMark> {
 public:
  static constexpr const char* kName = "QuestionMark";
  void Create() override;
  void Draw() override;

  std::string strn;
};
