/*
 * Makes GDI fonts. MakeFontFor turns a TFont into a font at the device's pixel density, in the
 * family ChooseFontFamily picks for the text, and asks Installed whether each family exists.
 * PrepareBanglaFonts runs that path once ahead of time, and MessageFont makes the system message
 * font once.
 */
#include "ui/win32/Fonts.h"

#include <map>
#include <string>

#include "platform/win32/WideText.h"
#include "ui/FontChoice.h"

namespace quilo::ui::win32 {

namespace {

using platform::win32::Wide;

// Any match is enough: it sets the flag and returns 0 to stop the enumeration.
int CALLBACK FoundFamily(const LOGFONTW*, const TEXTMETRICW*, ::DWORD, ::LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool Installed(std::u16string_view family) {
  // Misses are kept as well as hits, so each family is enumerated at most once.
  static std::map<std::u16string, bool, std::less<>> known;
  if (auto it = known.find(family); it != known.end()) return it->second;
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  Wide(family).copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  const HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &wanted, FoundFamily, reinterpret_cast<::LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return known[std::u16string(family)] = found;
}

}  // namespace

HFONT MakeFontFor(HDC dc, const TFont& font, std::u16string_view text) {
  // A negative height asks for the character height: Size 9 on a 96-dpi device gives -MulDiv(9,
  // 96, 72) = -12 pixels.
  const int height = -MulDiv(font.Size, GetDeviceCaps(dc, LOGPIXELSY), 72);
  return CreateFontW(height, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, Wide(ChooseFontFamily(font.Name, text, Installed)).c_str());
}

void PrepareBanglaFonts() {
  const HDC screen = GetDC(nullptr);
  TFont font;
  for (const char16_t* family : {u"Tahoma", u"Quilopata"}) {
    font.Name = family;
    const HFONT handle = MakeFontFor(screen, font, u"ক");
    const HGDIOBJ old = SelectObject(screen, handle);
    SIZE size{};
    // Measuring the glyph makes the font load; the measured size itself is not used.
    GetTextExtentPoint32W(screen, L"\x0995", 1, &size);
    SelectObject(screen, old);
    DeleteObject(handle);
  }
  ReleaseDC(nullptr, screen);
}

HFONT MessageFont() {
  static HFONT font = [] {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return CreateFontIndirectW(&metrics.lfMessageFont);
  }();
  return font;
}

}  // namespace quilo::ui::win32
