#pragma once
// A layout shortcut: two or three of Ctrl, Alt and Shift with a key. The hook also records the
// modifiers of the event it is processing in this form.
#include <compare>
#include <map>
#include <string>

namespace quilo {

struct Shortcut {
  bool Ctrl = false;
  bool Alt = false;
  bool Shift = false;
  int KeyCode = 0;
  auto operator<=>(const Shortcut&) const = default;
};

// Shortcut -> layout name.
using TLayoutShortcuts = std::map<Shortcut, std::u16string>;

}  // namespace quilo
