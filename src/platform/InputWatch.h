#pragma once
// What the program watches besides its keyboard hook: mouse button presses anywhere on the
// desktop and keyboard input, both as raw input (it reaches the program whether or not the
// keyboard hook is still installed), and the desktop coming back after a lock or a suspend.
#include <functional>

#include "platform/Win32Types.h"

namespace quilo::platform {

// A keyboard event as raw input reports it.
struct RawKeyEvent {
  int vk = 0;      // left and right modifiers told apart (VK_LMENU, VK_RCONTROL, ...)
  bool up = false;
  bool injected = false;  // sent by a program (SendInput), not by a keyboard
};

struct InputWatchEvents {
  // A mouse button went down over `window` (top-level), before the window sees the press.
  std::function<void(Hwnd window)> MouseButtonDown;
  // A keyboard event reached the system.
  std::function<void(const RawKeyEvent& event)> RawKey;
  // The session was unlocked or the machine resumed.
  std::function<void()> SessionBack;
};

class InputWatch {
 public:
  virtual ~InputWatch() = default;
  // Starts reporting to `events` (replacing what was reported to before); false when the system
  // offers none of the sources.
  virtual bool StartInputWatch(InputWatchEvents events) = 0;
  virtual void StopInputWatch() = 0;
};

}  // namespace quilo::platform
