#pragma once
// The Android device scan and two small math helpers.

// On Android: sets gEnhanced and SHIELD_MODE from the device information.
void GetOS_MapData();
// Turns (ux, uy) by theta radians; the result is left in RotatedX, RotatedY.
void RotateAroundPoint(double ux, double uy, double theta);
double DegreesToRadians(double degrees);
