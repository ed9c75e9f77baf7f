#pragma once
// The analytics hook's sink: every text becomes one line of the debug log,
// prefixed so it stands out from the game's own lines. Nothing is sent.
#include <string_view>

namespace rt {

inline constexpr std::string_view kAnalyticsPrefix = "ANALYTICS: ";
void AnalyticsText(std::string_view text);

}  // namespace rt
