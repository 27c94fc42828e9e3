#pragma once
// ASCII-only case folding: file names, registry names, setting values and the English letters
// typed are compared this way; Bangla and other letters are left alone.
#include <string>
#include <string_view>

namespace quilo {

constexpr char16_t AsciiLower(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c; }

inline std::u16string AsciiLower(std::u16string_view text) {
  std::u16string result(text);
  for (char16_t& c : result) c = AsciiLower(c);
  return result;
}

inline std::u16string AsciiUpper(std::u16string_view text) {
  std::u16string result(text);
  for (char16_t& c : result)
    if (c >= u'a' && c <= u'z') c = char16_t(c - u'a' + u'A');
  return result;
}

}  // namespace quilo
