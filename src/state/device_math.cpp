/*
 * Sets two flags from text in the Android device information, and holds stateless angle helpers.
 */
#include "state/device_math.h"

#include <cmath>

#include "runtime/os/platform.h"
#include "runtime/services/device_info.h"
#include "state/global_state.h"

void GetOS_MapData() {
  // Elsewhere both flags keep their values; on Android they are rewritten, to 0 if no information
  // comes back.
  if (rt::Platform() != rt::PlatformAndroid) return;
  bool gles3 = false, nv = false, nvt = false, roth = false;
  if (const auto info = rt::DeviceInfo()) {
    for (const auto& [key, value] : *info) {
      // Matches add up over the entries, so gles3 and nv may come from different values.
      if (value.find("OpenGL ES 3") != std::string::npos) gles3 = true;
      if (value.find("NVIDIA") != std::string::npos) nv = true;
      if (value.find("NVIDIA Tegra") != std::string::npos) nvt = true;
      if (value.find("roth") != std::string::npos) roth = true;
      if (value.find("shieldtablet") != std::string::npos) roth = true;
    }
  }
  GlobalState& g = G();
  g.gEnhanced = g.SHIELD_MODE = 0;
  if (roth) g.gEnhanced = g.SHIELD_MODE = 1;
  if ((nv || nvt) && gles3) g.gEnhanced = g.SHIELD_MODE = 1;
}

RotatedPoint RotateAroundPoint(double ux, double uy, double theta) {
  const double c = std::cos(theta), s = std::sin(theta);
  // For example, (1, 0) turned by pi/2 gives about (0, 1).
  return {ux * c - uy * s, ux * s + uy * c};
}

double DegreesToRadians(double degrees) { return degrees * 0.017453292519943295; }
