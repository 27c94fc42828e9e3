// What a correction list may hold: a damaged container can unpack to bytes that are no text, and
// those must never reach the user's document.
#include "suggest/ListText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quilo {
namespace {

// Raw bytes of a narrow string, with no terminator added.
std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Writes each unit low byte first, after an optional FF FE mark; for example U+0995 becomes 95 09.
std::vector<uint8_t> Utf16Le(std::u16string_view text, bool bom = true) {
  std::vector<uint8_t> bytes;
  if (bom) bytes = {0xFF, 0xFE};
  for (char16_t c : text) {
    bytes.push_back(static_cast<uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<uint8_t>(c >> 8));
  }
  return bytes;
}

// ListText takes UTF-8 only. An optional byte-order mark is dropped from the result. Empty input,
// a mark alone, malformed, overlong, surrogate or out-of-range sequences, and control characters
// other than Tab, CR and LF (including NUL, DEL and C1) are refused.
TEST(ListText, AcceptsWellFormedTextAndRefusesWhatCannotBeAList) {
  struct Case {
    const char* what;
    std::string content;
    bool accepted;
  };
  const Case cases[] = {
      {"lines with Tab, CR LF and Bangla", "amr amar\r\n/water\t\xE0\xA6\xAA\xE0\xA6\xBE\n", true},
      {"a byte-order mark", "\xEF\xBB\xBF:) :)\n", true},
      {"a letter outside the basic plane", "x \xF0\x9F\x98\x80\n", true},
      {"nothing", "", false},
      {"only a byte-order mark", "\xEF\xBB\xBF", false},
      {"a stray continuation byte", "amr am\x80r\n", false},
      {"a sequence cut short", "amr \xE0\xA6", false},
      {"an overlong letter", "amr \xC1\x81\n", false},
      {"an overlong three-byte form", "\xE0\x80\xAF", false},
      {"an encoded surrogate", "\xED\xA0\x80", false},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false},
      {"a control character", "vlo \x1C\n", false},
      {"NUL", std::string("a\0b", 3), false},
      {"DEL", "a\x7F", false},
      {"a C1 control", "a\xC2\x85", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ListText(Bytes(c.content)).has_value(), c.accepted) << c.what;
  EXPECT_EQ(ListText(Bytes("\xEF\xBB\xBF" "a b\n")), u"a b\n");
}

// UserListText also accepts UTF-16 in the byte order its mark gives, reads markless input as
// little-endian, and takes UTF-8 only after a mark. An odd byte count and an unpaired surrogate
// are refused.
TEST(ListText, UserFilesAreRefusedForBrokenUtf16AndControlCharacters) {
  struct Case {
    const char* what;
    std::vector<uint8_t> content;
    bool accepted;
  };
  const Case cases[] = {
      {"little-endian with a mark", Utf16Le(u"//h\r\nami আমি\r\n"), true},
      {"without a mark", Utf16Le(u"//h\r\nami আমি\r\n", false), true},
      {"big-endian with a mark", {0xFE, 0xFF, 0x00, 'a', 0x00, '\n'}, true},
      {"UTF-8 with a mark", Bytes("\xEF\xBB\xBF//h\nami x\n"), true},
      {"a surrogate pair", Utf16Le(u"x \U0001F600"), true},
      {"nothing", {}, false},
      {"only a mark", {0xFF, 0xFE}, false},
      {"an odd number of bytes", {0xFF, 0xFE, 'a', 0, 'b'}, false},
      {"a lone high surrogate", Utf16Le(u"x \xD83D y"), false},
      {"a lone low surrogate", Utf16Le(u"x \xDE00"), false},
      {"a control character", Utf16Le(u"vlo \x001C"), false},
      {"broken UTF-8 after its mark", Bytes("\xEF\xBB\xBFx \xC3"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(UserListText(c.content).has_value(), c.accepted) << c.what;
  // Without a mark, little-endian text decodes back to exactly the units written.
  EXPECT_EQ(UserListText(Utf16Le(u"//h\r\nami আমি")), u"//h\r\nami আমি");
}

}  // namespace
}  // namespace quilo
