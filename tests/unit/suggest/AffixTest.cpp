#include <gtest/gtest.h>

#include "text/Utf16.h"
#include "suggest/ACompletion.h"
#include "suggest/clsE2BCharBased.h"

namespace quilo {

TEST(SplitAffixes, SignsAroundTheLettersAreAffixes) {
  struct Case {
    std::u16string text, prefix, core, suffix;
  } cases[] = {
      {u"(ami)", u"(", u"ami", u")"},
      {u"\"ki?\"", u"\"", u"ki", u"?\""},
      {u"ami:", u"", u"ami", u":"},         // the colon ends a word only
      {u":ami", u"", u":ami", u""},
      {u"$5", u"", u"$5", u""},             // dollar sign and circumflex are letters here
      {u"ka^", u"", u"ka^", u""},
      {u"a.b", u"", u"a.b", u""},           // signs inside the word stay in the core
      {u"...", u"...", u"", u""},           // only signs: all prefix
      {u"(:", u"(", u"", u":"},           // the colon is no prefix sign
      {u"`ka`", u"`", u"ka", u"`"},
      {u"[_ami_]", u"[_", u"ami", u"_]"},
      {u"আমি!", u"", u"আমি", u"!"},
      {u"", u"", u"", u""},
  };
  for (const auto& c : cases) {
    const TAffixes split = SplitAffixes(c.text);
    EXPECT_EQ(split.Prefix, c.prefix) << ToUtf8(c.text);
    EXPECT_EQ(split.Core, c.core) << ToUtf8(c.text);
    EXPECT_EQ(split.Suffix, c.suffix) << ToUtf8(c.text);
  }
}

TEST(StripPunctuation, RemovesAsciiSignsTakaAndDanda) {
  EXPECT_EQ(StripPunctuation(u"(আমি)।"), u"আমি");
  EXPECT_EQ(StripPunctuation(u"৳৫"), u"৫");
  EXPECT_EQ(StripPunctuation(u"a$b^c:d"), u"abcd");
  EXPECT_EQ(StripPunctuation(u"!\"#%&'()*+,-./;<=>?@[\\]_`{|}~"), u"");
  EXPECT_EQ(StripPunctuation(u"ক্\u200Cত ১২"), u"ক্\u200Cত ১২");  // letters, joiners, digits, spaces stay
}

}  // namespace quilo
