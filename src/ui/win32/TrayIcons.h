#pragma once
// The tray icons: index 0 Bangla mode (green), index 1 English mode (red), the icon resources
// "TRAYBANGLA" and "TRAYENGLISH" in the size of the notification area.
#include <windows.h>

namespace quilo::ui::win32 {

HICON LoadTrayIcon(HINSTANCE instance, int index);

}  // namespace quilo::ui::win32
