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
}

}  // namespace quilo
