#include "input/LowLevelKeyboardHook.h"

#include <cstdint>
#include <string>

#include "input/HookWatchdog.h"
#include "input/Keyboard.h"
#include "input/VKeys.h"
#include "platform/Os.h"
#include "storage/reg_rw.h"
#include "text/Utf16.h"

namespace quilo {

using platform::Keyboard;

Shortcut KeyState;
TLayoutShortcuts LayoutShortcuts;
Hhook HookHandle = 0;
bool HookInstalled = false;
TKeyTarget* KeyTarget = nullptr;
DWORD (*HookClock)() = nullptr;

namespace {

constexpr std::u16string_view Phonetic = u"Quilo Phonetic";

bool IsKeyDownMessage(WPARAM wParam) { return wParam == WM_KEYDOWN || wParam == WM_SYSKEYDOWN; }

LRESULT PassOn(int nCode, WPARAM wParam, LPARAM lParam) {
  return Keyboard().CallNextHookEx(HookHandle, nCode, wParam, lParam);
}

// The hook itself releases the Alt keys for the applications, so the system reports them up
// while the user still holds them: the held flags count too.
bool AltDown() { return IsAltDown() || RightAltHeld || LeftAltHeld || AltHeld; }

// What the hook knows of a key event of the user: the held flags of the modifier keys and the
// modifiers that go with the key, for the shortcut lookup.
void RecordKey(int vk, bool down) {
  switch (vk) {
    case VK_RMENU: RightAltHeld = down; break;
    case VK_MENU: AltHeld = down; break;
    case VK_LMENU: LeftAltHeld = down; break;
    case VK_RCONTROL: RightCtrlHeld = down; break;
    case VK_CONTROL: CtrlHeld = down; break;
    case VK_LCONTROL: LeftCtrlHeld = down; break;
    default: break;
  }
  const bool ctrlKey = vk == VK_CONTROL || vk == VK_LCONTROL || vk == VK_RCONTROL;
  const bool altKey = vk == VK_MENU || vk == VK_LMENU || vk == VK_RMENU;
  KeyState.KeyCode = vk;
  KeyState.Shift = IsShiftDown();
  KeyState.Ctrl = ctrlKey ? down : IsCtrlDown();
  KeyState.Alt = altKey ? down : AltDown();
}

// When the hook last saw each Alt key pressed (the event's time).
DWORD RightAltPressed = 0;
DWORD LeftAltPressed = 0;
DWORD AltPressed = 0;

void RecordAltPress(int vk, DWORD time) {
  if (vk == VK_RMENU) RightAltPressed = time;
  if (vk == VK_LMENU) LeftAltPressed = time;
  if (vk == VK_MENU) AltPressed = time;
}

// Layout shortcuts: at least two of Shift, Ctrl and Alt with a letter. True when handled.
bool LayoutShortcut(int vk) {
  const int modifiers = int{KeyState.Shift} + int{KeyState.Ctrl} + int{KeyState.Alt};
  if (modifiers < 2) return false;
  if (vk == 'P') {
    KeyTarget->SwitchLayout(std::u16string(Phonetic));
    return true;
  }
  if (vk >= 'A' && vk <= 'Z') {
    auto it = LayoutShortcuts.find(KeyState);
    if (it == LayoutShortcuts.end()) return false;
    KeyTarget->SwitchLayout(std::u16string(it->second));  // a copy: the switch may rebuild the table
    return true;
  }
  return false;
}

std::u16string FunctionKeyName(int vk) { return u"F" + FromUtf8(std::to_string(vk - VK_F1 + 1)); }

// Whether the event is the mode-switching key with no other modifier than its own.
bool IsSwitchingKey(int vk) {
  const auto& key = Settings().switchingkey;
  if (vk >= VK_F1 && vk <= VK_F12) return key == FunctionKeyName(vk) && !IsShiftDown() && !IsCtrlDown() && !AltDown();
  if (vk == VK_SPACE) return key == u"CTRL+SPACE" && !IsShiftDown() && IsCtrlDown() && !AltDown();
  return false;
}

}  // namespace

void SyncHeldModifiers() {
  const auto down = [](int vk) { return (Keyboard().GetAsyncKeyState(vk) & 0x80) != 0; };
  LeftCtrlHeld = down(VK_LCONTROL);
  RightCtrlHeld = down(VK_RCONTROL);
  CtrlHeld = LeftCtrlHeld || RightCtrlHeld;
  KeyState.Ctrl = CtrlHeld;
}

void AltReleasedAt(int vk, DWORD time) {
  // A press the hook saw after this release (raw input arrives later than the hook's calls)
  // is still held.
  const auto release = [time](bool& held, DWORD pressed) {
    if (held && static_cast<std::int32_t>(time - pressed) >= 0) held = false;
  };
  if (vk == VK_RMENU) release(RightAltHeld, RightAltPressed);
  if (vk == VK_LMENU) {
    release(LeftAltHeld, LeftAltPressed);
    release(AltHeld, AltPressed);
  }
}

Hhook InstallKeyboardHook() {
  if (HookInstalled) RemoveKeyboardHook();
  HookHandle = Keyboard().SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardHookProc, 0, 0);
  HookInstalled = HookHandle != 0;
  // Releases that came while the hook was away were not seen.
  SyncHeldModifiers();
  return HookHandle;
}

