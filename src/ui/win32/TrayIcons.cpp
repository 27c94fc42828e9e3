/*
 * Loads the Bangla tray icon for index 0, or the English one for any other index, at the system's
 * small-icon size.
 */
#include "ui/win32/TrayIcons.h"

namespace quilo::ui::win32 {

HICON LoadTrayIcon(HINSTANCE instance, int index) {
  return static_cast<HICON>(LoadImageW(instance, index == 0 ? L"TRAYBANGLA" : L"TRAYENGLISH", IMAGE_ICON,
                                       GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
}

}  // namespace quilo::ui::win32
