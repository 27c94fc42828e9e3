/*
 * Checks the Bangla character predicates by scanning the whole Bangla block, and checks the named
 * character constants against their code points. Set membership is compared as one string, so an
 * extra or missing character shows in the diff.
 */
#include <gtest/gtest.h>

#include "phonetic/BanglaChars.h"

namespace quilo {
namespace {

// Every code unit of the Bangla block plus the joiners and the danda that passes a test.
std::u16string Members(bool (*test)(char16_t)) {
  // The extra units probe just outside the block: the danda, both joiners, and ASCII a and 0. The
  // expected strings show that none of them passes either test.
  std::u16string found;
  for (char16_t c = 0x0980; c <= 0x09FF; ++c)
    if (test(c)) found += c;
  for (char16_t c : {u'\u0964', u'\u200C', u'\u200D', u'a', u'0'})
    if (test(c)) found += c;
  return found;
}

TEST(BanglaChars, VowelTestAcceptsExactlyTheVowelLettersAndSigns) {
  EXPECT_EQ(Members(IsBanglaVowel),
            u"\u0985\u0986\u0987\u0988\u0989\u098A\u098B\u098C\u098F\u0990\u0993\u0994"
            u"\u09BE\u09BF\u09C0\u09C1\u09C2\u09C3\u09C4\u09C7\u09C8\u09CB\u09CC\u09E0\u09E1\u09E2\u09E3");
}

// SignO is a vowel but not a vowel sign, so it appears in the first list and not in this one.
TEST(BanglaChars, VowelSignTestLeavesOutSignO) {
  EXPECT_EQ(Members(IsBanglaVowelSign),
            u"\u09BE\u09BF\u09C0\u09C1\u09C2\u09C3\u09C4\u09C7\u09C8\u09CC\u09E2\u09E3");
  EXPECT_FALSE(IsBanglaVowelSign(SignO));
  EXPECT_TRUE(IsBanglaVowel(SignO));
  for (char16_t c : {LetterKA, SignAnusvara, SignVirama, LetterYYA, Digit5}) EXPECT_FALSE(IsBanglaVowel(c)) << int(c);
}

TEST(BanglaChars, PrecomposedLettersAndDigitsHaveTheirCodePoints) {
  EXPECT_EQ(LetterRRA, 0x09DC);
  EXPECT_EQ(LetterRHA, 0x09DD);
  EXPECT_EQ(LetterYYA, 0x09DF);
  const char16_t digits[] = {Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9};
  for (int n = 0; n < 10; ++n) EXPECT_EQ(digits[n], 0x09E6 + n);
}

}  // namespace
}  // namespace quilo
