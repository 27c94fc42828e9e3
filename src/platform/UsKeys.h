#pragma once
// The keys of a US keyboard that type one fixed character without and with Shift: the digits,
// the punctuation keys and Space. Letters follow their key codes.
#include <optional>

#include "platform/Win32Types.h"

namespace quilo::platform {

struct UsKey {
  int vk;
  char16_t normal;
  char16_t shifted;
};

inline constexpr UsKey UsKeys[] = {
    {'0', u'0', u')'},           {'1', u'1', u'!'},         {'2', u'2', u'@'},          {'3', u'3', u'#'},
    {'4', u'4', u'$'},           {'5', u'5', u'%'},         {'6', u'6', u'^'},          {'7', u'7', u'&'},
    {'8', u'8', u'*'},           {'9', u'9', u'('},         {VK_OEM_1, u';', u':'},     {VK_OEM_PLUS, u'=', u'+'},
    {VK_OEM_COMMA, u',', u'<'},  {VK_OEM_MINUS, u'-', u'_'}, {VK_OEM_PERIOD, u'.', u'>'}, {VK_OEM_2, u'/', u'?'},
    {VK_OEM_3, u'`', u'~'},      {VK_OEM_4, u'[', u'{'},    {VK_OEM_5, u'\\', u'|'},    {VK_OEM_6, u']', u'}'},
    {VK_OEM_7, u'\'', u'"'},     {VK_SPACE, u' ', u' '},
};

// What the key types, or nothing for a key outside the table.
constexpr std::optional<char16_t> UsKeyCharacter(int vk, bool shift) {
  for (const UsKey& key : UsKeys)
    if (key.vk == vk) return shift ? key.shifted : key.normal;
  return std::nullopt;
}

}  // namespace quilo::platform
