#pragma once
// The look of a stand-in kind: a small outlined box with its kind name, so a
// level built before the real kinds exist still shows where things are.
#include <string_view>

#include "runtime/core/instance.h"
#include "runtime/video/renderer.h"

void DrawStandInMarker(const rt::Instance& inst, std::string_view label, rt::Colour colour);

// Base of stand-in kinds: draws the marker in the given colour.
template <typename T, rt::Colour kColour = 0x00C0FF>
class StandInKind : public rt::Kind<T> {
 public:
  void Draw() override { DrawStandInMarker(*this, T::kName, kColour); }
};
