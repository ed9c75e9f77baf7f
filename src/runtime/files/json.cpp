/*
 * Turns the parser's discarded marker into null after a warning that gives the text's size, not
 * its content.
 */
#include "runtime/files/json.h"

#include "runtime/log.h"

namespace rt {

Json DecodeJson(std::string_view text) {
  Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) {
    LogWarning("json: cannot decode a text of " + std::to_string(text.size()) + " bytes");
    return Json();
  }
  return j;
}

}  // namespace rt
