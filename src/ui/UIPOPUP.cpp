/*
 * A popup owns its entries and stacks them one row each. While shown it is recorded in
 * CurrentPopup. When it closes it clears CurrentPopup and hands itself to the application for
 * later release.
 */
#include "ui/UIPOPUP.h"

#include <algorithm>

#include "platform/Os.h"
#include "ui/HWND_Params.h"

namespace quilo::ui {

TPopupUI* CurrentPopup = nullptr;

TPopupUI::TPopupUI(TForm& owner, bool takesFocus)
    : TForm(u"PopupUI", takesFocus ? TFormStyle::FocusPopup : TFormStyle::Popup), FOwner(owner) {}

TPopupUI::~TPopupUI() {
  if (CurrentPopup == this) CurrentPopup = nullptr;
}

MenuItemEx& TPopupUI::Add(std::u16string caption, std::u16string value,
                          std::function<void(const MenuItemEx&)> onChoose) {
  auto entry = std::make_unique<MenuItemEx>(std::move(caption), std::move(value));
  MenuItemEx* raw = entry.get();
  raw->Top = static_cast<int>(entries_.size()) * Scaled(MenuRowHeight);
  raw->Height = Scaled(MenuRowHeight);
  // The click closes the popup first, which only queues the form for release, so the entry is
  // still alive when onChoose receives it.
  raw->OnClick = [this, raw, onChoose = std::move(onChoose)] {
    Close();
    if (onChoose) onChoose(*raw);
  };
  entries_.push_back(std::move(entry));
  Controls.push_back(raw);
  return *raw;
}

void TPopupUI::SizeTo(int width) {
  width = Scaled(width);
  for (auto& entry : entries_) entry->Width = width;
  SetBounds(Left(), Top(), width, static_cast<int>(entries_.size()) * Scaled(MenuRowHeight));
}

void TPopupUI::Popup(int x, int y) {
  ClosePopupsExcept(this);
  CurrentPopup = this;
  // Near an edge (the tray's menu at the bottom of the screen) the menu moves back onto the monitor,
  // so every entry can be reached.
  const RECT screen = platform::Os().MonitorRect(POINT{x, y});
  // Keeps the menu inside the monitor: with a right edge of 1920 and a width of 200, an x of 1800
  // becomes 1720.
  x = std::max(screen.left, std::min(x, screen.right - Width()));
  y = std::max(screen.top, std::min(y, screen.bottom - Height()));
  SetBounds(x, y, Width(), Height());
  Show();
  // A focus popup is brought forward so that losing the focus closes it through FormDeactivate;
  // any other popup is shown without activation.
  if (Style() == TFormStyle::FocusPopup)
    BringToFront();
  else
    MakeNoActivate(Handle());
}

void TPopupUI::FormDeactivate() { Close(); }

void TPopupUI::FormClose() {
  if (CurrentPopup == this) CurrentPopup = nullptr;
  Application().Release(this);
}

}  // namespace quilo::ui