void RemoveKeyboardHook() { Keyboard().UnhookWindowsHookEx(HookHandle); }

LRESULT KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode != HC_ACTION || KeyTarget == nullptr) return PassOn(nCode, wParam, lParam);
  const auto* event = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
  const DWORD now = HookClock != nullptr ? HookClock() : event->time;
  if (HookClock != nullptr) HookWatchdog.HookSaw(now);
  const int vk = static_cast<int>(event->vkCode);
  const bool down = IsKeyDownMessage(wParam);
  if ((event->flags & LLKHF_INJECTED) != 0 || vk == VK_PACKET || vk == VK_NUMLOCK)
    return PassOn(nCode, wParam, lParam);

  RecordKey(vk, down);
  if (down) RecordAltPress(vk, now);
  if (LayoutShortcut(vk)) return 1;

  switch (vk) {
    case VK_RMENU:
      if (!down) return PassOn(nCode, wParam, lParam);
      SendKeyUp(VK_RMENU);
      SendKeyUp(VK_MENU);
      return 1;
    case VK_MENU:
      if (!down) return PassOn(nCode, wParam, lParam);
      SendKeyUp(VK_MENU);
      return 1;
    case VK_LMENU: {
      const LRESULT next = PassOn(nCode, wParam, lParam);
      if (down) {
        SendKeyUp(VK_LMENU);
        SendKeyUp(VK_MENU);
      }
      return next;
    }
    case VK_RCONTROL:
    case VK_CONTROL:
    case VK_LCONTROL:
      return PassOn(nCode, wParam, lParam);
    default:
      break;
  }

  bool Block = false;
  if (down) {
    const std::u16string text = KeyTarget->TransferKeyDown(vk, Block);
    if (!text.empty()) SendUnicodeText(text);
  } else {
    KeyTarget->TransferKeyUp(vk, Block);
  }

  if (!Block && IsSwitchingKey(vk)) {
    if (down) KeyTarget->ToggleMode();
    Block = true;
  }
  if (Block) return 1;

  if (KeyTarget->GetEncoding() == enumMode::UNICODE && KeyTarget->GetMyCurrentLayout() != Phonetic && down &&
      vk != VK_SHIFT && vk != VK_LSHIFT && vk != VK_RSHIFT)
    RestoreAltKeys();
  return PassOn(nCode, wParam, lParam);
}

void ResetKeyboardHookState() {
  KeyState = Shortcut{};
  LayoutShortcuts.clear();
  HookHandle = 0;
  HookInstalled = false;
  SuppressOutput = false;
  ResetHeldModifiers();
  HookWatchdog.Reset();
  HookClock = nullptr;
  RightAltPressed = LeftAltPressed = AltPressed = 0;
}

}  // namespace quilo
