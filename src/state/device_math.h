#pragma once
// The Android device scan and two small math helpers.

// On Android: sets gEnhanced and SHIELD_MODE from the device information.
void GetOS_MapData();
// An offset (ux, uy) turned by theta radians: ux cos - uy sin, ux sin + uy cos.
struct RotatedPoint {
  double x = 0, y = 0;
};
RotatedPoint RotateAroundPoint(double ux, double uy, double theta);
double DegreesToRadians(double degrees);
