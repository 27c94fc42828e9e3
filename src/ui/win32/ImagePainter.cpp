/*
 * Draws TImage pictures. The splash name is painted by hand with GDI; any other name is loaded as
 * an icon resource at the rectangle's size, drawn, and destroyed again.
 */
#include "ui/win32/ImagePainter.h"

#include "platform/win32/WideText.h"
#include "ui/Widgets.h"
#include "ui/win32/Fonts.h"

namespace quilo::ui::win32 {

namespace {

using platform::win32::Wide;

// Steps linearly from `from` toward `to`: step 0 gives `from`, and step 5 of 10 gives the halfway
// colour. Both colours use the same shift, so the byte order does not matter.
COLORREF Mix(COLORREF from, COLORREF to, int step, int steps) {
  const auto channel = [&](int shift) {
    const int a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF;
    return static_cast<COLORREF>(a + (b - a) * step / steps) << shift;
  };
  return channel(0) | channel(8) | channel(16);
}

void FillBand(HDC dc, const ::RECT& band, COLORREF color) {
  const HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &band, brush);
  DeleteObject(brush);
}

// Deep green fading down, a red disc with the letter ka in white, a thin line under the texts
// that the splash's labels put on the right.
void PaintSplash(HDC dc, const ::RECT& rect) {
  const int height = rect.bottom - rect.top;
  // Each pixel row gets one band; y stops at height - 1, so the last band falls just short of the
  // end colour.
  for (int y = 0; y < height; ++y)
    FillBand(dc, {rect.left, rect.top + y, rect.right, rect.top + y + 1}, Mix(RGB(0, 122, 84), RGB(0, 64, 46), y, height));
  // The splash is laid out in fixed pixels, not scaled with dpi; the disc is centred 88 pixels
  // from the left edge.
  const int cx = rect.left + 88, cy = rect.top + height / 2, r = 58;
  const HBRUSH red = CreateSolidBrush(RGB(228, 38, 56));
  const HGDIOBJ oldBrush = SelectObject(dc, red);
  const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  Ellipse(dc, cx - r, cy - r, cx + r, cy + r);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(red);
  FillBand(dc, {rect.left + 170, rect.top + 184, rect.right - 20, rect.top + 185}, RGB(120, 200, 160));

  TFont letterFont;
  letterFont.Name = u"Nirmala UI";
  letterFont.Size = 44;
  letterFont.Bold = true;
  const std::u16string_view ka = u"ক";
  const HFONT font = MakeFontFor(dc, letterFont, ka);
  const HGDIOBJ oldFont = SelectObject(dc, font);
  SetTextColor(dc, RGB(255, 255, 255));
  ::RECT disc{cx - r, cy - r, cx + r, cy + r - 6};
  const std::wstring text = Wide(ka);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &disc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SelectObject(dc, oldFont);
  DeleteObject(font);
}

}  // namespace

void PaintPicture(HDC dc, const ::RECT& rect, std::u16string_view picture) {
  if (picture == SplashPicture) {
    PaintSplash(dc, rect);
    return;
  }
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  // The icon is loaded at the exact size, so DrawIconEx does not stretch it, and it is destroyed
  // right after drawing.
  const HICON icon = LoadPictureIcon(picture, width, height);
  DrawIconEx(dc, rect.left, rect.top, icon, width, height, 0, nullptr, DI_NORMAL);
  DestroyIcon(icon);
}

HICON LoadPictureIcon(std::u16string_view name, int width, int height) {
  const std::wstring resource = Wide(name);
  if (auto* icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), resource.c_str(), IMAGE_ICON, width, height, 0)))
    return icon;
  // A program built without its icon shows the system's application icon.
  return static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(32512), IMAGE_ICON, width, height, 0));
}

}  // namespace quilo::ui::win32
