#pragma once
// One entry of a popup menu: a 23-pixel row with its caption, the key it stands for (`val`, the
// layout name of a layout entry) and the skin section that marks the current layout ("MENUPEX").
#include <string>

#include "ui/Widgets.h"

namespace quilo::ui {

inline constexpr int MenuRowHeight = 23;

class MenuItemEx : public TControl {
 public:
  MenuItemEx(std::u16string caption, std::u16string value);

  const std::u16string& val() const { return Name; }
  // Where the caption starts, from the entry's left edge.
  int Margin = 20;
};

}  // namespace quilo::ui
