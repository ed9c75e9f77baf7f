#pragma once
// What the hero calls in subsystems that have not landed yet: the camera's
// screen shake and the in-level display's fade and circle zoom. Each goes
// when its owner's header arrives; hero_links_standins.cpp holds the
// stand-ins.

// Camera: a short shake of the view.
void AddScreenShake();

// In-level display: black over the whole view at opacity 1 - a.
void DrawFade(double a);
void CircleZoom();
