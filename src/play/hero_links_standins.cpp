// Stand-ins for what the hero calls in subsystems that have not landed yet.
// They are weak definitions: the owner's real one replaces each at link time
// without a clash, and this file goes once all three have landed.
#include "play/hero_links.h"
#include "runtime/core/world.h"
#include "runtime/video/renderer.h"

__attribute__((weak)) void AddScreenShake() {}

__attribute__((weak)) void DrawFade(double a) {
  const double v = a < 0 ? 0 : (a > 1 ? 1 : a);
  const rt::View& view = rt::W().View0();
  rt::GetRenderer().DrawRect(view.x, view.y, view.x + view.w, view.y + view.h, rt::kBlack, 1 - v,
                             false);
}

__attribute__((weak)) void CircleZoom() {}
