#pragma once
// Every keystroke of the desktop enters here: the low-level keyboard hook and its procedure,
// which passes, swallows or routes each key event.
#include <string>

#include "input/Shortcut.h"
#include "input/TypingContext.h"
#include "platform/Win32Types.h"

namespace quilo {

// Recorded by the hook procedure for every key event of the user, before it decides anything.
extern Shortcut KeyState;
// Filled from the layout scan, looked up by the hook.
extern TLayoutShortcuts LayoutShortcuts;

extern Hhook HookHandle;
extern bool HookInstalled;

// Where the hook sends the keys it does not decide itself: the shell's side of typing.
class TKeyTarget {
 public:
  virtual ~TKeyTarget() = default;
  // Returns text for the hook to type; Block true swallows the key.
  virtual std::u16string TransferKeyDown(int KeyCode, bool& Block) = 0;
  virtual void TransferKeyUp(int KeyCode, bool& Block) = 0;
  virtual void ToggleMode() = 0;
  // A layout shortcut was pressed.
  virtual void SwitchLayout(const std::u16string& name) = 0;
  virtual enumMode GetEncoding() const = 0;
  virtual const std::u16string& GetMyCurrentLayout() const = 0;
};

// Set by the shell while it runs; without one every key passes.
extern TKeyTarget* KeyTarget;

// Installs the hook (removing it first when installed) and resynchronises the held flags.
Hhook InstallKeyboardHook();
void RemoveKeyboardHook();
LRESULT KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam);

// The held Ctrl flags from the system's key state, for when the hook may have missed a release
// (it was removed, or the system dropped the event). Ctrl passes the hook untouched, so the
// system's state is the user's. Alt cannot be read back this way: the hook itself releases the
// Alt keys for the applications while the user holds them.
void SyncHeldModifiers();

// The clock that stamps the hook's calls for the watchdog and for AltReleasedAt: the same clock
// as the raw input reports are read with (events' own times may come from another clock). Set
// by the shell; without it the hook stamps nothing.
extern DWORD (*HookClock)();

// A key release reached the system (raw input), perhaps without the hook: an Alt key the hook
// saw pressed before `time` (HookClock) is no longer held. Releases the hook injects itself are not reported.
void AltReleasedAt(int vk, DWORD time);

// Back to the state of a fresh process: no hook, no tracked modifiers, no shortcuts.
void ResetKeyboardHookState();

}  // namespace quilo
