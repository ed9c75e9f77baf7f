#pragma once
// The in-level display, drawn by the level controller as itself: vignette,
// mist, light rays, touch buttons, goal counters, heart, time bar, pack
// letters and the star panel; also the black fade and the circle zoom that
// the hero and several screens use.
//
// The display also moves state as it draws (the star panel's slide, the mist
// phases, the iris value) and clears the message timer, so it runs in
// headless frames too.
class GeneralProcessObject;

void InGameGUI(GeneralProcessObject& self);
// Black over the whole view at opacity 1 - a (a held to 0..1): 1 shows the
// picture, 0 hides it. Leaves the draw colour white.
void DrawFade(double a);
// Moves the iris value one notch toward its end (open 800, closed 50); does
// nothing while no hero exists.
void CircleZoom();
