// The bar's buttons, its popup menus and the tray icon's menu.
#include <algorithm>

#include "layouts/KBLayParser.h"
#include "layouts/CurrLay.h"
#include "layouts/LayoutEditorGUI.h"
#include "platform/Os.h"
#include "shell/ConfiGui.h"
#include "shell/GUIAb.h"
#include "shell/GUIBar.h"
#include "storage/FILE_IO.h"
#include "ui/HWND_Params.h"
#include "ui/UIPOPUP.h"

namespace quilo {

using platform::Os;
using ui::MenuItemEx;
using ui::MenuRowHeight;
using ui::TPopupUI;

namespace {

// How long a button hint stays up, as passed to ShowHint.
constexpr unsigned HintShownFor = 2000;
constexpr int HintBelowPointer = 15;
// Serves both as the menu caption and as the layout value that SwitchLayout receives and the
// current layout is compared against.
constexpr char16_t Phonetic[] = u"Quilo Phonetic";
// The popup's own width, which the tray menu starts from: "Show as Topbar" fits.
constexpr int TrayMenuWidth = 150;

// The popup belongs to the application's forms and is owned by `owner`; only the tray menu asks it
// to take focus.
TPopupUI& NewPopup(ui::TForm& owner, bool takesFocus) {
  return *ui::Application().CreateForm<TPopupUI>(owner, takesFocus);
}

// Widens `width` so that every caption fits between its margins; `extra` is added when it grows.
int FittingWidth(const TPopupUI& popup, int width, int extra) {
  for (const auto& entry : popup.Entries()) {
    const int needed = ui::Widgets().TextWidth(entry->Font, entry->Caption) + 2 * entry->Margin;
    // The width grows to the widest caption plus `extra`: starting at 180 with extra 25, a caption
    // needing 200 raises it to 225, and a later one needing 210 leaves it there.
    if (needed > width) width = needed + extra;
  }
  return width;
}

}  // namespace

void TTopBar::DraggerMouseDown() {
  sAlphaHints1.HideHint();
  // The bar's state is saved before the drag starts.
  savebarstate();
  ui::Widgets().DragForm(*this);
}

void TTopBar::SwitchIcoClick() {
  ToggleMode();
  // The colour follows the state after the toggle: red for State1, green otherwise.
  SwitchIcoTone = ModeSwitch_State == ButtonState::State1 ? Rgb(252, 60, 60) : Rgb(21, 255, 12);
  SwitchIco.Color = SwitchIcoTone;
}

void TTopBar::ButtonMouseEnter(const ui::TControl& button, int X, int Y) {
  sAlphaHints1.ShowHint(button.Hint, X, Y + HintBelowPointer, HintShownFor);
}

void TTopBar::PopupUnder(TPopupUI& popup, const ui::TControl& button) {
  // The popup opens 5 pixels left of the button and 3 below it, relative to the bar's own
  // position.
  popup.Popup(Left() + button.Left - 5, Top() + button.Top + button.Height + 3);
}

void TTopBar::AddLayoutEntries(TPopupUI& popup, bool phoneticHasValue) {
  popup.Add(u"Quilo", u"Quilo", [this](const MenuItemEx& entry) { MenuExclick(entry); });
  // In the tray menu the Phonetic entry gets an empty value, so MarkCurrentLayout has to recognise
  // it by its caption.
  popup.Add(Phonetic, phoneticHasValue ? Phonetic : u"", [this](const MenuItemEx&) { B1Click(); });
  // The loop stops at the shorter of the two lists, so a file name without a display name, or the
  // reverse, is left out.
  for (std::size_t i = 0; i < LayoutFileNames.size() && i < LayoutDisplayNames.size(); ++i)
    popup.Add(LayoutDisplayNames[i], FileTitleOf(LayoutFileNames[i]),
              [this](const MenuItemEx& entry) { MenuExclick(entry); });
}

void TTopBar::MarkCurrentLayout(TPopupUI& popup) {
  const std::u16string& current = KeyLayout->CurrentKeyboardLayout();
  for (const auto& entry : popup.Entries()) {
    // Phonetic is matched by caption because its value can be empty; any matching entry takes the
    // highlighted skin section.
    const bool isCurrent = entry->val() == current || (entry->Caption == Phonetic && current == Phonetic);
    if (isCurrent) entry->SkinSection = u"MENUPEX";
  }
}

void TTopBar::LayoutListIcoClick() {
  TPopupUI& popup = NewPopup(*this, false);
  AddLayoutEntries(popup, true);
  popup.Add(u"Current Keyboard Layout", u"", [this](const MenuItemEx&) { KeyBoardLayoutViewerClick(); });
  popup.Add(u"Keyboard Layout Editor", u"", [this](const MenuItemEx&) { KeyBoardLayoutEditorAClick(); });
  // The margins are set before FittingWidth, which counts them in each caption's width.
  for (const auto& entry : popup.Entries()) entry->Margin = 30;
  popup.SizeTo(FittingWidth(popup, 180, 25));
  MarkCurrentLayout(popup);
  PopupUnder(popup, LayoutListIco);
}

void TTopBar::CONIcoClick() {
  TPopupUI& popup = NewPopup(*this, false);
  popup.Add(u"Options", u"", [this](const MenuItemEx&) { ConfigClick(); });
  popup.SizeTo(120);
  PopupUnder(popup, CONIco);
}

void TTopBar::INFIcoClick() {
  TPopupUI& popup = NewPopup(*this, false);
  popup.Add(u"Help", u"", [this](const MenuItemEx&) { HelpClick(); });
  popup.Add(u"About", u"", [this](const MenuItemEx&) { AboutClick(); });
  popup.SizeTo(130);
  PopupUnder(popup, INFIco);
}

void TTopBar::EXITIcoClick() {
  TPopupUI& popup = NewPopup(*this, false);
  popup.Add(u"Switch to tray", u"", [this](const MenuItemEx&) { SwithtoTrayClick(); });
  popup.Add(u"Exit", u"", [this](const MenuItemEx&) { ExitAClick(); });
  popup.SizeTo(120);
  PopupUnder(popup, EXITIco);
}

void TTopBar::TrayMouseDown(int X, int Y) {
  TPopupUI& popup = NewPopup(*this, true);
  popup.Add(u"Show as Topbar", u"", [this](const MenuItemEx&) { ShowAsTopbarClick(); });
  AddLayoutEntries(popup, false);
  popup.Add(u"Exit", u"", [this](const MenuItemEx&) { ExitAClick(); });
  for (const auto& entry : popup.Entries()) entry->Margin = 30;
  // The tray menu widens exactly to its widest caption, with nothing added, starting from
  // TrayMenuWidth.
  popup.SizeTo(FittingWidth(popup, TrayMenuWidth, 0));
  MarkCurrentLayout(popup);
  // The tray menu opens next to the click point, shifted left and up.
  popup.Popup(X - 50, Y - 24);
}

void TTopBar::TrayDblClick() {
  // A double-click on the tray icon toggles the mode and then brings the bar back.
  KeyLayout->ToggleMode();
  RestoreFromTray();
}

void TTopBar::MenuExclick(const MenuItemEx& entry) { SwitchLayout(entry.val()); }

void TTopBar::B1Click() { SwitchLayout(Phonetic); }

void TTopBar::ConfigClick() {
  TOptions* options = nullptr;
  // The dialog is then looked up by its form name rather than through the local pointer.
  CreateFormOnce(options, u"Options");
  ui::TForm* dialog = FindForm(u"Options");
  dialog->Show();
  dialog->BringToFront();
}

void TTopBar::KeyBoardLayoutViewerClick() {
  CreateFormOnce(KeyboardLayoutViewer, u"KeyboardLayoutViewer");
  KeyboardLayoutViewer->ShowLayout(KeyLayout->CurrentKeyboardLayout());
  KeyboardLayoutViewer->Show();
  KeyboardLayoutViewer->BringToFront();
}

void TTopBar::KeyBoardLayoutEditorAClick() {
  CreateFormOnce(KeyboardLayoutEditor, u"KeyboardLayoutEditor");
  ui::TForm* editor = FindForm(u"KeyboardLayoutEditor");
  editor->Show();
  editor->BringToFront();
}

void TTopBar::HelpClick() {
  const std::u16string doc = ExeFolder() + u"Doc.pdf";
  // Nothing happens if Doc.pdf is not next to the executable.
  if (Os().FileExists(doc)) OpenWithShell(doc);
}

void TTopBar::AboutClick() {
  auto* about = ui::Application().CreateForm<TAboutUI>();
  about->Show();
  about->BringToFront();
}

void TTopBar::SwitchtoTray() {
  // A bar that is already hidden is left as it is, and its state is not saved again.
  if (!Visible()) return;
  Hide();
  ShowOnTray();
  savebarstate();
}

void TTopBar::ShowAsTopbarClick() {
  RestoreFromTray();
  // The flag is set after the bar has been restored from the tray.
  ShadowAdded = true;
}

}  // namespace quilo
