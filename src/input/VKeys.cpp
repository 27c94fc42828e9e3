/*
 * Answers questions about the modifier keys in two ways. Ctrl, Shift, Win and IsAltDown read the
 * live keyboard through platform::Keyboard().GetKeyState, where bit 0x80 means the key is down and
 * bit 0x01 means a lock key is toggled on. IsCtrlWithoutAlt, IsLeftAltWithoutCtrl and IsAltGrDown
 * also consult the six held flags defined here, and IsAltGrDown reads only those flags.
 */
#include "input/VKeys.h"

#include "platform/Os.h"

namespace quilo {

bool RightAltHeld = false;
bool LeftAltHeld = false;
bool AltHeld = false;
bool RightCtrlHeld = false;
bool LeftCtrlHeld = false;
bool CtrlHeld = false;

namespace {

bool IsDown(int vk) { return (platform::Keyboard().GetKeyState(vk) & 0x80) != 0; }

}  // namespace

bool IsModifierOrLockKey(int vk) {
  switch (vk) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_CAPITAL:
    case VK_LWIN:
    case VK_RWIN:
    case VK_NUMLOCK:
    case VK_PACKET:
      return true;
    default:
      // The left and right Shift, Ctrl and Alt codes, which Win32 numbers consecutively from
      // VK_LSHIFT to VK_RMENU.
      return vk >= VK_LSHIFT && vk <= VK_RMENU;
  }
}

bool IsWinKeyDown() {
  const bool left = IsDown(VK_LWIN);
  const bool right = IsDown(VK_RWIN);
  return left || right;
}

bool IsCtrlDown() { return IsDown(VK_LCONTROL) || IsDown(VK_RCONTROL); }

bool IsAltDown() { return IsDown(VK_LMENU) || IsDown(VK_RMENU); }

bool IsLeftShiftDown() { return IsDown(VK_LSHIFT); }
bool IsRightShiftDown() { return IsDown(VK_RSHIFT); }

bool IsShiftDown() { return IsRightShiftDown() || IsLeftShiftDown(); }

bool IsShiftedCase() {
  const bool shift = IsRightShiftDown() || IsLeftShiftDown();
  const bool capsOn = (platform::Keyboard().GetKeyState(VK_CAPITAL) & 0x01) != 0;
  // Caps Lock inverts Shift: Shift held with Caps on gives true != true, so false (unshifted
  // case).
  return shift != capsOn;
}

bool IsCtrlWithoutAlt() { return IsCtrlDown() && !RightAltHeld && !AltHeld && !LeftAltHeld; }

bool IsLeftAltWithoutCtrl() { return !IsCtrlDown() && LeftAltHeld; }

// Left Ctrl with left Alt counts as AltGr as much as right Alt alone; the system key state is not
// consulted.
bool IsAltGrDown() { return (LeftCtrlHeld && LeftAltHeld) || RightAltHeld; }

void ResetHeldModifiers() {
  RightAltHeld = LeftAltHeld = AltHeld = false;
  RightCtrlHeld = LeftCtrlHeld = CtrlHeld = false;
}

}  // namespace quilo
