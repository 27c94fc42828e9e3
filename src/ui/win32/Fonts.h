#pragma once
// The fonts the program draws with: the system's message font for dialogs, and for its own
// windows the family ChooseFontFamily picks among the installed ones.
#include <windows.h>

#include <string_view>

#include "ui/Widgets.h"

namespace quilo::ui::win32 {

// The font for `text` in `font`, made for `dc`; the caller deletes it.
HFONT MakeFontFor(HDC dc, const TFont& font, std::u16string_view text);
// Looks up and loads the fonts for Bangla text once, at start: the first lookup and load can take
// long (seconds under Wine with many fonts installed), too long inside a keyboard hook call.
void PrepareBanglaFonts();
// The system's message font (what dialogs use); owned here, never deleted.
HFONT MessageFont();

}  // namespace quilo::ui::win32
