// The input watch over Win32: keyboard and mouse raw input (RIDEV_INPUTSINK, so it arrives while
// other programs have the focus) and the session and power notifications, all received on the
// program's user-interface thread by one hidden window. Raw input, unlike a low-level hook, is
// never dropped by the system when the thread is slow, and a slow thread never holds up the mouse.
#include <windows.h>
#include <wtsapi32.h>

#include "platform/win32/Win32Os.h"

namespace quilo::platform::win32 {

namespace {

InputWatchEvents watchEvents;
HWND watchWindow = nullptr;
constexpr wchar_t WatchClass[] = L"QuiloInputWatch";

constexpr ::USHORT ButtonDownFlags = RI_MOUSE_LEFT_BUTTON_DOWN | RI_MOUSE_RIGHT_BUTTON_DOWN |
                                     RI_MOUSE_MIDDLE_BUTTON_DOWN | RI_MOUSE_BUTTON_4_DOWN | RI_MOUSE_BUTTON_5_DOWN;

// A button pressed: the top-level window under the pointer.
void ReportButtonDown() {
  ::POINT cursor{};
  if (!::GetCursorPos(&cursor)) return;
  HWND window = ::WindowFromPoint(cursor);
  if (window != nullptr) window = ::GetAncestor(window, GA_ROOT);
  watchEvents.MouseButtonDown(reinterpret_cast<Hwnd>(window));
}

void ReportRawInput(HRAWINPUT handle) {
  RAWINPUT input{};
  ::UINT size = sizeof input;
  if (::GetRawInputData(handle, RID_INPUT, &input, &size, sizeof(RAWINPUTHEADER)) == static_cast<::UINT>(-1)) return;
  if (input.header.dwType == RIM_TYPEMOUSE) {
    if ((input.data.mouse.usButtonFlags & ButtonDownFlags) != 0 && watchEvents.MouseButtonDown) ReportButtonDown();
    return;
  }
  if (input.header.dwType != RIM_TYPEKEYBOARD || !watchEvents.RawKey) return;
  const RAWKEYBOARD& key = input.data.keyboard;
  const bool extended = (key.Flags & RI_KEY_E0) != 0;
  int vk = key.VKey;
  if (vk == VK_MENU) vk = extended ? VK_RMENU : VK_LMENU;
  if (vk == VK_CONTROL) vk = extended ? VK_RCONTROL : VK_LCONTROL;
  if (vk == VK_SHIFT) vk = key.MakeCode == 0x36 ? VK_RSHIFT : VK_LSHIFT;
  watchEvents.RawKey({vk, (key.Flags & RI_KEY_BREAK) != 0, input.header.hDevice == nullptr});
}

::LRESULT CALLBACK WatchWindowProc(HWND window, ::UINT message, ::WPARAM wParam, ::LPARAM lParam) {
  switch (message) {
    case WM_INPUT:
      ReportRawInput(reinterpret_cast<HRAWINPUT>(lParam));
      break;
    case WM_WTSSESSION_CHANGE:
      if (wParam == WTS_SESSION_UNLOCK && watchEvents.SessionBack) watchEvents.SessionBack();
      break;
    case WM_POWERBROADCAST:
      if ((wParam == PBT_APMRESUMEAUTOMATIC || wParam == PBT_APMRESUMESUSPEND) && watchEvents.SessionBack)
        watchEvents.SessionBack();
      return TRUE;
    default:
      break;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

HWND CreateWatchWindow() {
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WatchWindowProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = WatchClass;
  ::RegisterClassW(&windowClass);
  // Top-level (never shown), so that the power broadcasts reach it too.
  return ::CreateWindowExW(WS_EX_TOOLWINDOW, WatchClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
}

// Keyboard and mouse, delivered to `target`; `flags` RIDEV_INPUTSINK to register, RIDEV_REMOVE to stop.
bool RegisterRawInput(HWND target, DWORD flags) {
  RAWINPUTDEVICE devices[2]{};
  for (RAWINPUTDEVICE& device : devices) {
    device.usUsagePage = 0x01;  // generic desktop controls
    device.dwFlags = flags;
    device.hwndTarget = target;
  }
  devices[0].usUsage = 0x06;  // keyboard
  devices[1].usUsage = 0x02;  // mouse
  return ::RegisterRawInputDevices(devices, 2, sizeof devices[0]) != FALSE;
}

}  // namespace

bool Win32Os::StartInputWatch(InputWatchEvents events) {
  StopInputWatch();
  watchEvents = std::move(events);
  watchWindow = CreateWatchWindow();
  if (watchWindow == nullptr) return false;
  ::WTSRegisterSessionNotification(watchWindow, NOTIFY_FOR_THIS_SESSION);
  return RegisterRawInput(watchWindow, RIDEV_INPUTSINK);
}

void Win32Os::StopInputWatch() {
  if (watchWindow != nullptr) {
    RegisterRawInput(nullptr, RIDEV_REMOVE);
    ::WTSUnRegisterSessionNotification(watchWindow);
    ::DestroyWindow(watchWindow);
  }
  watchWindow = nullptr;
  watchEvents = {};
}

}  // namespace quilo::platform::win32
