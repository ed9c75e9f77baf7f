/*
 * Checks the text bank from single lines up to the files shipped with the build. ParseLanguageLine
 * writes one entry into a bank, SetupLanguageText fills the global bank from the file that
 * GameLanguage selects, and GetTranslation reads it back. ChooseStartLanguage sets GameLanguage
 * from the platform and the system language and then sets up the bank, while FontMagic picks a
 * font by the same field. A test must write its file and set GameLanguage before it calls
 * SetupLanguageText.
 */
#include "state/language.h"

#include <cmath>

#include <gtest/gtest.h>

#include "harness/harness.h"
#include "runtime/files/files.h"
#include "runtime/os/platform.h"
#include "runtime/services/analytics.h"
#include "state/global_state.h"

namespace {

using testing_support::Harness;

struct LineCase {
  const char* line;
  int number;        // entry expected to change, -1 none
  const char* text;  // its text
};

TEST(LanguageTest, EntryLineFormat) {
  // Counting from 0, the three digits sit at 7 to 9 and the text starts at 13 and loses its last
  // character. In String_100abcXY, X is at 13 and Y is dropped, which leaves X; one character
  // fewer leaves nothing. The separator at 6 may be an underscore or a space. The dropped
  // character goes as a whole even if it takes several bytes, or a broken byte would stay behind.
  const LineCase cases[] = {
      {"String_042 = Hello there\"", 42, "Hello there"},
      {"String 007xxxA#B;", 7, "A#B"},
      {"String_100", -1, ""},       // exactly 10 characters: skipped
      {"String_1001", 100, ""},     // 11 characters: empty text
      {"String_100abc", 100, ""},   // 13 characters
      {"String_100abcX", 100, ""},  // 14 characters: still empty
      {"String_100abcXY", 100, "X"},
      {"string_042 = lower case\"", -1, ""},
      {"# String_042 comment", -1, ""},
      {"String_4x2 = not a number\"", -1, ""},  // not three digits: skipped
      {"String_-42 = minus\"", -1, ""},
      {"String_999 = beyond the bank\"", -1, ""},
      {"String_255 = last entry\"", 255, "last entry"},
      {"String_005 = Привет\"", 5, "Привет"},
      {"String_006 = 안녕하세요»", 6, "안녕하세요"},  // a multi-byte closing character
  };
  for (const LineCase& c : cases) {
    std::array<std::string, kLanguageTexts> bank;
    // A marker text tells an entry that was never written from one that was set to empty text,
    // which several cases expect.
    bank.fill("unchanged");
    ParseLanguageLine(c.line, bank);
    for (int n = 0; n < kLanguageTexts; ++n) {
      if (n == c.number)
        EXPECT_EQ(bank[n], c.text) << c.line;
      else
        EXPECT_EQ(bank[n], "unchanged") << c.line << " entry " << n;
    }
  }
}

TEST(LanguageTest, BankLoadsFileOverPlaceholdersAndLaterLinesWin) {
  Harness h;
  // The first entry ends in a carriage return. It has to go before the closing character is
  // dropped, otherwise the text would keep its quote mark.
  h.WriteDataFile("English_hack.txt",
                  "// English texts\n\nString_001 = Hurry up!\"\r\nString_013 = Total\"\n"
                  "String_013 = Total score\"\n");
  G().GameLanguage = LangEnglish;
  SetupLanguageText();
  EXPECT_EQ(GetTranslation(1), "Hurry up!");
  EXPECT_EQ(GetTranslation(13), "Total score");
  EXPECT_EQ(GetTranslation(2), "Text 2");
  EXPECT_EQ(GetTranslation(255), "Text 255");
  // The last entry is 255. Numbers on either side of the bank give an empty text instead of
  // reading outside it.
  EXPECT_EQ(GetTranslation(256), "");
  EXPECT_EQ(GetTranslation(-1), "");
  EXPECT_TRUE(h.Logged(" --- CREATING LANAGUAGE BANK --- "));
  EXPECT_TRUE(h.Logged("LOADING LANGUAGE BANK - ENGLISH"));
  // The file is 89 bytes long, below the limit of 100 that the next test checks, so all of it is
  // logged after the > mark, comment and line breaks included.
  EXPECT_TRUE(
      h.Logged(">// English texts\n\nString_001 = Hurry up!\"\r\nString_013 = Total\"\n"
               "String_013 = Total score\"\n"));
}

TEST(LanguageTest, DiagnosticShowsTheFirstHundredBytes) {
  Harness h;
  const std::string body(150, 'a');
  h.WriteDataFile("German.txt", body);
  G().GameLanguage = LangGerman;
  SetupLanguageText();
  EXPECT_TRUE(h.Logged("LOADING LANGUAGE BANK - GERMAN"));
  EXPECT_TRUE(h.Logged(">" + std::string(100, 'a')));
}

TEST(LanguageTest, SwitchingLanguageReplacesEveryText) {
  Harness h;
  h.WriteDataFile("Korean.txt", "String_001 = 서둘러!\"\nString_050 = 오십\"\n");
  h.WriteDataFile("English_hack.txt", "String_001 = Hurry up!\"\n");
  G().GameLanguage = LangKorean;
  SetupLanguageText();
  EXPECT_EQ(GetTranslation(50), "오십");
  G().GameLanguage = LangEnglish;
  SetupLanguageText();
  EXPECT_EQ(GetTranslation(1), "Hurry up!");
  // The English file has no entry 50, so the placeholder must be put back on each load; otherwise
  // the Korean text would linger.
  EXPECT_EQ(GetTranslation(50), "Text 50");
}

TEST(LanguageTest, MissingFileKeepsPlaceholdersWithOneLine) {
  Harness h;
  G().GameLanguage = LangRussian;
  SetupLanguageText();
  EXPECT_TRUE(h.Logged("LOADING RUSSIAN"));
  EXPECT_EQ(GetTranslation(30), "Text 30");
  int reports = 0;
  // Counts the log lines that name the file: a failed open is reported exactly once.
  for (const auto& l : h.Log()) reports += l.find("Russian.txt") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

TEST(LanguageTest, LanguageOutsideTheTableLoadsEnglishSilently) {
  Harness h;
  h.WriteDataFile("English_hack.txt", "String_003 = Three\"\n");
  // 2.5 is rejected, not cut down to 2. NaN and 1e300 have to be rejected while still doubles,
  // since converting them to an integer type is undefined.
  for (double lang : {12.0, 2.5, -1.0, std::nan(""), 1e300}) {
    G().GameLanguage = lang;
    SetupLanguageText();
    EXPECT_EQ(GetTranslation(3), "Three") << lang;
  }
  for (const auto& l : h.Log()) EXPECT_EQ(l.find("LOADING"), std::string::npos) << l;
}

// One start-up choice: platform and system language code in, GameLanguage and log texts out. When
// analytics is nullptr, line is not read either.
struct ChoiceCase {
  rt::PlatformKind platform;
  const char* code;
  double language;
  const char* analytics;  // nullptr: nothing sent
  const char* line;
};

TEST(LanguageTest, StartUpChoice) {
  // The same code can end differently by platform: de gives German on Linux but default English on
  // Android, where fi still gives Finnish. On Windows Store, fr gives English and sends nothing.
  const ChoiceCase cases[] = {
      {rt::PlatformLinux, "de", LangGerman, "Game Language->German", "OS Lang - GERMAN"},
      {rt::PlatformWindows, "ko", LangKorean, "Game Language->Korean", "OS Lang - Korean"},
      {rt::PlatformMacOS, "ru", LangRussian, "Game Language->Russian", "OS Lang - Russian"},
      {rt::PlatformLinux, "pt", LangEnglish, "Game Language->Default English / OS Language->pt",
       "Default language->ENGLISH"},
      {rt::PlatformAndroid, "de", LangEnglish, "Game Language->Default English / OS Language->de",
       "Default language->ENGLISH"},
      {rt::PlatformAndroid, "fi", LangFinnish, "Game Language->Finnish", "OS Lang - Finnish"},
      {rt::PlatformIOS, "sv", LangSwedish, "Game Language->Swedish", "OS Lang - SWEDISH"},
      {rt::PlatformWindowsStore, "fr", LangEnglish, nullptr, nullptr},
  };
  for (const ChoiceCase& c : cases) {
    Harness h;
    rt::SetPlatform(c.platform);
    rt::SetSystemLanguage(c.code);
    ChooseStartLanguage();
    EXPECT_EQ(G().GameLanguage, c.language) << c.code;
    int sent = 0;
    // rfind with start 0 matches only at the beginning of the line, so this counts lines that
    // start with the analytics prefix.
    for (const auto& l : h.Log()) sent += l.rfind(rt::kAnalyticsPrefix, 0) == 0;
    if (c.analytics) {
      EXPECT_TRUE(h.Logged(std::string(rt::kAnalyticsPrefix) + c.analytics)) << c.code;
      EXPECT_TRUE(h.Logged(c.line)) << c.code;
      EXPECT_EQ(sent, 1);
    } else {
      EXPECT_EQ(sent, 0);
    }
    // The bank is set up in every case, including the one that sends nothing.
    EXPECT_TRUE(h.Logged(" --- CREATING LANAGUAGE BANK --- "));
  }
}

TEST(LanguageTest, FontMagicByLanguage) {
  Harness h;
  struct Case {
    int language, slot;
    const char* font;
  };
  // The order matters at the end: the last case leaves BaseFont3 as the current font, and the loop
  // after this one relies on that.
  const Case cases[] = {
      {LangRussian, 0, "RUFont1"},
      {LangRussian, 1, "RUCrapHighScoreFont"},
      {LangRussian, 2, "RUCrapHighScoreFont"},
      {LangRussian, 4, "RUCrapHighScoreFont"},
      {LangFrench, 4, "CrapHighscoreFont"},
      {LangFrench, 0, "BaseFont0"},
      {LangFinnish, 2, "BaseFont2"},
      {LangKorean, 0, "Korean_font1"},
      {LangKorean, 1, "Korean"},
      {LangKorean, 2, "Korean_MapScreenFont"},
      {LangKorean, 4, "Korean_MapScreenFont"},
      {LangEnglish, 3, "BaseFont3"},
  };
  for (const Case& c : cases) {
    G().GameLanguage = c.language;
    FontMagic(c.slot);
    EXPECT_EQ(CurrentFont(), c.font) << c.language << "/" << c.slot;
  }
  // Outside the nine languages nothing changes.
  for (double lang : {9.0, 6.5, std::nan(""), 1e300}) {
    G().GameLanguage = lang;
    FontMagic(4);
    EXPECT_EQ(CurrentFont(), "BaseFont3") << lang;
  }
}

}  // namespace

namespace {

// The language files the build ships: every one loads, and the texts the
// game shows first are real texts, not placeholders.
TEST(LanguageTest, ShippedFilesLoad) {
  testing_support::Harness h;
  // Reads the build's real data folder in place of files written by the test.
  rt::SetDataDir(VELMORA_DATA_DIR);
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    G().GameLanguage = lang;
    SetupLanguageText();
    // The placeholder of entry n is its number after the word Text, so any other value must have
    // come from the file.
    EXPECT_NE(GetTranslation(Txt::HurryUp), "Text 1") << LanguageFileName(lang);
    EXPECT_NE(GetTranslation(Txt::TotalScore), "Text 13") << LanguageFileName(lang);
  }
  // One harness spans the whole loop, so this log covers the loading of every language.
  for (const auto& l : h.Log()) EXPECT_EQ(l.find("cannot open"), std::string::npos) << l;
}

}  // namespace
