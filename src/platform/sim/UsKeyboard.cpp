/*
 * Maps virtual-key codes of a US keyboard to the character they type, their set-1 scan code and
 * whether they are extended keys. Number-pad keys share scan codes with the navigation keys they
 * double as, so the extended flag is what tells the two apart: Home and number-pad 7 both give
 * 0x47, and only Home is extended. The simulated desktop uses the scan code when it builds key
 * events.
 */
#include "platform/sim/UsKeyboard.h"

#include "platform/UsKeys.h"
#include "platform/Win32Types.h"

namespace quilo::sim {

std::optional<char16_t> UsCharacter(int vk, bool shift, bool capsLock, bool numLock) {
  // A letter is upper case when exactly one of Shift and Caps Lock is on: both on gives 'a' for
  // 'A'.
  if (vk >= 'A' && vk <= 'Z') return static_cast<char16_t>(shift != capsLock ? vk : vk - 'A' + 'a');
  // A character from the platform table wins over the number-pad and operator cases below.
  if (const auto character = platform::UsKeyCharacter(vk, shift)) return character;
  // Number-pad digits type only with Num Lock on: VK_NUMPAD3 gives '3'.
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) {
    if (!numLock) return std::nullopt;
    return static_cast<char16_t>(u'0' + (vk - VK_NUMPAD0));
  }
  switch (vk) {
    // The operator keys type whatever the Num Lock state; only the decimal point depends on it.
    case VK_MULTIPLY:
      return u'*';
    case VK_ADD:
      return u'+';
    case VK_SUBTRACT:
      return u'-';
    case VK_DIVIDE:
      return u'/';
    case VK_DECIMAL:
      if (numLock) return u'.';
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// Letters are found by their position in a keyboard row, so 'E', third in the top row, gives 0x12.
// Digits 1 to 9 count from 0x02, so '5' gives 0x06; F1 to F10 count from 0x3B. An unknown key
// gives 0.
unsigned UsScanCode(int vk) {
  static constexpr char Row1[] = "QWERTYUIOP";
  static constexpr char Row2[] = "ASDFGHJKL";
  static constexpr char Row3[] = "ZXCVBNM";
  for (unsigned i = 0; Row1[i] != 0; ++i)
    if (Row1[i] == vk) return 0x10 + i;
  for (unsigned i = 0; Row2[i] != 0; ++i)
    if (Row2[i] == vk) return 0x1E + i;
  for (unsigned i = 0; Row3[i] != 0; ++i)
    if (Row3[i] == vk) return 0x2C + i;
  if (vk >= '1' && vk <= '9') return 0x02 + static_cast<unsigned>(vk - '1');
  if (vk >= VK_F1 && vk <= VK_F1 + 9) return 0x3B + static_cast<unsigned>(vk - VK_F1);
  switch (vk) {
    case '0': return 0x0B;
    case VK_ESCAPE: return 0x01;
    case VK_BACK: return 0x0E;
    case VK_TAB: return 0x0F;
    case VK_RETURN: return 0x1C;
    // Ctrl and Alt share one code for both sides, the right ones being marked as extended, while
    // the two Shift keys have codes of their own.
    case VK_CONTROL: case VK_LCONTROL: case VK_RCONTROL: return 0x1D;
    case VK_SHIFT: case VK_LSHIFT: return 0x2A;
    case VK_RSHIFT: return 0x36;
    case VK_MENU: case VK_LMENU: case VK_RMENU: return 0x38;
    case VK_SPACE: return 0x39;
    case VK_CAPITAL: return 0x3A;
    case VK_F1 + 10: return 0x57;
    case VK_F12: return 0x58;
    case VK_NUMLOCK: return 0x45;
    case VK_HOME: return 0x47;
    case VK_UP: return 0x48;
    case VK_PRIOR: return 0x49;
    case VK_LEFT: return 0x4B;
    case VK_RIGHT: return 0x4D;
    case VK_END: return 0x4F;
    case VK_DOWN: return 0x50;
    case VK_NEXT: return 0x51;
    case VK_INSERT: return 0x52;
    case VK_DELETE: return 0x53;
    case VK_LWIN: return 0x5B;
    case VK_RWIN: return 0x5C;
    case VK_OEM_1: return 0x27;
    case VK_OEM_PLUS: return 0x0D;
    case VK_OEM_COMMA: return 0x33;
    case VK_OEM_MINUS: return 0x0C;
    case VK_OEM_PERIOD: return 0x34;
    case VK_OEM_2: return 0x35;
    case VK_OEM_3: return 0x29;
    case VK_OEM_4: return 0x1A;
    case VK_OEM_5: return 0x2B;
    case VK_OEM_6: return 0x1B;
    case VK_OEM_7: return 0x28;
    case VK_NUMPAD7: return 0x47;
    case VK_NUMPAD0 + 8: return 0x48;
    case VK_NUMPAD9: return 0x49;
    case VK_NUMPAD0 + 4: return 0x4B;
    case VK_NUMPAD0 + 5: return 0x4C;
    case VK_NUMPAD0 + 6: return 0x4D;
    case VK_NUMPAD0 + 1: return 0x4F;
    case VK_NUMPAD0 + 2: return 0x50;
    case VK_NUMPAD0 + 3: return 0x51;
    case VK_NUMPAD0: return 0x52;
    case VK_DECIMAL: return 0x53;
    case VK_MULTIPLY: return 0x37;
    case VK_SUBTRACT: return 0x4A;
    case VK_ADD: return 0x4E;
    // Number-pad divide shares 0x35 with the slash key and is distinguished by its extended flag.
    case VK_DIVIDE: return 0x35;
    default: return 0;
  }
}

// The navigation cluster, right Ctrl and Alt, the Windows and Apps keys, number-pad divide and Num
// Lock are extended; every other key, the number-pad digits included, is not.
bool IsExtendedKey(int vk) {
  switch (vk) {
    case VK_RCONTROL: case VK_RMENU: case VK_LWIN: case VK_RWIN: case VK_APPS: case VK_INSERT: case VK_DELETE:
    case VK_HOME: case VK_END: case VK_PRIOR: case VK_NEXT: case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN:
    case VK_DIVIDE: case VK_NUMLOCK:
      return true;
    default:
      return false;
  }
}

}  // namespace quilo::sim
