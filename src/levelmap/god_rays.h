#pragma once
// Ambient light rays: a table of soft orange rays across the level width,
// made once per run, and their drawing (additive, phases and slant advancing
// once per drawn frame).
inline constexpr double kRayAngleMax = 20;
inline constexpr double kRayAngleStep = 1.0 / 375;  // -20 to 20 degrees in 15,000 frames
inline constexpr int kRayColour = 4235519;          // orange: 255, 160, 64

void CreateGodRays();
// kind plays no part; the display passes 1.
void RenderGodRays(int kind);
