// Drawing styles of the bridges: the cracked plank bridge (painted at half
// size, drawn at double scale) and the plain slab the sneaky bridges wear.
#include "style_kit.h"

namespace painter {

namespace {

// A board of four planks with dark joints, a light top edge, nail heads and
// a crack running through one plank.
void CrackedPlanks(Ctx& k) {
  const float w = k.w, h = k.h;
  const Rgb wood = k.C(0), dark = k.C(1);
  RBox(k.c, 0.5f, 0.5f, w - 0.5f, h - 0.5f, 1.2f, wood, k.line);
  k.c.Rect(1, 1, static_cast<int>(w) - 1, 2, LightOf(wood));
  for (int i = 1; i < 4; ++i)
    k.c.Rect(i * static_cast<int>(w) / 4, 1, i * static_cast<int>(w) / 4 + 1,
             static_cast<int>(h) - 1, dark);
  for (int i = 0; i < 4; ++i) {
    const float cx = (i + 0.5f) * w / 4;
    k.c.Rect(static_cast<int>(cx) - 2, 3, static_cast<int>(cx) - 1, 4, ShadeOf(dark));
    k.c.Rect(static_cast<int>(cx) + 1, 3, static_cast<int>(cx) + 2, 4, ShadeOf(dark));
  }
  k.c.Shape(Polygon({{w * 0.56f, 2},
                     {w * 0.62f, h * 0.5f},
                     {w * 0.58f, h * 0.55f},
                     {w * 0.66f, h - 1},
                     {w * 0.6f, h * 0.6f},
                     {w * 0.64f, h * 0.55f}}),
            {w * 0.5f, 0, w * 0.7f, h}, ShadeOf(ShadeOf(dark)), 0);
}

// A riveted stone-and-steel slab: it looks as safe as any lift.
void Slab(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const Rgb stone = k.C(0), metal = k.C(1);
  RBox(k.c, 1, 1, w - 1, h - 1, 3, stone, o);
  k.c.Rect(4, 4, static_cast<int>(w) - 4, 6, LightOf(stone));
  for (float rx : {8.f, w / 2, w - 8}) Disc(k.c, rx, h - 5.5f, 2, metal, k.fine);
}

constexpr StyleRow kRows[] = {{"planks", CrackedPlanks}, {"slab", Slab}};

}  // namespace

std::span<const StyleRow> BridgeStyles() { return kRows; }

}  // namespace painter
