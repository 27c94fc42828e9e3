#pragma once
// The 47 keys a layout document names, in the order the layout editor shows and writes them,
// with the US characters printed on them.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quilo {

struct LayoutKey {
  int vk;

  // "A", "COMMA", ...
  std::u16string Name() const;
  bool IsLetter() const { return vk >= 'A' && vk <= 'Z'; }
  // The character a US keyboard types with the key, without or with Shift.
  char16_t Us(bool shifted) const;
  // The AltGr (Shift+AltGr) text a layout need not store: the lower (upper) case letter of a
  // letter key, nothing on the other keys.
  std::u16string AltGrDefault(bool shifted) const;
};

extern const std::array<LayoutKey, 47> LayoutKeys;

// The key of that name, ignoring ASCII case; nothing for a name no key has.
std::optional<LayoutKey> FindLayoutKey(std::u16string_view name);

// A shortcut's key as the layout editor offers it, a letter: "A" … "Z" for the key codes 65 … 90,
// an empty text for any other code; and back, 0 for anything but a capital letter.
std::u16string ScanKey(int keyCode);
int EncryptKey(std::u16string_view letter);

}  // namespace quilo
