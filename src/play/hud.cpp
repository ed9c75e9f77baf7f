#include "play/hud.h"

#include <algorithm>

#include "levelmap/god_rays.h"
#include "play/tally.h"
#include "runtime/core/world.h"
#include "runtime/video/renderer.h"

void InGameGUI(GeneralProcessObject&) {
  if (!rt::W().Exists<LEVEL_COMPLETE_MASTER>()) RenderGodRays(1);
}

void DrawFade(double a) {
  const double v = std::clamp(a, 0.0, 1.0);
  const rt::View& view = rt::W().View0();
  rt::GetRenderer().DrawRect(view.x, view.y, view.x + view.w, view.y + view.h, rt::kBlack, 1 - v,
                             false);
}

void CircleZoom() {}
