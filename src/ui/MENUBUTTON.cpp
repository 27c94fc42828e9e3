/*
 * Builds an entry whose value goes into Name, which val() reads back.
 */
#include "ui/MENUBUTTON.h"

namespace quilo::ui {

MenuItemEx::MenuItemEx(std::u16string caption, std::u16string value) {
  Caption = std::move(caption);
  Name = std::move(value);
  Height = MenuRowHeight;
  SkinSection = u"MENUEX";
}

}  // namespace quilo::ui
