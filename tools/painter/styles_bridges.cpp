// Drawing styles of the bridges: the cracked plank bridge (painted at half
// size, drawn at double scale) and the plain slab the sneaky bridges wear.
#include "style_kit.h"

namespace painter {

namespace {

// Four loose planks with dark gaps and cracks, tied by a rope along the top.
void CrackedPlanks(Ctx& k) {
  const float w = k.w, h = k.h, o = 1;
  const Rgb wood = k.C(0), rope = k.C(1);
  const float pw = w / 4;
  for (int i = 0; i < 4; ++i) {
    const float x0 = i * pw + 0.4f, sag = (i == 1 || i == 2) ? 0.5f : 0;
    RBox(k.c, x0, 0.5f + sag, x0 + pw - 0.8f, h - 0.5f + sag * 0.5f, 1,
         i % 2 ? Darker(wood, 0.1f) : wood, o);
    // A crack across each plank.
    const float cx = x0 + pw * (0.35f + 0.15f * (i % 2));
    Stick(k.c, {cx, 2}, {cx + 1.2f, h - 2}, 0.35f, Darker(wood, 0.55f), 0);
  }
  k.c.Rect(0, 1, static_cast<int>(w), 2, rope);
}

// A riveted stone-and-steel slab: it looks as safe as any lift.
void Slab(Ctx& k) {
  const float w = k.w, h = k.h, o = 2;
  const Rgb stone = k.C(0), metal = k.C(1);
  RBox(k.c, 1, 1, w - 1, h - 1, 3, stone, o);
  k.c.Rect(4, 4, static_cast<int>(w) - 4, 6, Lighter(stone, 0.3f));
  for (float rx : {8.f, w / 2, w - 8}) Disc(k.c, rx, h - 5.5f, 2, metal, 1);
}

constexpr StyleRow kRows[] = {{"planks", CrackedPlanks}, {"slab", Slab}};

}  // namespace

std::span<const StyleRow> BridgeStyles() { return kRows; }

}  // namespace painter
