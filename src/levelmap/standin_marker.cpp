/*
 * Draws a 16 by 16 box centred on the instance, its label starting 10 right of centre.
 */
#include "levelmap/standin_marker.h"

void DrawStandInMarker(const rt::Instance& inst, std::string_view label, rt::Colour colour) {
  auto& r = rt::GetRenderer();
  r.DrawRect(inst.x - 8, inst.y - 8, inst.x + 8, inst.y + 8, colour, 0.8, true);
  r.DrawText("", inst.x + 10, inst.y - 8, label, colour, 1, 0.5, rt::HAlign::Left, rt::VAlign::Top);
}
