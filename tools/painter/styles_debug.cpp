// Drawing styles of debug and test markers: flat boxes and crossed frames.
#include "style_kit.h"

namespace painter {

namespace {

void Solid(Ctx& k) {
  k.c.Shape([](float, float) { return -100.f; }, k.C(0), 0, Ink());
}

void Marker(Ctx& k) {
  const float o = k.ow;
  k.c.Shape(Subtract(RoundBox(0, 0, k.w, k.h, 0), RoundBox(o, o, k.w - o, k.h - o, 0)), k.C(0), 0,
            Ink());
  k.c.Shape(Capsule({o, o}, {k.w - o, k.h - o}, o / 2), k.C(0), 0, Ink());
  k.c.Shape(Capsule({k.w - o, o}, {o, k.h - o}, o / 2), k.C(0), 0, Ink());
}

constexpr StyleRow kRows[] = {{"solid", Solid}, {"marker", Marker}};

}  // namespace

std::span<const StyleRow> DebugStyles() { return kRows; }

}  // namespace painter
