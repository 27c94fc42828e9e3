#include "ui/win32/Fonts.h"

#include <map>
#include <string>

#include "platform/win32/WideText.h"

namespace quilo::ui::win32 {

namespace {

using platform::win32::Wide;

int CALLBACK FoundFamily(const LOGFONTW*, const TEXTMETRICW*, ::DWORD, ::LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool Installed(const std::wstring& family) {
  static std::map<std::wstring, bool> known;
  if (auto it = known.find(family); it != known.end()) return it->second;
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  family.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  const HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &wanted, FoundFamily, reinterpret_cast<::LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return known[family] = found;
}

bool HasBangla(std::u16string_view text) {
  for (const char16_t c : text)
    if (c >= 0x0980 && c <= 0x09FF) return true;
  return false;
}

// The named font when installed; for Bangla text a font that has Bangla; else the system's choice.
std::wstring FamilyFor(const TFont& font, std::u16string_view text) {
  const std::wstring named = Wide(font.Name);
  const bool banglaFont = font.Name == u"Quilopata" || font.Name == u"Nirmala UI" || font.Name == u"Vrinda";
  if (Installed(named) && (banglaFont || !HasBangla(text))) return named;
  if (!HasBangla(text) && !banglaFont) return named;
  for (const wchar_t* fallback : {L"Nirmala UI", L"Vrinda"})
    if (Installed(fallback)) return fallback;
  return L"";  // the font mapper picks one that has the letters
}

}  // namespace

HFONT MakeFontFor(HDC dc, const TFont& font, std::u16string_view text) {
  const int height = -MulDiv(font.Size, GetDeviceCaps(dc, LOGPIXELSY), 72);
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, FamilyFor(font, text).c_str());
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
