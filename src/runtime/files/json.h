#pragma once
// JSON decoding for service answers and data files: a text that does not
// parse gives an empty value and one log line, never an exception.
#include <nlohmann/json.hpp>
#include <string_view>

namespace rt {

using Json = nlohmann::json;

// Decodes text into maps and lists; an object-or-array-less or broken text
// gives a null value.
Json DecodeJson(std::string_view text);

}  // namespace rt
