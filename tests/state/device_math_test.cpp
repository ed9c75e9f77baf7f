/*
 * Checks point rotation and degree conversion, then the device scan that sets two global flags.
 * The scan works on the strings handed to SetDeviceInfo, so a case must set the map before it
 * calls GetOS_MapData and reads the flags.
 */
#include "state/device_math.h"

#include <gtest/gtest.h>

#include <numbers>

#include "harness/harness.h"
#include "runtime/os/platform.h"
#include "runtime/services/device_info.h"
#include "state/global_state.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(DeviceMathTest, RotateAroundPoint) {
  testing_support::Harness h;
  struct Case {
    double ux, uy, theta, x, y;
  };
  // Worked case: (0, 200) turned by -pi/2 gives x = 0 * cos - 200 * sin = 200 and y = 0.
  const Case cases[] = {
      {1, 0, kPi / 2, 0, 1}, {0, 1, kPi / 2, -1, 0},     {3, 4, 0, 3, 4},
      {3, 4, kPi, -3, -4},   {0, 200, -kPi / 2, 200, 0},
  };
  for (const Case& c : cases) {
    const RotatedPoint r = RotateAroundPoint(c.ux, c.uy, c.theta);
    // In doubles the cosine of kPi / 2 is tiny but not exactly 0, so an exact comparison would
    // fail.
    EXPECT_NEAR(r.x, c.x, 1e-9);
    EXPECT_NEAR(r.y, c.y, 1e-9);
  }
  EXPECT_DOUBLE_EQ(DegreesToRadians(180), kPi);
  EXPECT_DOUBLE_EQ(DegreesToRadians(-90), -kPi / 2);
}

struct ScanCase {
  std::vector<std::string> values;
  double expected;
};

TEST(DeviceMathTest, AndroidScanSetsBothFlagsTogether) {
  testing_support::Harness h;
  rt::SetPlatform(rt::PlatformAndroid);
  const ScanCase cases[] = {
      {{"NVIDIA Corporation", "OpenGL ES 3.2"}, 1},
      {{"NVIDIA Tegra X1"}, 0},
      {{"my brother's phone"}, 1},  // a plain substring search
      {{"shieldtablet"}, 1},
      {{"Mali", "OpenGL ES 3.1"}, 0},
  };
  for (const ScanCase& c : cases) {
    rt::DeviceInfoMap map;
    for (size_t i = 0; i < c.values.size(); ++i)
      map.emplace_back("k" + std::to_string(i), c.values[i]);
    rt::SetDeviceInfo(map);
    // 0.5 is neither possible result, so a scan that leaves a flag untouched fails in every case.
    G().gEnhanced = G().SHIELD_MODE = 0.5;
    GetOS_MapData();
    EXPECT_EQ(G().gEnhanced, c.expected) << c.values[0];
    EXPECT_EQ(G().SHIELD_MODE, c.expected) << c.values[0];
  }
  rt::SetDeviceInfo(std::nullopt);
  GetOS_MapData();
  EXPECT_EQ(G().gEnhanced, 0);
}

TEST(DeviceMathTest, ScanChangesNothingOffAndroid) {
  testing_support::Harness h;
  rt::SetDeviceInfo(rt::DeviceInfoMap{{"gpu", "NVIDIA OpenGL ES 3"}});
  G().gEnhanced = 0;
  GetOS_MapData();
  EXPECT_EQ(G().gEnhanced, 0);
  EXPECT_EQ(G().SHIELD_MODE, 0);
  rt::SetDeviceInfo(std::nullopt);
}

}  // namespace
