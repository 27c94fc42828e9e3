#pragma once
// Keyboard services of the operating system: the system-wide low-level keyboard hook
// (SetWindowsHookExW with WH_KEYBOARD_LL, CallNextHookEx, UnhookWindowsHookEx), the thread's
// key state (GetKeyState), input injection (SendInput) and scan-code lookup (MapVirtualKeyW).
#include <cstdint>
#include <span>

#include "platform/Win32Types.h"

namespace quilo::platform {

class KeyboardInput {
 public:
  virtual ~KeyboardInput() = default;

  // Installs `proc` as a low-level hook of kind `idHook`; the system calls it on this thread for
  // every key event of the desktop. Returns 0 on failure.
  virtual Hhook SetWindowsHookExW(int idHook, HOOKPROC proc, Handle module, ThreadId threadId) = 0;
  // Passes the event on to the next hook and, in the end, to the target window.
  virtual LRESULT CallNextHookEx(Hhook hook, int nCode, WPARAM wParam, LPARAM lParam) = 0;
  virtual bool UnhookWindowsHookEx(Hhook hook) = 0;

  // Bit 0x80: the key is down; bit 0x01: the key is toggled on (Caps Lock, Num Lock).
  virtual std::int16_t GetKeyState(int vk) = 0;
  // The key as the system holds it now (GetAsyncKeyState), whichever thread's input it was;
  // bit 0x80 (0x8000 on Windows, sign-extended) is set while the key is down. A desktop that keeps
  // one key state for everything answers from it.
  virtual std::int16_t GetAsyncKeyState(int vk) { return GetKeyState(vk); }

  // Queues the events for the input stream; returns how many were queued.
  virtual UINT SendInput(std::span<const INPUT> inputs, int cbSize) = 0;

  virtual UINT MapVirtualKeyW(UINT code, UINT mapType) = 0;
};

}  // namespace quilo::platform
