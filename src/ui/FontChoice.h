#pragma once
// Which font family draws a text. Windows' own UI fonts have no Bangla letters, so Bangla text
// goes to a font that has them: "Nirmala UI" (Windows 8 and later), else "Vrinda" (older
// Windows), else the system's choice. "Quilopata", the font made for the fixed layouts, is
// used when it is installed.
#include <functional>
#include <string>
#include <string_view>

namespace quilo::ui {

// Whether the family is installed.
using FontInstalled = std::function<bool(std::u16string_view family)>;

// The family for `text` when `requested` was asked for; empty: let the system pick one that
// has the letters.
std::u16string ChooseFontFamily(std::u16string_view requested, std::u16string_view text,
                                const FontInstalled& installed);

}  // namespace quilo::ui
