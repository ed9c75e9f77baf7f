#pragma once
// Language texts: the numbered bank of the current language, its files, the
// start-up choice from the system language and the font per language.
#include <string>
#include <string_view>

#include "state/global_state.h"
#include "state/text_ids.h"

// Language file of each LanguageId, opened by bare name in the data folder.
const char* LanguageFileName(int language);

// Refills Language_Text for GameLanguage.
void SetupLanguageText();
// Text n of the bank (a Txt:: name); an empty text outside 0-255.
const std::string& GetTranslation(double n);
// Sets the current drawing font for a slot and the current language.
void FontMagic(double slot);
// The font FontMagic chose last (a name of the font table).
const std::string& CurrentFont();
// The font a slot maps to in a language; empty for a language outside 0-8.
std::string FontForSlot(int slot, int language);

// Stores one line of a language file into a bank (no reset); true when it is
// an entry line.
bool ParseLanguageLine(std::string_view line, std::array<std::string, kLanguageTexts>& bank);
// Stores every entry line of a language file's text; returns how many.
int ParseLanguageText(std::string_view text, std::array<std::string, kLanguageTexts>& bank);

// Chooses GameLanguage from the system language code (a block of start-up).
void ChooseStartLanguage();
