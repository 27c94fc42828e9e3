#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "phonetic/clsPhoneticRegExBuilder.h"
#include "storage/Utf16.h"
#include "suggest/RegexMatcher.h"

namespace quilo {
namespace {

const std::u16string kPhala = u"(্[যবম])?";
const std::u16string kSign = u"([ঃঁ]?)";
const std::u16string kVirama = u"(্?)";

// The dictionary search's use: anchored, compiled as built, a match must not be empty.
RegexMatcher Anchored(TEnglishToRegEx& builder, const std::u16string& english) {
  RegexMatcher m(u"^" + builder.Convert(english) + u"$");
  EXPECT_TRUE(m.IsValid()) << ToUtf8(english) << ": " << m.Error();
  return m;
}

}  // namespace

TEST(PhoneticRegExBuilder, BuildsFragmentsWithTheSuffixTheirContextCallsFor) {
  TEnglishToRegEx builder;
  const std::u16string a = u"(([অএ]্যা?)|([আএ])|([\u200D\u200C]?(্য)?া)|(\u09DFা))";
  const std::u16string i = u"(([ইঈিী])|(\u09DF[িী]))";
  struct Case {
    std::u16string english, expected;
  };
  const Case cases[] = {
      // Followed by something: optional phala and sign; at the end: optional sign only.
      {u"ami", a + kPhala + kSign + u"(ম)" + kPhala + kSign + i + kSign},
      // Consonant before consonant: optional virama instead.
      {u"kt", u"(ক)" + kVirama + u"([তটৎ])" + kSign},
      {u"5", u"((৫)|(5)|(পাঁচ))" + kSign},
      {u"6", u"((6)|(৬)|(ছ\u09DF))" + kSign},
      {u"k9", u"(ক)" + kPhala + kSign + u"((৯)|(9)|(ন\u09DF))" + kSign},
      // Digits and other characters look at the character before them, not at themselves.
      {u"k5t", u"(ক)" + kPhala + kSign + u"((৫)|(5)|(পাঁচ))" + kVirama + u"([তটৎ])" + kSign},
      {u"k t", u"(ক)" + kPhala + kSign + u" " + kVirama + u"([তটৎ])" + kSign},
      {u"a b", a + kPhala + kSign + u" " + kPhala + kSign + u"(ব)" + kSign},
      // Characters that are not ASCII pass through as themselves.
      {u"ক", u"ক" + kSign},
      {u"\U0001F600k", u"\U0001F600" + kPhala + kSign + u"(ক)" + kSign},
      // The longest pattern wins: kh is one fragment, k then a is two.
      {u"kh", u"((খ)|(ক্ষ)|((ক)" + kVirama + u"(হ|ঃ|(হ্\u200C?))))" + kSign},
      {u"w", u"(ও|(ও\u09DF)|(্ব))" + kSign},
  };
  for (const auto& c : cases) EXPECT_EQ(builder.Convert(c.english), c.expected) << ToUtf8(c.english);
}

TEST(PhoneticRegExBuilder, IgnoresCaseAndRemovesSigns) {
  TEnglishToRegEx builder;
  const std::u16string ami = builder.Convert(u"ami");
  for (const std::u16string same : {u"Ami", u"AMI", u"a.mi", u"(a)m-i!", u"\\a|m[i]`", u"a{m}^$*+?~@#%&_='\";<>/,:i"}) {
    EXPECT_EQ(builder.Convert(same), ami) << ToUtf8(same);
  }
  EXPECT_EQ(TEnglishToRegEx::CorrectCase(u"AbZ9 আ"), u"abz9 আ");
  std::u16string allSigns;
  for (char16_t c = 0x21; c < 0x7F; ++c) {
    if (!std::isalnum(static_cast<int>(c))) allSigns += c;
  }
  EXPECT_EQ(TEnglishToRegEx::EscapeSpecialCharacters(allSigns + u" "), u" ");
  EXPECT_EQ(TEnglishToRegEx::EscapeSpecialCharacters(u"a1 ক"), u"a1 ক");
}

TEST(PhoneticRegExBuilder, EmptyOrFullyRemovedInputGivesTheEmptyExpression) {
  TEnglishToRegEx builder;
  for (const std::u16string input : {u"", u".", u"...", u"?!,:`"}) {
    EXPECT_EQ(builder.Convert(input), u"") << ToUtf8(input);
    EXPECT_EQ(builder.ln, 0);
  }
  // The scan state does not leak into the next word.
  EXPECT_EQ(builder.Convert(u"k"), u"(ক)" + kSign);
}

TEST(PhoneticRegExBuilder, AnchoredExpressionsMatchTheWordsTheSpellingMayStandFor) {
  struct Case {
    std::u16string english;
    std::vector<std::u16string> accepted;
    std::vector<std::u16string> rejected;
  };
  const Case cases[] = {
      {u"ami", {u"আমি", u"এমি", u"\u09DFামী", u"আম্যি", u"আমিঃ"}, {u"আম", u"আমা", u"আমিই"}},
      {u"Ami", {u"আমি", u"এমি", u"\u09DFামী"}, {u"আম"}},
      {u"kt", {u"কত", u"ক্ত", u"কট", u"কৎ"}, {u"কথ", u"ক্যত"}},
      {u"kmt", {u"ক্ম্ত", u"কমত"}, {u"ক্মত্য"}},
      {u"ka", {u"কা", u"ক্যা", u"ক্বা", u"কাঁ", u"কাঃ"}, {u"ক", u"কি"}},
      {u"5", {u"৫", u"5", u"পাঁচ", u"৫ঃ"}, {u"", u"৬", u"পাচ"}},
      {u"1k", {u"১ক", u"এক্যক", u"1ক"}, {u"ক"}},
      // o: a vowel at the start of a word, possibly nothing inside it.
      {u"o", {u"ও", u"অ", u"অ্য", u"\u09DFো"}, {u""}},
      {u"ok", {u"ওক", u"অক"}, {u"ক"}},
      {u"kor", {u"কর", u"কোর", u"কঅর", u"ক\u09DFর", u"কো\u09DC"}, {u"কার"}},
      {u"k o", {u"ক ও", u"ক অ"}, {u"ক "}},  // after a space the word starts again
      {u"5o", {u"৫", u"৫ও"}, {u"ও"}},       // after a digit it does not
      // Longer patterns are tried first.
      {u"bhalo", {u"ভাল", u"ভালো", u"বহাল"}, {u"ভালা"}},
      {u"khoma", {u"ক্ষমা", u"খমা", u"খোমা"}, {u"কমা"}},
      {u"shongkhya", {u"সংখ্যা", u"শঙ্খ্যা"}, {u"সংখা"}},
      {u"bangla", {u"বাংলা", u"বাঙলা", u"বাঙ্গলা"}, {u"বাংলাদেশ"}},
      {u"ri", {u"ঋ", u"রি", u"হৃ"}, {u"র"}},
      {u"rrin", {u"ঋন", u"ঋণ", u"ররিন"}, {u"রিন"}},
      {u"ghor", {u"ঘর", u"ঘোর", u"গহর"}, {u"গর"}},
      {u"\U0001F600", {u"\U0001F600"}, {u"\U0001F601"}},
  };
  TEnglishToRegEx builder;
  for (const auto& c : cases) {
    RegexMatcher m = Anchored(builder, c.english);
    for (const auto& w : c.accepted) EXPECT_TRUE(m.Matches(w)) << ToUtf8(c.english) << " ~ " << ToUtf8(w);
    for (const auto& w : c.rejected) EXPECT_FALSE(m.Matches(w)) << ToUtf8(c.english) << " !~ " << ToUtf8(w);
  }
}

TEST(PhoneticRegExBuilder, ExpressionsCompileForEveryPairOfCharacters) {
  // Letters, digits, a space and a Bangla letter in every pairing, and alone.
  const std::u16string alphabet = u"abcdefghijklmnopqrstuvwxyz0123456789 ক";
  TEnglishToRegEx builder;
  for (char16_t x : alphabet) {
    for (char16_t y : alphabet) {
      const std::u16string english{x, y};
      RegexMatcher m(builder.Convert(english));
      EXPECT_TRUE(m.IsValid()) << ToUtf8(english) << ": " << m.Error();
    }
  }
}

}  // namespace quilo
