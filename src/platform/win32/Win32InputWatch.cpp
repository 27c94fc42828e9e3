// The input watch over Win32: a low-level mouse hook, keyboard raw input (RIDEV_INPUTSINK, so it
// arrives while other programs have the focus) and the session and power notifications, all
// received on the program's user-interface thread by one hidden window.
#include <windows.h>
#include <wtsapi32.h>

#include "platform/win32/Win32Os.h"

namespace quilo::platform::win32 {

namespace {

InputWatchEvents watchEvents;
HHOOK mouseHook = nullptr;
HWND watchWindow = nullptr;
constexpr wchar_t WatchClass[] = L"QuiloInputWatch";

bool IsButtonDown(::WPARAM message) {
  return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
         message == WM_XBUTTONDOWN;
}

::LRESULT CALLBACK MouseHookProc(int nCode, ::WPARAM wParam, ::LPARAM lParam) {
  if (nCode == HC_ACTION && IsButtonDown(wParam) && watchEvents.MouseButtonDown) {
    const auto* event = reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
    HWND window = ::WindowFromPoint(event->pt);
    if (window != nullptr) window = ::GetAncestor(window, GA_ROOT);
    watchEvents.MouseButtonDown(reinterpret_cast<Hwnd>(window));
  }
  return ::CallNextHookEx(mouseHook, nCode, wParam, lParam);
}

// Only the keyboard is registered.
void ReportRawKey(HRAWINPUT handle) {
  RAWINPUT input{};
  ::UINT size = sizeof input;
  if (::GetRawInputData(handle, RID_INPUT, &input, &size, sizeof(RAWINPUTHEADER)) == static_cast<::UINT>(-1) ||
      input.header.dwType != RIM_TYPEKEYBOARD)
    return;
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
      if (watchEvents.RawKey) ReportRawKey(reinterpret_cast<HRAWINPUT>(lParam));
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

}  // namespace

bool Win32Os::StartInputWatch(InputWatchEvents events) {
  StopInputWatch();
  watchEvents = std::move(events);
  mouseHook = ::SetWindowsHookExW(WH_MOUSE_LL, MouseHookProc, ::GetModuleHandleW(nullptr), 0);
  watchWindow = CreateWatchWindow();
  bool rawInput = false;
  if (watchWindow != nullptr) {
    RAWINPUTDEVICE keyboard{};
    keyboard.usUsagePage = 0x01;  // generic desktop controls
    keyboard.usUsage = 0x06;      // keyboard
    keyboard.dwFlags = RIDEV_INPUTSINK;
    keyboard.hwndTarget = watchWindow;
    rawInput = ::RegisterRawInputDevices(&keyboard, 1, sizeof keyboard) != FALSE;
    ::WTSRegisterSessionNotification(watchWindow, NOTIFY_FOR_THIS_SESSION);
  }
  return mouseHook != nullptr || rawInput;
}

void Win32Os::StopInputWatch() {
  if (mouseHook != nullptr) ::UnhookWindowsHookEx(mouseHook);
  mouseHook = nullptr;
  if (watchWindow != nullptr) {
    RAWINPUTDEVICE keyboard{};
    keyboard.usUsagePage = 0x01;
    keyboard.usUsage = 0x06;
    keyboard.dwFlags = RIDEV_REMOVE;
    ::RegisterRawInputDevices(&keyboard, 1, sizeof keyboard);
    ::WTSUnRegisterSessionNotification(watchWindow);
    ::DestroyWindow(watchWindow);
  }
  watchWindow = nullptr;
  watchEvents = {};
}

}  // namespace quilo::platform::win32
