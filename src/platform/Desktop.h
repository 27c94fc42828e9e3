#pragma once
// Window services: the foreground window, a window's text and class, whether a handle is still
// a window, the caret search (GetGUIThreadInfo, AttachThreadInput, GetFocus, GetCaretPos,
// ClientToScreen, SetForegroundWindow), the screen size, the monitors and message boxes (MessageBoxW).
#include <string>
#include <string_view>

#include "platform/Win32Types.h"

namespace quilo::platform {

class Desktop {
 public:
  virtual ~Desktop() = default;

  virtual Hwnd GetForegroundWindow() = 0;
  virtual bool SetForegroundWindow(Hwnd window) = 0;
  virtual bool IsWindow(Hwnd window) = 0;
  virtual std::u16string GetWindowTextW(Hwnd window) = 0;
  virtual std::u16string GetClassNameW(Hwnd window) = 0;
  // The first child of `parent` with that class, or 0.
  virtual Hwnd FindChildWindow(Hwnd parent, std::u16string_view className) = 0;
  virtual ThreadId GetWindowThreadProcessId(Hwnd window) = 0;
  virtual ThreadId GetCurrentThreadId() = 0;

  virtual bool GetGUIThreadInfo(ThreadId thread, GUITHREADINFO& info) = 0;
  virtual bool AttachThreadInput(ThreadId from, ThreadId to, bool attach) = 0;
  virtual Hwnd GetFocus() = 0;
  virtual bool GetCaretPos(POINT& point) = 0;
  virtual bool ClientToScreen(Hwnd window, POINT& point) = 0;
  virtual int ScreenWidth() = 0;
  virtual int ScreenHeight() = 0;
  // The bounds of the monitor that holds the point, or of the nearest one.
  virtual RECT MonitorRect(POINT point) = 0;

  // Adds WS_EX_NOACTIVATE to the extended style: the window never takes the focus.
  virtual void MakeNoActivate(Hwnd window) = 0;
  // SetWindowPos(HWND_TOPMOST) without moving, sizing or activating.
  virtual void MakeTopMost(Hwnd window) = 0;
  virtual void HideWindow(Hwnd window) = 0;

  virtual int MessageBoxW(Hwnd owner, std::u16string_view text, std::u16string_view caption, UINT type) = 0;
};

}  // namespace quilo::platform
