/*
 * Types into the focused window by injecting key events through the platform keyboard. Virtual
 * keys are sent with their scan codes, and Unicode text as a press and a release that carry each
 * UTF-16 unit. The held flags kept by the hook decide which Ctrl and Alt keys are pressed again
 * after an injection.
 */
#include "input/Keyboard.h"

#include <array>

#include "input/LowLevelKeyboardHook.h"
#include "input/VKeys.h"
#include "platform/Os.h"

namespace quilo {

bool SuppressOutput = false;

using platform::Keyboard;

namespace {

// The size of the platform's INPUT record in the 32-bit build.
constexpr int InputRecordSize = 28;

INPUT KeyEvent(WORD vk, WORD scan, DWORD flags) {
  INPUT input;
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.wScan = scan;
  input.ki.dwFlags = flags;
  return input;
}

void SendVirtualKey(int vk, DWORD flags) {
  // The scan code is looked up from the virtual key, so each event carries both.
  const auto scan = static_cast<WORD>(Keyboard().MapVirtualKeyW(static_cast<UINT>(vk), MAPVK_VK_TO_VSC));
  const std::array<INPUT, 1> events{KeyEvent(static_cast<WORD>(vk), scan, flags)};
  Keyboard().SendInput(events, InputRecordSize);
}

}  // namespace

void SendKeyDown(int vk) { SendVirtualKey(vk, 0); }
void SendKeyUp(int vk) { SendVirtualKey(vk, KEYEVENTF_KEYUP); }

void TapKey(int vk) {
  SendKeyDown(vk);
  SendKeyUp(vk);
}

void TapCaretKey(int vk) {
  // Both Shift states are read before anything is sent, so only the keys that were down are
  // pressed again.
  const bool leftShift = IsLeftShiftDown();
  const bool rightShift = IsRightShiftDown();
  if (leftShift) SendKeyUp(VK_LSHIFT);
  if (rightShift) SendKeyUp(VK_RSHIFT);
  TapKey(vk);
  if (leftShift) SendKeyDown(VK_LSHIFT);
  if (rightShift) SendKeyDown(VK_RSHIFT);
}

void SendUnicodeChar(char16_t unit) {
  // With KEYEVENTF_UNICODE the key code is 0 and the UTF-16 unit travels in the scan field; a
  // character above U+FFFF takes two calls, one per surrogate.
  const std::array<INPUT, 2> events{KeyEvent(0, unit, KEYEVENTF_UNICODE),
                                    KeyEvent(0, unit, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP)};
  Keyboard().SendInput(events, InputRecordSize);
}

void SendUnicodeText(std::u16string_view text) {
  for (char16_t unit : text)
    if (!SuppressOutput) SendUnicodeChar(unit);
}

void SendBackspaces(int n) {
  if (n <= 0) n = 1;
  // Ctrl is pressed again afterwards only when the user still holds it.
  SyncHeldModifiers();
  if (RightCtrlHeld) SendKeyUp(VK_RCONTROL);
  if (LeftCtrlHeld) SendKeyUp(VK_LCONTROL);
  for (int i = 0; i < n; ++i) TapKey(VK_BACK);
  RestoreCtrlKeys();
}

void RestoreCtrlKeys() {
  // Presses only the Ctrl keys whose held flags are still set, so a key the user let go stays up.
  if (RightCtrlHeld) SendKeyDown(VK_RCONTROL);
  if (LeftCtrlHeld) SendKeyDown(VK_LCONTROL);
}

void RestoreAltKeys() {
  if (RightAltHeld) SendKeyDown(VK_RMENU);
  if (LeftAltHeld) SendKeyDown(VK_LMENU);
}

}  // namespace quilo
