#include "input/LowLevelKeyboardHook.h"

#include <string>

#include "input/KBLayEncDec.h"
#include "input/Keyboard.h"
#include "input/VKeys.h"
#include "platform/Os.h"
#include "shell/GUIBar.h"
#include "storage/Utf16.h"
#include "storage/reg_rw.h"
#include "suggest/ACompletion.h"

namespace quilo {

using platform::Os;

Shortcut KeyState;
std::map<Shortcut, std::u16string> LayoutShortcuts;
Hhook HookHandle = 0;
bool HookInstalled = false;
bool SuppressOutput = false;

namespace {

constexpr std::u16string_view Phonetic = u"Quilo Phonetic";

bool IsKeyDownMessage(WPARAM wParam) { return wParam == WM_KEYDOWN || wParam == WM_SYSKEYDOWN; }

void SwitchLayout(const std::u16string& name) {
  Settings().keyboardlayout = name;
  if (AutoCompEx != nullptr && !AutoCompEx->DataInput.Text().empty()) AutoCompEx->DataInput.SetText(u"");
  TopBar->KeyLayout->SetCurrentKeyboardLayout(name);
}

// Layout shortcuts: at least two of Shift, Ctrl and Alt with a letter. True when handled.
bool LayoutShortcut(int vk) {
  const bool twoModifiers = (IsShiftDown() && KeyState.Ctrl && KeyState.Alt) || (KeyState.Ctrl && KeyState.Alt) ||
                            (IsShiftDown() && KeyState.Alt) || (IsShiftDown() && KeyState.Ctrl);
  if (!twoModifiers) return false;
  if (vk == 'P') {
    SwitchLayout(std::u16string(Phonetic));
    return true;
  }
  if (vk >= 'A' && vk <= 'Z') {
    auto it = LayoutShortcuts.find(KeyState);
    if (it == LayoutShortcuts.end()) return false;
    SwitchLayout(std::u16string(it->second));  // a copy: the switch may rebuild the table
    return true;
  }
  return false;
}

std::u16string FunctionKeyName(int vk) { return u"F" + FromUtf8(std::to_string(vk - VK_F1 + 1)); }

// The hook itself releases the Alt keys for the applications, so the system reports them up
// while the user still holds them: the held flags count too.
bool AltDown() {
  bool down = IsAltDown();
  if (RightAltHeld || LeftAltHeld || AltHeld) down = KeyState.Alt = true;
  return down;
}

// Whether the event is the mode-switching key with no other modifier than its own.
bool IsSwitchingKey(int vk) {
  const auto& key = Settings().switchingkey;
  if (vk >= VK_F1 && vk <= VK_F12) return key == FunctionKeyName(vk) && !IsShiftDown() && !IsCtrlDown() && !AltDown();
  if (vk == VK_SPACE) return key == u"CTRL+SPACE" && !IsShiftDown() && IsCtrlDown() && !AltDown();
  return false;
}

}  // namespace

Hhook InstallKeyboardHook() {
  if (HookInstalled) RemoveKeyboardHook();
  HookHandle = Os().SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardHookProc, 0, 0);
  HookInstalled = HookHandle != 0;
  NewWordPending = true;
  return HookHandle;
}

void RemoveKeyboardHook() { Os().UnhookWindowsHookEx(HookHandle); }

LRESULT KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
  bool Block = false;
  const auto* event = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
  const int vk = nCode == HC_ACTION ? static_cast<int>(event->vkCode) : 0;
  const bool down = IsKeyDownMessage(wParam);

  if (nCode == HC_ACTION) {
    if ((event->flags & LLKHF_INJECTED) != 0 || vk == VK_PACKET || vk == VK_NUMLOCK)
      return Os().CallNextHookEx(HookHandle, nCode, wParam, lParam);

    KeyState.KeyCode = vk;
    if (LayoutShortcut(vk)) return 1;

    KeyState.KeyCode = vk;
    switch (vk) {
      case VK_RMENU:
        RightAltHeld = KeyState.Alt = down;
        if (!down) return Os().CallNextHookEx(HookHandle, nCode, wParam, lParam);
        SendKeyUp(VK_RMENU);
        SendKeyUp(VK_MENU);
        return 1;
      case VK_MENU:
        AltHeld = KeyState.Alt = down;
        if (!down) return Os().CallNextHookEx(HookHandle, nCode, wParam, lParam);
        SendKeyUp(VK_MENU);
        return 1;
      case VK_LMENU: {
        LeftAltHeld = KeyState.Alt = down;
        const LRESULT next = Os().CallNextHookEx(HookHandle, nCode, wParam, lParam);
        if (down) {
          SendKeyUp(VK_LMENU);
          SendKeyUp(VK_MENU);
        }
        return next;
      }
      case VK_RCONTROL:
        RightCtrlHeld = KeyState.Ctrl = down;
        return Os().CallNextHookEx(HookHandle, nCode, wParam, lParam);
      case VK_CONTROL:
        CtrlHeld = KeyState.Ctrl = down;
        return Os().CallNextHookEx(HookHandle, nCode, wParam, lParam);
      case VK_LCONTROL:
        LeftCtrlHeld = KeyState.Ctrl = down;
        return Os().CallNextHookEx(HookHandle, nCode, wParam, lParam);
      default:
        break;
    }

    if (down) {
      const std::u16string text = TopBar->TransferKeyDown(vk, Block);
      if (!text.empty()) SendUnicodeText(text);
    } else {
      TopBar->TransferKeyUp(vk, Block);
    }

    if (!Block && IsSwitchingKey(vk)) {
      if (down) TopBar->ToggleMode();
      Block = true;
    }
  }

  if (Block) return 1;
  if (TopBar->GetEncoding() == enumMode::UNICODE && TopBar->GetMyCurrentLayout() != Phonetic && down &&
      vk != VK_SHIFT && vk != VK_LSHIFT && vk != VK_RSHIFT)
    RestoreAltKeys();
  return Os().CallNextHookEx(HookHandle, nCode, wParam, lParam);
}

void ResetKeyboardHookState() {
  KeyState = Shortcut{};
  LayoutShortcuts.clear();
  HookHandle = 0;
  HookInstalled = false;
  SuppressOutput = false;
  ResetHeldModifiers();
}

}  // namespace quilo
