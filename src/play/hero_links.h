#pragma once
// What the hero calls in the in-level display, which has not landed yet: the
// game-over fade and the circle zoom. hero_links_standins.cpp holds stand-ins;
// when the display's own definitions arrive, delete that file and this one
// and include the display's header instead.

// Black over the whole view at opacity 1 - a.
void DrawFade(double a);
void CircleZoom();
