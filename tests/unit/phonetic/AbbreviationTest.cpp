/*
 * Tests the abbreviation converter, which spells out a word made only of capitals, digits and
 * separators. Words containing a lowercase letter give an empty result. Results are compared as
 * hex code-unit strings, so a mismatch shows exactly which unit differs.
 */
#include <gtest/gtest.h>

#include "TranslitFixture.h"
#include "phonetic/clsAbbreviation.h"

namespace quilo::testing {
namespace {

// A fresh converter is made for each call, so no state carries from one check to the next.
std::string Reading(const std::u16string& english) { return Hex(TAbbreviation().CheckConvert(english)); }

TEST(Abbreviation, EveryCapitalAndDigitHasItsReading) {
  const struct {
    char16_t letter;
    const char* reading;
  } names[] = {
      {u'A', "098F"},
      {u'B', "09AC 09BF"},
      {u'C', "09B8 09BF"},
      {u'D', "09A1 09BF"},
      {u'E', "0987"},
      {u'F', "098F 09AB"},
      {u'G', "099C 09BF"},
      {u'H', "098F 0987 099A"},
      {u'I', "0986 0987"},
      {u'J', "099C 09C7"},
      {u'K', "0995 09C7"},
      {u'L', "098F 09B2"},
      {u'M', "098F 09AE"},
      {u'N', "098F 09A8"},
      {u'O', "0993"},
      {u'P', "09AA 09BF"},
      {u'Q', "0995 09BF 0989"},
      {u'R', "0986 09B0"},
      {u'S', "098F 09B8"},
      {u'T', "099F 09BF"},
      {u'U', "0987 0989"},
      {u'V', "09AD 09BF"},
      {u'W', "09A1 09AC 09CD 09B2 09BF 0989"},
      {u'X', "098F 0995 09CD 09B8"},
      {u'Y', "0993 09DF 09BE 0987"},
      {u'Z', "099C 09C7 09A1"},
  };
  // Each capital alone must give the expected readings, and digits convert one for one.
  for (const auto& n : names) EXPECT_EQ(Reading(std::u16string(1, n.letter)), n.reading) << char(n.letter);
  EXPECT_EQ(Reading(u"0123456789"), "09E6 09E7 09E8 09E9 09EA 09EB 09EC 09ED 09EE 09EF");
}

TEST(Abbreviation, WordsWithoutLowerCaseAreSpelledOut) {
  const struct {
    std::u16string english;
    std::string bangla;
  } cases[] = {
      {u"USA", "ইউএসএ"},
      {u"BD", "বিডি"},
      {u"W", "ডব্লিউ"},
      {u"2G", "২জি"},
      {u"123", "১২৩"},
      {u"A-B", "এ-বি"},
      {u"  BD\t\r\n", "বিডি"},
      {u"A B", "এ বি"},
      {u"\u00C9T", "\u00C9টি"},
      {u"Usa", ""},
      {u"BDz", ""},
      {u"ami", ""},
      {u"   ", ""},
      {u"", ""},
  };
  // Leading and trailing whitespace is trimmed, while inner spaces, hyphens and non-ASCII letters
  // are kept. One lowercase letter anywhere empties the whole result, as does a string that is
  // blank or empty.
  for (const auto& c : cases) EXPECT_EQ(Reading(c.english), Hex(FromUtf8(c.bangla))) << ToUtf8(c.english);
}

}  // namespace
}  // namespace quilo::testing
