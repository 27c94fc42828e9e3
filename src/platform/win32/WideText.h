#pragma once
// UTF-16 text between our std::u16string and the wide-character Win32 API (wchar_t is 16-bit here).
#include <string>
#include <string_view>

namespace quilo::platform::win32 {

inline std::wstring Wide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }
inline std::u16string FromWide(std::wstring_view text) { return std::u16string(text.begin(), text.end()); }

}  // namespace quilo::platform::win32
