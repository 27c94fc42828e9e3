/*
 * Tests the English-to-Bangla phonetic converter. It covers the first-character class tests, the
 * case folding that keeps only meaningful capitals, and the split of surrounding punctuation. It
 * also covers whole conversions through the fixture's converter. The later tests set converter
 * state before converting: the pending literal period flag, the auto-correct switch with the
 * post-correction and emoji lists, and the Dot option.
 */
#include "TranslitFixture.h"

namespace quilo::testing {
namespace {

TEST(EnglishContextTests, LookAtTheFirstCharacterIgnoringCase) {
  using T = TEnglishToBangla;
  // Only the first character counts, and case is ignored, so "ab" is a vowel while y and a Bangla
  // letter are not.
  for (auto v : {u"a", u"E", u"i", u"O", u"u", u"ab"}) EXPECT_TRUE(T::Vowel(v)) << ToUtf8(v);
  for (auto v : {u"", u"b", u"y", u"5", u"`", u"\u0985"}) EXPECT_FALSE(T::Vowel(v)) << ToUtf8(v);
  // y and w count as consonants. A digit, a sign or a Bangla letter does not.
  for (auto c : {u"b", u"T", u"Z", u"z", u"D", u"J", u"q", u"y", u"w"}) EXPECT_TRUE(T::Consonent(c)) << ToUtf8(c);
  for (auto c : {u"", u"a", u"e", u"I", u"o", u"U", u"5", u".", u"{", u"\u0995"})
    EXPECT_FALSE(T::Consonent(c)) << ToUtf8(c);
  for (auto n : {u"0", u"5", u"9"}) EXPECT_TRUE(T::Number(n));
  for (auto n : {u"", u"a", u"\u09EB", u"/"}) EXPECT_FALSE(T::Number(n));
}

TEST(CorrectCase, KeepsOnlyTheCasesThatChooseALetter) {
  // Capitals are lowered except D, G, I, N, O, R, S, T, U, Y and Z, which keep their case.
  // Non-letters and non-ASCII pass unchanged. With true, J also keeps its case, so JjK gives Jjk.
  EXPECT_EQ(TEnglishToBangla::CorrectCase(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", false), u"abcDefGhIjklmNOpqRSTUvwxYZ");
  EXPECT_EQ(TEnglishToBangla::CorrectCase(u"abcdefghijklmnopqrstuvwxyz", false), u"abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(TEnglishToBangla::CorrectCase(u"1.$ \u0995\u00C4", false), u"1.$ \u0995\u00C4");
  EXPECT_EQ(TEnglishToBangla::CorrectCase(u"JjK", true), u"Jjk");
}

TEST(SplitPunctuation, KeepsTheSignsTheRulesConvertInsideTheWord) {
  struct Split {
    std::u16string text, prefix, core, suffix;
  };
  // Punctuation at either end is split off, except what the rules convert: a lone colon, a doubled
  // comma, a backtick, a dollar sign and a caret stay in the core. Followed by a backtick, a colon
  // or period splits off with it. A single comma at an end is split off, and all-punctuation input
  // goes wholly to the prefix.
  const Split cases[] = {
      {u"(ami)", u"(", u"ami", u")"},
      {u"ami", u"", u"ami", u""},
      {u"\"ki?!\"", u"\"", u"ki", u"?!\""},
      {u"...", u"...", u"", u""},
      {u",ami,", u",", u"ami", u","},
      {u"k,,t", u"", u"k,,t", u""},
      {u",,k", u"", u",,k", u""},
      {u"ki,,", u"", u"ki,,", u""},
      {u"a:", u"", u"a:", u""},
      {u"a:`", u"", u"a", u":`"},
      {u":`ki", u":`", u"ki", u""},
      {u"ki.`", u"", u"ki", u".`"},
      {u".`ki", u".`", u"ki", u""},
      {u"`ki", u"", u"`ki", u""},
      {u"ki`", u"", u"ki`", u""},
      {u"$5", u"", u"$5", u""},
      {u"^k^", u"", u"^k^", u""},
      {u"@#%&*+-/;<=>[\\]_{|}~'", u"@#%&*+-/;<=>[\\]_{|}~'", u"", u""},
  };
  for (const Split& c : cases) {
    const TPunctuationSplit s = TEnglishToBangla::SplitPunctuation(c.text);
    EXPECT_EQ(s.Prefix, c.prefix) << ToUtf8(c.text);
    EXPECT_EQ(s.Core, c.core) << ToUtf8(c.text);
    EXPECT_EQ(s.Suffix, c.suffix) << ToUtf8(c.text);
  }
}

TEST_F(TranslitTest, DigitsSignsAndSeparators) {
  // Among the expectations: one or two periods become dandas, while three stay periods. A backtick
  // after a sign keeps the sign literal, and between letters it stops them combining. Text already
  // in Bangla or outside ASCII passes through.
  ExpectConversions({
      {"", ""},
      {"ami", "আমি"},
      {"Ami", "আমি"},
      {"BAri", "বারি"},
      {"1.5", "১.৫"},
      {"0123456789", "০১২৩৪৫৬৭৮৯"},
      {"ki.", "কি।"},
      {"ki..", "কি।।"},
      {"ki...", "কি..."},
      {"ki.`", "কি."},
      {"$5", "৳৫"},
      {"k,,t", "ক\u09CD\u200Cত"},
      {"k,t", "ক,ত"},
      {"a:", "আঃ"},
      {"a:`", "আ:"},
      {"k`h", "কহ"},
      {"k^", "কঁ"},
      {"k^`", "ক^"},
      {"k i", "ক ই"},
      {"k%(a)", "ক%(আ)"},
      {"k\u00e9", "ক\u00e9"},
      {"\u0995a", "\u0995আ"},
  });
}

TEST_F(TranslitTest, WordStartIsAfterNothingOrAfterANonAlphanumeric) {
  // A backtick vanishes but still counts as a non-alphanumeric before the next letter, so x after
  // it converts as at a word start. A digit is alphanumeric, so 5x converts as inside a word.
  ExpectConversions({
      {"x", "এক্স"},
      {"ax", "আক্স"},
      {"5x", "৫ক্স"},
      {"`x", "এক্স"},
      {".x", "।এক্স"},
      {"k x", "ক এক্স"},
      {"`wa", "ও\u09DFা"},
      {"kwa", "ক্বা"},
      {"5wa", "৫ওা"},
  });
}

TEST_F(TranslitTest, PendingLiteralPeriodStaysAPeriodOnce) {
  // The flag turns one period literal and is then cleared, so the same text converts normally the
  // next time.
  converter.LiteralPeriodPending = true;
  EXPECT_EQ(HexOf("ki."), Hex(FromUtf8("কি.")));
  EXPECT_FALSE(converter.LiteralPeriodPending);
  EXPECT_EQ(HexOf("ki."), Hex(FromUtf8("কি।")));

  converter.LiteralPeriodPending = true;
  EXPECT_EQ(HexOf("ki.."), Hex(FromUtf8("কি..")));
  EXPECT_FALSE(converter.LiteralPeriodPending);

  // A decimal point keeps the flag for the period still to come.
  converter.LiteralPeriodPending = true;
  // The period between digits is a decimal point and leaves the flag alone. "1.5" leaves it set;
  // only the final period in "1.5." uses it up.
  EXPECT_EQ(HexOf("1.5."), Hex(FromUtf8("১.৫.")));
  EXPECT_FALSE(converter.LiteralPeriodPending);
  converter.LiteralPeriodPending = true;
  EXPECT_EQ(HexOf("1.5"), Hex(FromUtf8("১.৫")));
  EXPECT_TRUE(converter.LiteralPeriodPending);
}

TEST_F(TranslitTest, PostCorrectionReplacesTheWordOrItsCore) {
  // The list is keyed by lowercase words and matched against the word's core inside its
  // punctuation. The stored value is converted in place of the word. kii is not a key and converts
  // as usual, and an empty value removes the word.
  PostCorrectionList()[u"ki"] = u"kI";
  PostCorrectionList()[u"gone"] = u"";
  converter.SetAutoCorrectEnabled(true);
  ExpectConversions({
      {"ki", "কী"},
      {"KI", "কী"},  // keys ignore case
      {"(ki)", "(কী)"},
      {"\"ki?\"", "\"কী?\""},
      {"ki.", "কী।"},
      {"kii", "কিই"},
      {"gone", ""},
  });
  converter.SetAutoCorrectEnabled(false);
  ExpectConversions({{"ki", "কি"}, {"(ki)", "(কি)"}});
}

TEST_F(TranslitTest, PostCorrectionValueIsScannedAsStored) {
  PostCorrectionList()[u"bd"] = u"Bangladesh";  // B reaches the scan unfolded and is copied
  converter.SetAutoCorrectEnabled(true);
  EXPECT_EQ(HexOf("bd"), Hex(FromUtf8("Bাংলাদেশ")));
}

TEST_F(TranslitTest, EmojiTextMappedToItselfPassesThrough) {
  // An entry acts only when the text maps to itself; then the text passes through unconverted.
  EmojiList()[u":)"] = u":)";
  EmojiList()[u":D"] = u"grin";  // not mapped to itself: no effect
  EmojiList()[u"a|b"] = u"a|b";
  converter.SetAutoCorrectEnabled(true);
  ExpectConversions({
      {":)", ":)"},
      {":D", "ঃড"},
      {"a.b", "a|b"},  // with the dot setting a period is looked up as a bar
  });
  // With Dot off, a period is no longer looked up as a bar, so a.b converts normally. With
  // auto-correct off, the emoji list is not used at all.
  converter.Options.Dot = false;
  EXPECT_EQ(HexOf("a.b"), Hex(FromUtf8("আ।ব")));
  converter.SetAutoCorrectEnabled(false);
  EXPECT_EQ(HexOf(":)"), Hex(FromUtf8("ঃ)")));
}

}  // namespace
}  // namespace quilo::testing
