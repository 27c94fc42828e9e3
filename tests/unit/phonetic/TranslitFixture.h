#pragma once
// Shared by the transliteration tests: a converter with known settings and empty
// dictionaries, and code points written as hex ("0995 09CD 09B7") for exact comparisons.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <sstream>
#include <string>

#include "phonetic/clsEnglishToBangla.h"
#include "text/Utf16.h"
#include "suggest/PostcorrectionEx.h"

namespace quilo::testing {

inline std::u16string CodePoints(const std::string& hex) {
  std::u16string text;
  std::istringstream in(hex);
  std::string unit;
  while (in >> unit) text += char16_t(std::stoul(unit, nullptr, 16));
  return text;
}

inline std::string Hex(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%s%04X", out.empty() ? "" : " ", unsigned(c));
    out += buf;
  }
  return out;
}

// An English spelling and the Bangla text expected for it.
struct Conversion {
  const char* english;
  const char* bangla;
};

class TranslitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    converter.Options.Dot = true;
    converter.Options.CharWithDot = false;
    PostCorrectionList().clear();
    EmojiList().clear();
    converter.SetAutoCorrectEnabled(false);
  }
  void TearDown() override {
    PostCorrectionList().clear();
    EmojiList().clear();
  }

  // The conversion as hex, so a failure shows exactly which code point differs.
  std::string HexOf(const std::string& english) { return Hex(converter.Convert(FromUtf8(english))); }

  void ExpectConversions(std::initializer_list<Conversion> cases) {
    for (const Conversion& c : cases) EXPECT_EQ(HexOf(c.english), Hex(FromUtf8(c.bangla))) << c.english;
  }

  // Looks words up in the lists the tests fill.
  TEnglishToBangla converter{TransliterationOptions()};
};

}  // namespace quilo::testing
