// Stand-ins for the in-level display's fade and circle zoom until the display
// lands (its definitions replace these; a second definition fails the link,
// which points here).
#include "play/hero_links.h"
#include "runtime/core/world.h"
#include "runtime/video/renderer.h"

void DrawFade(double a) {
  const double v = a < 0 ? 0 : (a > 1 ? 1 : a);
  const rt::View& view = rt::W().View0();
  rt::GetRenderer().DrawRect(view.x, view.y, view.x + view.w, view.y + view.h, rt::kBlack, 1 - v,
                             false);
}

void CircleZoom() {}
