#pragma once
// The device-information map a handheld system hands out (key to text, in the
// system's own order). Desktop systems have none; tests may set one.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rt {

using DeviceInfoMap = std::vector<std::pair<std::string, std::string>>;

std::optional<DeviceInfoMap> DeviceInfo();
void SetDeviceInfo(std::optional<DeviceInfoMap> info);

}  // namespace rt
