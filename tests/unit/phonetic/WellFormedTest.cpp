// Every short spelling, and a large sample of longer ones, gives well-formed Bangla: no
// independent vowel followed by a vowel sign, no two vowel signs in a row, no double hasanta.
#include <random>

#include "TranslitFixture.h"
#include "phonetic/BanglaChars.h"

namespace quilo::testing {
namespace {

// The characters a typist's spelling is made of: letters in both cases and the backtick.
const std::u16string kAlphabet = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ`";

class WellFormedTest : public TranslitTest {
 protected:
  // Converts English and records it when the result is malformed; stops recording after a few.
  // A backtick after a vowel asks for the sign on purpose, so such spellings are passed over.
  void Check(const std::u16string& english) {
    for (size_t i = 1; i < english.size(); ++i)
      if (english[i] == u'`' && TEnglishToBangla::Vowel(english.substr(i - 1, 1))) return;
    const std::u16string bangla = converter.Convert(english);
    if (FindMalformed(bangla) == std::u16string_view::npos) return;
    if (++faults <= 20) ADD_FAILURE() << ToUtf8(english) << " -> " << Hex(bangla);
  }
  int faults = 0;
};

TEST(FindMalformed, FindsEachFaultAndAcceptsWellFormedText) {
  struct Case {
    const char16_t* text;
    size_t at;
  };
  const Case cases[] = {
      {u"হাওয়া", std::u16string_view::npos},
      {u"অ্যা", std::u16string_view::npos},  // a vowel, the hasanta, ya and a sign
      {u"াক", std::u16string_view::npos},       // a sign at the start: written on purpose
      {u"হাওা", 3},                              // independent vowel, then a sign
      {u"অ্যাা", 4},                             // two signs
      {u"কোে", 2},                               // the o-sign counts as a sign
      {u"র্্ব", 2},                              // double hasanta
      {u"র্\u200D্য", 3},                        // ... with a joiner between
  };
  for (const Case& c : cases) EXPECT_EQ(FindMalformed(c.text), c.at) << ToUtf8(c.text);
}

TEST_F(WellFormedTest, EverySpellingOfOneToThreeCharacters) {
  for (char16_t a : kAlphabet) {
    Check({a});
    for (char16_t b : kAlphabet) {
      Check({a, b});
      for (char16_t c : kAlphabet) Check({a, b, c});
    }
  }
  EXPECT_EQ(faults, 0);
}

TEST_F(WellFormedTest, RandomLongerSpellings) {
  std::mt19937 random(16);
  std::uniform_int_distribution<size_t> letter(0, kAlphabet.size() - 1), length(4, 12);
  for (int n = 0; n < 300000; ++n) {
    std::u16string english(length(random), u'a');
    for (char16_t& c : english) c = kAlphabet[letter(random)];
    Check(english);
  }
  EXPECT_EQ(faults, 0);
}

}  // namespace
}  // namespace quilo::testing
