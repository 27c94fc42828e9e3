/*
 * Checks the UTF-8 and UTF-16 conversions: valid text survives a round trip, a four-byte character
 * takes two UTF-16 units, and malformed bytes become U+FFFD, one for a valid sequence that is cut
 * short and one for each byte that can never begin or continue a valid form.
 */
#include <gtest/gtest.h>

#include "text/Utf16.h"

namespace quilo {

TEST(Utf16, RoundTripsBanglaAndAstralText) {
  const std::string samples[] = {"", "abc", "আমি বাংলায় গান গাই", "\xF0\x9F\x98\x80 ok"};
  for (const auto& s : samples) EXPECT_EQ(ToUtf8(FromUtf8(s)), s);
  EXPECT_EQ(FromUtf8("\xF0\x9F\x98\x80").size(), 2u);
}

TEST(Utf16, MalformedBytesBecomeReplacementCharacters) {
  EXPECT_EQ(FromUtf8("a\xFF" "b"), u"a\uFFFDb");
  EXPECT_EQ(FromUtf8("\xE0\xA6"), u"\uFFFD");
  // Overlong forms, encoded surrogates and values past U+10FFFF stand for nothing.
  EXPECT_EQ(FromUtf8("\xC0\x80"), u"\uFFFD\uFFFD");
  EXPECT_EQ(FromUtf8("\xE0\x80\xBC"), u"\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(FromUtf8("\xF0\x80\x80\x80"), u"\uFFFD\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(FromUtf8("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(FromUtf8("\xF4\x90\x80\x80"), u"\uFFFD\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(FromUtf8("\xC2\x80\xE0\xA0\x80\xF4\x8F\xBF\xBF"), u"\u0080\u0800\U0010FFFF");
}

}  // namespace quilo
