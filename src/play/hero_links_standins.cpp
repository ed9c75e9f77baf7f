// Stand-ins for what the hero calls in subsystems that have not landed yet.
// Each goes when its owner's real definition arrives.
#include "play/hero_links.h"
#include "runtime/core/world.h"
#include "runtime/video/renderer.h"

void AddScreenShake() {}

void DrawFade(double a) {
  const double v = a < 0 ? 0 : (a > 1 ? 1 : a);
  const rt::View& view = rt::W().View0();
  rt::GetRenderer().DrawRect(view.x, view.y, view.x + view.w, view.y + view.h, rt::kBlack, 1 - v,
                             false);
}

void CircleZoom() {}
