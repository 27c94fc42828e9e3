#include "ui/win32/TrayIcons.h"

namespace quilo::ui::win32 {

HICON MakeTrayIcon(int index) {
  constexpr int size = 16;
  const bool bangla = index == 0;
  const HDC screen = GetDC(nullptr);
  const HDC dc = CreateCompatibleDC(screen);
  const HBITMAP colour = CreateCompatibleBitmap(screen, size, size);
  const HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);  // all zero: fully opaque
  ReleaseDC(nullptr, screen);

  const HGDIOBJ old = SelectObject(dc, colour);
  const ::RECT square{0, 0, size, size};
  const HBRUSH fill = CreateSolidBrush(bangla ? RGB(21, 160, 12) : RGB(220, 60, 60));
  FillRect(dc, &square, fill);
  DeleteObject(fill);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  ::RECT text = square;
  DrawTextW(dc, bangla ? L"B" : L"E", 1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, mask);
  PatBlt(dc, 0, 0, size, size, BLACKNESS);
  SelectObject(dc, old);
  DeleteDC(dc);

  ICONINFO info{TRUE, 0, 0, mask, colour};
  const HICON icon = CreateIconIndirect(&info);
  DeleteObject(colour);
  DeleteObject(mask);
  return icon;
}

}  // namespace quilo::ui::win32
