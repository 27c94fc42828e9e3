/*
 * Turns the raw bytes of a correction list into UTF-16 text, or refuses them. Read-only lists go
 * through a strict UTF-8 check before conversion. User lists are decoded by byte-order mark as
 * UTF-8, or as UTF-16 in either byte order. Both paths end in Checked, which refuses empty text,
 * unpaired surrogates and control characters other than Tab, CR and LF.
 */
#include "suggest/ListText.h"

#include <string_view>

#include "text/Utf16.h"

namespace quilo {
namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates,
// nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t length;
    char32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      length = 2, cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3, cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4, cp = c & 0x07;
    } else {
      // Refused lead bytes: stray continuation bytes 80 to BF, C0 and C1 (which could only start
      // overlong two-byte forms), and F5 to FF.
      return false;
    }
    // A sequence cut off by the end of the text is refused.
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + k]);
      if (!IsContinuation(cc)) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Examples: E0 80 80 gives 0, below 0x800 (overlong); ED A0 80 gives 0xD800 (a surrogate); F4
    // 90 80 80 gives 0x110000 (too high).
    if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += length;
  }
  return true;
}

bool IsListCharacter(char16_t c) {
  if (c == u'\t' || c == u'\r' || c == u'\n') return true;
  return c >= 0x20 && !(c >= 0x7F && c <= 0x9F);  // neither C0 nor DEL nor C1 controls
}

// Surrogates come in pairs, and no control character but Tab, CR and LF.
bool IsListText(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return false;
      ++i;
    } else if ((c >= 0xDC00 && c <= 0xDFFF) || !IsListCharacter(c)) {
      return false;
    }
  }
  return true;
}

std::optional<std::u16string> Checked(std::u16string text) {
  if (text.empty() || !IsListText(text)) return std::nullopt;
  return text;
}

}  // namespace

std::optional<std::u16string> ListText(std::span<const uint8_t> content) {
  std::string_view text(reinterpret_cast<const char*>(content.data()), content.size());
  if (text.starts_with(Utf8Bom)) text.remove_prefix(Utf8Bom.size());
  if (!IsValidUtf8(text)) return std::nullopt;
  return Checked(FromUtf8(text));
}

std::optional<std::u16string> UserListText(std::span<const uint8_t> content) {
  // A UTF-8 mark hands over the whole content, since ListText strips the mark itself.
  if (content.size() >= 3 && content[0] == 0xEF && content[1] == 0xBB && content[2] == 0xBF) return ListText(content);
  bool bigEndian = false;
  if (content.size() >= 2 && ((content[0] == 0xFF && content[1] == 0xFE) || (content[0] == 0xFE && content[1] == 0xFF))) {
    bigEndian = content[0] == 0xFE;
    content = content.subspan(2);
  }
  // An odd byte count cannot be UTF-16 and is refused. Example: FE FF 00 41 gives A big-endian; 41
  // 00 without a mark gives A little-endian.
  if (content.size() % 2 != 0) return std::nullopt;
  std::u16string text;
  text.reserve(content.size() / 2);
  for (std::size_t i = 0; i < content.size(); i += 2) {
    const uint8_t first = content[i], second = content[i + 1];
    text.push_back(bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first));
  }
  return Checked(std::move(text));
}

}  // namespace quilo
