/*
 * Picks the game language, loads its numbered texts and maps font slots to font names.
 * ChooseStartLanguage matches the system language code, stores GameLanguage and ends in
 * SetupLanguageText, which fills Language_Text with placeholders and lays the file's entries over
 * them through ParseLanguageText and ParseLanguageLine. GetTranslation then reads that bank. The
 * current font is separate state that only FontMagic changes, so after a change of GameLanguage
 * both SetupLanguageText and FontMagic must run for texts and font to follow.
 */
#include "state/language.h"

#include <cmath>
#include <string>

#include "runtime/files/files.h"
#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "state/checked_index.h"
#include "state/services.h"

namespace {

struct LanguageRow {
  const char* code;
  const char* file;
  const char* os_line;       // start-up choice
  const char* loading_line;  // bank load
  const char* english_name;  // analytics text
};

// The position of a row is its language number, and the Lang constants index this table, so moving
// a row changes what a GameLanguage value means.
constexpr LanguageRow kLanguages[kLanguageCount] = {
    {"en", "English_hack.txt", "OS Lang - ENGLISH", "LOADING LANGUAGE BANK - ENGLISH", "English"},
    {"fr", "French_NEW.txt", "OS Lang - FRENCH", "LOADING LANGUAGE BANK - FRENCH", "French"},
    {"it", "Italian.txt", "OS Lang - ITALIAN", "LOADING LANGUAGE BANK - ITALIAN", "Italian"},
    {"de", "German.txt", "OS Lang - GERMAN", "LOADING LANGUAGE BANK - GERMAN", "German"},
    {"es", "Spanish.txt", "OS Lang - SPANISH", "LOADING LANGUAGE BANK - SPANISH", "Spanish"},
    {"sv", "Swedish.txt", "OS Lang - SWEDISH", "LOADING LANGUAGE BANK - Swedish", "Swedish"},
    {"ko", "Korean.txt", "OS Lang - Korean", "LOADING LANGUAGE BANK - Korean", "Korean"},
    {"fi", "Finnish.txt", "OS Lang - Finnish", "LOADING LANGUAGE BANK - Finnish", "Finnish"},
    {"ru", "Russian.txt", "OS Lang - Russian", "LOADING RUSSIAN", "Russian"},
};

// Languages a handheld build offers at start-up.
constexpr int kHandheldLanguages[] = {LangEnglish, LangFrench, LangSwedish, LangFinnish,
                                      LangRussian};

// Fonts of slots 0, 1, 2 and 4 (any other slot n: base font n, or the Russian
// high-score font).
constexpr const char* kBaseFonts[] = {"BaseFont0", "BaseFont1", "BaseFont2"};

// Owns its string because FontForSlot builds some names at run time. It holds BaseFont0 until
// FontMagic first stores another.
std::string& CurrentFontStore() {
  static std::string font = kBaseFonts[0];
  return font;
}

// Byte length of the UTF-8 sequence starting with b (1 for stray bytes).
size_t Utf8Len(unsigned char b) {
  if (b >= 0xF0 && b < 0xF8) return 4;
  if (b >= 0xE0) return 3;
  if (b >= 0xC0) return 2;
  return 1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

const char* LanguageFileName(int language) {
  if (language < 0 || language >= kLanguageCount) return kLanguages[0].file;
  return kLanguages[language].file;
}

bool ParseLanguageLine(std::string_view line, std::array<std::string, kLanguageTexts>& bank) {
  // Character offsets (in UTF-8 sequences) of the line.
  std::vector<size_t> starts;
  // The step goes by the lead byte alone, so a sequence cut off at the end of the line still
  // counts as one character and the loop simply ends past the size.
  for (size_t i = 0; i < line.size(); i += Utf8Len(static_cast<unsigned char>(line[i])))
    starts.push_back(i);
  const size_t chars = starts.size();
  // At least eleven characters are required, which keeps the fixed indexes up to 9 below within
  // both the line and starts.
  if (chars <= 10 || line.substr(0, 6) != "String") return false;
  // Positions 8-10 hold the number; anything but three digits is skipped.
  const char d8 = line[7], d9 = line[8], d10 = line[9];
  // Byte offsets equal to character offsets here prove that all characters before the number are
  // one byte wide, so d8 to d10 really are characters 8 to 10.
  if (starts[7] != 7 || starts[8] != 8 || starts[9] != 9 || !IsDigit(d8) || !IsDigit(d9) ||
      !IsDigit(d10))
    return false;
  // The digits 0, 4 and 2 give 100 * 0 + 10 * 4 + 2 = 42.
  const int n = 100 * (d8 - '0') + 10 * (d9 - '0') + (d10 - '0');
  // Returning true still counts the line as an entry, although nothing is stored.
  if (n >= kLanguageTexts) return true;  // beyond the bank; never asked for
  // The text runs from position 14 to the next-to-last character.
  std::string text;
  // Ending at the offset of the last character leaves that character out: a line of 20 characters
  // yields characters 14 to 19. With 14 or fewer, an empty text replaces the placeholder.
  if (chars > 14) text = std::string(line.substr(starts[13], starts[chars - 1] - starts[13]));
  bank[static_cast<size_t>(n)] = std::move(text);
  return true;
}

void SetupLanguageText() {
  GlobalState& g = G();
  rt::Log(" --- CREATING LANAGUAGE BANK --- ");
  // Placeholders go in first, so after a failed read or for an entry absent from the file, number
  // 12 shows "Text 12" and not the previous language's text.
  for (int n = 0; n < kLanguageTexts; ++n) g.Language_Text[n] = "Text " + std::to_string(n);

  // A language outside the nine reads the English file.
  const TableRow lang = LanguageIndex();
  const char* file = kLanguages[lang.Or(LangEnglish)].file;
  if (lang.in_table) rt::Log(kLanguages[lang.row].loading_line);

  const auto path = rt::DataPath(file);
  // A path that cannot be formed and a failed read both end as an empty optional, so the one test
  // below handles both.
  const auto bytes = path ? rt::ReadFileBytes(*path, false) : std::nullopt;
  if (!bytes) {
    rt::LogWarning(std::string("language: cannot open ") + file +
                   "; texts keep their placeholders");
    return;
  }
  const size_t shown = std::min<size_t>(bytes->size(), 100);
  rt::Log(">" + std::string(bytes->begin(), bytes->begin() + static_cast<long>(shown)));
  // This is a view into bytes, not a copy, so bytes must stay alive until parsing is done.
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  const int entries = ParseLanguageText(text, g.Language_Text);
  // A damaged file still loads what it holds; say why texts show placeholders.
  if (entries == 0)
    rt::Log(std::string("language: ") + file + " holds no texts; every text shows its placeholder");
  else if (!text.empty() && text.back() != '\n')
    rt::Log(std::string("language: ") + file +
            " ends inside a line and may be cut short; missing texts show placeholders");
}

int ParseLanguageText(std::string_view text, std::array<std::string, kLanguageTexts>& bank) {
  int entries = 0;
  // Each true adds 1, so a number that occurs twice counts twice, while the later line's text is
  // the one kept.
  for (const auto& line : rt::SplitTextLines(text)) entries += ParseLanguageLine(line, bank);
  return entries;
}

const std::string& GetTranslation(double n) {
  static const std::string kEmpty;
  // The negated form also catches NaN, which fails both comparisons. Fractions are cut off below,
  // so 12.7 reads text 12.
  if (!(n >= 0 && n < kLanguageTexts)) return kEmpty;
  return G().Language_Text[static_cast<size_t>(n)];
}

std::string FontForSlot(int slot, int language) {
  // Language is settled before slot because Korean and Russian remap slots that the others share.
  // Slot 3, for example, is BaseFont3 in French and Korean but RUCrapHighScoreFont in Russian.
  if (language < 0 || language >= kLanguageCount) return {};
  if (language == LangKorean) {
    if (slot == 0) return "Korean_font1";
    if (slot == 1) return "Korean";
    if (slot == 2 || slot == 4) return "Korean_MapScreenFont";
    return "BaseFont" + std::to_string(slot);
  }
  if (language == LangRussian) return slot == 0 ? "RUFont1" : "RUCrapHighScoreFont";
  if (slot == 4) return "CrapHighscoreFont";
  if (slot >= 0 && slot < 3) return kBaseFonts[slot];
  return "BaseFont" + std::to_string(slot);
}

void FontMagic(double slot) {
  const TableRow lang = LanguageIndex();
  // With a language outside the table the font chosen last stays in force.
  if (!lang.in_table) return;
  std::string font = FontForSlot(static_cast<int>(std::floor(slot)), static_cast<int>(lang.row));
  if (!font.empty()) CurrentFontStore() = std::move(font);
}

const std::string& CurrentFont() { return CurrentFontStore(); }

void ChooseStartLanguage() {
  GlobalState& g = G();
  const auto platform = rt::Platform();
  const bool desktop = rt::IsDesktopPlatform(platform);
  const bool handheld = platform == rt::PlatformIOS || platform == rt::PlatformWindowsPhone ||
                        platform == rt::PlatformAndroid;
  // On any other platform GameLanguage keeps the value it has, and the bank is still loaded at the
  // end.
  if (desktop || handheld) {
    const std::string code = rt::SystemLanguage();
    int found = -1;
    if (desktop) {
      for (int l = 0; l < kLanguageCount; ++l)
        if (code == kLanguages[l].code) found = l;
    } else {
      // Only the shorter list is searched, so the code "de" on a handheld ends in the English
      // default although the table has a German row.
      for (int l : kHandheldLanguages)
        if (code == kLanguages[l].code) found = l;
    }
    if (found >= 0) {
      g.GameLanguage = found;
      rt::Log(kLanguages[found].os_line);
      DataGather(std::string("Game Language->") + kLanguages[found].english_name);
    } else {
      g.GameLanguage = 0;
      rt::Log("Default language->ENGLISH");
      DataGather("Game Language->Default English / OS Language->" + code);
    }
  }
  // Must come after the choice, because the file to load follows from GameLanguage.
  SetupLanguageText();
}
