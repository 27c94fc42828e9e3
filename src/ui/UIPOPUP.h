#pragma once
// The popup menu form: entries top to bottom, shown at a screen point. Only one popup is open at
// a time; it is released when an entry is chosen or the user clicks elsewhere.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/MENUBUTTON.h"
#include "ui/Widgets.h"

namespace quilo::ui {

class TPopupUI : public TForm {
 public:
  // `takesFocus`: the popup is activated and closes when it loses the focus (the tray menu);
  // otherwise it never takes the focus and closes on a click elsewhere.
  TPopupUI(TForm& owner, bool takesFocus);
  ~TPopupUI() override;

  TForm& FOwner;

  // Adds an entry in the next row; choosing it releases the popup, then runs `onChoose`.
  MenuItemEx& Add(std::u16string caption, std::u16string value, std::function<void(const MenuItemEx&)> onChoose);
  const std::vector<std::unique_ptr<MenuItemEx>>& Entries() const { return entries_; }
  // Sizes the popup to `width` (at 96 DPI) and its rows, and gives every entry that width.
  void SizeTo(int width);
  // Closes any other popup and shows this one at the screen point.
  void Popup(int x, int y);
  void FormDeactivate() override;

 protected:
  void FormClose() override;

 private:
  std::vector<std::unique_ptr<MenuItemEx>> entries_;
};

// The popup open now, nullptr when none is.
extern TPopupUI* CurrentPopup;

}  // namespace quilo::ui
