#pragma once
// The in-level display, drawn by the level controller as itself: vignette,
// mist, light rays, touch buttons, goal counters, heart, time bar, pack
// letters and the star panel; also the black fade and the circle zoom that
// the hero and several screens use.
//
// Stand-ins until the display lands: the display draws only the light rays
// (none while the tally runs), the fade is a black rectangle over the view,
// and the circle zoom does nothing.
class GeneralProcessObject;

void InGameGUI(GeneralProcessObject& self);
// Black over the whole view at opacity 1 - a.
void DrawFade(double a);
void CircleZoom();
