/*
 * Turns a Win32 virtual-key code into the key name layout documents use.
 */
#include "layouts/KeyNames.h"

#include "platform/Win32Types.h"

namespace quilo {

std::u16string KeyName(int vk) {
  // Win32 codes for digits and letters equal their ASCII characters, so the code itself is the
  // name: 'A' gives "A".
  if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) return std::u16string(1, static_cast<char16_t>(vk));
  // The number-pad codes are consecutive: VK_NUMPAD7 gives "Num" + '7'.
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return u"Num" + std::u16string(1, static_cast<char16_t>(u'0' + vk - VK_NUMPAD0));
  switch (vk) {
    // The OEM keys are named after their characters on a US keyboard.
    case VK_OEM_1: return u"SEMICOLON";
    case VK_OEM_PLUS: return u"PLUS";
    case VK_OEM_COMMA: return u"COMMA";
    case VK_OEM_MINUS: return u"MINUS";
    case VK_OEM_PERIOD: return u"PERIOD";
    case VK_OEM_2: return u"SLASH";
    case VK_OEM_3: return u"TILDE";
    case VK_OEM_4: return u"LBRACKET";
    case VK_OEM_5: return u"BACKSLASH";
    case VK_OEM_6: return u"RBRACKET";
    case VK_OEM_7: return u"APOSTROPHE";
    case VK_MULTIPLY: return u"NumMultiply";
    case VK_ADD: return u"NumAdd";
    case VK_SUBTRACT: return u"NumSubtract";
    case VK_DECIMAL: return u"NumDecimal";
    case VK_DIVIDE: return u"NumDivide";
    default: return {};
  }
}

}  // namespace quilo
