/*
 * Describes the 47 layout keys by virtual-key code. Names come from KeyName, and US characters
 * come from the letter range or the platform's US table. FindLayoutKey maps a name back to its key
 * by a linear scan.
 */
#include "layouts/LayoutKeys.h"

#include "layouts/KeyNames.h"
#include "platform/UsKeys.h"
#include "platform/Win32Types.h"
#include "text/TextCase.h"

namespace quilo {

// The order of the built-in document.
const std::array<LayoutKey, 47> LayoutKeys = {{
    {'0'}, {'1'}, {'2'}, {'3'}, {'4'}, {'5'}, {'6'}, {'7'}, {'8'}, {'9'}, {'A'}, {'B'}, {'C'},
    {VK_OEM_COMMA}, {'D'}, {'E'}, {'F'}, {'G'}, {'H'}, {'I'}, {'J'}, {'K'}, {'L'}, {'M'},
    {VK_OEM_MINUS}, {'N'}, {'O'}, {VK_OEM_1}, {VK_OEM_2}, {VK_OEM_3}, {VK_OEM_4}, {VK_OEM_5},
    {VK_OEM_6}, {VK_OEM_7}, {'P'}, {VK_OEM_PERIOD}, {VK_OEM_PLUS}, {'Q'}, {'R'}, {'S'}, {'T'},
    {'U'}, {'V'}, {'W'}, {'X'}, {'Y'}, {'Z'},
}};

std::u16string LayoutKey::Name() const { return KeyName(vk); }

char16_t LayoutKey::Us(bool shifted) const {
  // 'C' (67) gives 'C' when shifted, and 67 - 65 + 97, which is 'c', when not shifted.
  if (IsLetter()) return static_cast<char16_t>(shifted ? vk : vk - 'A' + 'a');
  // A key without a US character gives u'\0'.
  return platform::UsKeyCharacter(vk, shifted).value_or(u'\0');
}

std::u16string LayoutKey::AltGrDefault(bool shifted) const {
  return IsLetter() ? std::u16string(1, Us(shifted)) : std::u16string();
}

std::optional<LayoutKey> FindLayoutKey(std::u16string_view name) {
  const std::u16string upper = AsciiUpper(name);
  for (const LayoutKey& key : LayoutKeys)
    if (key.Name() == upper) return key;
  return std::nullopt;
}

std::u16string ScanKey(int keyCode) {
  if (keyCode < 'A' || keyCode > 'Z') return {};
  return std::u16string(1, static_cast<char16_t>(keyCode));
}

int EncryptKey(std::u16string_view letter) {
  // u"B" gives 66, which is the inverse of ScanKey(66); u"b" and u"BB" give 0.
  return letter.size() == 1 && letter[0] >= u'A' && letter[0] <= u'Z' ? letter[0] : 0;
}

}  // namespace quilo
