#pragma once
// Every keystroke of the desktop enters here: the low-level keyboard hook and its procedure,
// which passes, swallows or routes each key event.
#include <compare>
#include <map>
#include <string>

#include "platform/Win32Types.h"

namespace quilo {

// A layout shortcut, and the live modifier state of the event being processed.
struct Shortcut {
  bool Ctrl = false;
  bool Alt = false;
  bool Shift = false;
  int KeyCode = 0;
  auto operator<=>(const Shortcut&) const = default;
};

extern Shortcut KeyState;
// Shortcut -> layout name; filled by the layout scan, looked up by the hook.
extern std::map<Shortcut, std::u16string> LayoutShortcuts;

extern Hhook HookHandle;
extern bool HookInstalled;
// While true, SendUnicodeText injects nothing.
extern bool SuppressOutput;

Hhook InstallKeyboardHook();
void RemoveKeyboardHook();
LRESULT KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam);

// Back to the state of a fresh process: no hook, no tracked modifiers, no shortcuts.
void ResetKeyboardHookState();

}  // namespace quilo
