#pragma once
// The look of a stand-in kind: a small outlined box with its kind name, so a
// level built before the real kinds exist still shows where things are.
// Stand-ins live in the family header that will hold the real kind, and go in
// the same commit that lands it.
#include <string_view>

#include "runtime/core/instance.h"
#include "runtime/video/renderer.h"

void DrawStandInMarker(const rt::Instance& inst, std::string_view label, rt::Colour colour);

// Marker colours by family.
inline constexpr rt::Colour kPickupMarker = 0x00D0FF;
inline constexpr rt::Colour kPlatformMarker = 0x40A040;
inline constexpr rt::Colour kFootballMarker = 0xFFFFFF;
inline constexpr rt::Colour kEnemyMarker = 0x2020FF;
inline constexpr rt::Colour kDoorMarker = 0x8080FF;
inline constexpr rt::Colour kPropMarker = 0x406080;
inline constexpr rt::Colour kSignMarker = 0xFFFF00;

// Base of stand-in kinds: draws the marker in the given colour.
template <typename T, rt::Colour kColour = 0x00C0FF>
class StandInKind : public rt::Kind<T> {
 public:
  void Draw() override { DrawStandInMarker(*this, T::kName, kColour); }
};

// A stand-in with no fields of its own; register it in the family's source.
#define STANDIN_KIND(Name, Colour)                \
  class Name : public StandInKind<Name, Colour> { \
   public:                                        \
    static constexpr const char* kName = #Name;   \
  }

// A stand-in with one number field and its start value.
#define STANDIN_KIND_FIELD(Name, Colour, Field, Start) \
  class Name : public StandInKind<Name, Colour> {      \
   public:                                             \
    static constexpr const char* kName = #Name;        \
    double Field = Start;                              \
  }

// A stand-in that draws nothing: a kind that other kinds make of their own
// or that the positional sound follows.
#define HIDDEN_STANDIN_KIND(Name)               \
  class Name : public rt::Kind<Name> {          \
   public:                                      \
    static constexpr const char* kName = #Name; \
    void Draw() override {}                     \
  }
