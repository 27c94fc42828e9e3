#pragma once
// The program's pictures (TImage): icon resources by name, and the splash picture, drawn here.
#include <windows.h>

#include <string_view>

namespace quilo::ui::win32 {

void PaintPicture(HDC dc, const ::RECT& rect, std::u16string_view picture);
// The icon resource `name` of the program in that size, else the system's application icon;
// the caller destroys it.
HICON LoadPictureIcon(std::u16string_view name, int width, int height);

}  // namespace quilo::ui::win32
