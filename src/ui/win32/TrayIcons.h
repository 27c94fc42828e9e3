#pragma once
// The tray icons: index 0 Bangla mode (green), index 1 English mode (red).
#include <windows.h>

namespace quilo::ui::win32 {

HICON MakeTrayIcon(int index);

}  // namespace quilo::ui::win32
