// The language file parser on any text, as SetupLanguageText reads it.
#include "state/language.h"

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::array<std::string, kLanguageTexts> bank;
  for (auto& t : bank) t.clear();
  const int entries = ParseLanguageText(fuzz::Text(data, size), bank);
  fuzz::Check(entries >= 0 && size_t(entries) <= size / 11, "an entry line has 11 characters");
  for (const auto& t : bank) fuzz::Check(t.size() <= size, "texts come from the file");
  return 0;
}
