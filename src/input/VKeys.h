#pragma once
// Questions about the modifier keys: from the system's key state, or from the held-modifier
// flags the hook keeps, because the hook swallows or releases Alt keys and the system's state
// then no longer tells whether the user still holds them. The questions only read.

namespace quilo {

// Written only by the hook procedure.
extern bool RightAltHeld;
extern bool LeftAltHeld;
extern bool AltHeld;
extern bool RightCtrlHeld;
extern bool LeftCtrlHeld;
extern bool CtrlHeld;

bool IsModifierOrLockKey(int vk);
bool IsWinKeyDown();
bool IsCtrlDown();
bool IsAltDown();
bool IsLeftShiftDown();
bool IsRightShiftDown();
bool IsShiftDown();
// A Shift key down, or Caps Lock on, but not both.
bool IsShiftedCase();
bool IsCtrlWithoutAlt();
bool IsLeftAltWithoutCtrl();
bool IsAltGrDown();

// Clears the held-modifier flags (start of the program).
void ResetHeldModifiers();

}  // namespace quilo
