/*
 * Carries out one user action of the KEYS notation on the simulated desktop. Perform switches on
 * the verb and finds the named control among those on screen, then raises that control's handlers
 * in the order a mouse would. Dialog answers are queued with the desktop for the next dialog, and
 * time passes only through Advance. A name or text that matches nothing ends in a UserActionError.
 * After every verb the application frees what was released during it.
 */
#include "harness/UserActions.h"

#include <charconv>
#include <string>

#include "harness/SimSession.h"
#include "text/Utf16.h"
#include "ui/Widgets.h"

namespace quilo::harness {

namespace {

using sim::UiVerb;

[[noreturn]] void Fail(const std::string& what) { throw UserActionError(what); }

// Searches the controls and menu entries on screen; when owner is given, it is passed along for
// the form holding the control, which Click and Drag need.
ui::TControl& Shown(const std::string& name, ui::TForm** owner = nullptr) {
  ui::TControl* control = ui::FindShownControl(FromUtf8(name), owner);
  if (control == nullptr) Fail("no shown control or menu entry named \"" + name + "\"");
  return *control;
}

// A left click: the button goes down on the control, then up; a click elsewhere closes popups.
void Click(const std::string& name) {
  ui::TForm* owner = nullptr;
  ui::TControl& control = Shown(name, &owner);
  // Every popup but the control's own form closes first, as with a click outside them; the
  // mouse-down handler runs before the click itself.
  ui::ClosePopupsExcept(owner);
  if (control.OnMouseDown) control.OnMouseDown();
  control.UserClick();
}

void Pick(const sim::UiAction& action) {
  ui::TControl& control = Shown(action.name);
  const std::u16string text = FromUtf8(action.text);
  bool picked = false;
  if (auto* combo = dynamic_cast<ui::TComboBox*>(&control))
    picked = combo->UserPick(text);
  else if (auto* list = dynamic_cast<ui::TListBox*>(&control))
    picked = list->UserPick(text);
  else
    Fail("\"" + action.name + "\" is neither a combo box nor a list");
  // UserPick returns false when no item has that text, so this one check covers both kinds of
  // list.
  if (!picked) Fail("no item \"" + action.text + "\" in \"" + action.name + "\"");
}

void Tray(SimSession& session, const std::string& what) {
  ui::TTrayIcon* tray = session.widgets.Tray();
  if (tray == nullptr) Fail("the tray icon is not shown");
  // The tray belongs to no form, so every popup closes. A known word whose handler is unset does
  // nothing; only an unknown word fails.
  ui::ClosePopupsExcept(nullptr);
  if (what == "Click" && tray->OnClick)
    tray->OnClick();
  else if (what == "DblClick" && tray->OnDblClick)
    tray->OnDblClick();
  else if (what == "Menu" && tray->OnMouseDown)
    tray->OnMouseDown(ui::HeadlessWidgets::TrayX, ui::HeadlessWidgets::TrayY);
  else if (what != "Click" && what != "DblClick" && what != "Menu")
    Fail("{Tray:" + what + "}: the tray takes Click, DblClick or Menu");
}

// Fail never returns, so an unknown button needs no result after it.
int Answer(const std::string& button) {
  if (button == "Yes") return IDYES;
  if (button == "No") return IDNO;
  if (button == "Cancel") return IDCANCEL;
  if (button == "OK") return IDOK;
  Fail("{Answer:" + button + "}: the answers are Yes, No, Cancel and OK");
}

// "NAME,SIZE": the font and its size in points.
platform::FontChoice FontAnswer(const std::string& text) {
  // The last comma splits, so a name with commas keeps them: "Arial, Bold,12" gives "Arial, Bold"
  // and 12. Without a comma, or with "12pt" after it, size stays 0 and Fail runs before substr.
  const auto comma = text.rfind(',');
  int size = 0;
  if (comma != std::string::npos) {
    const std::string digits = text.substr(comma + 1);
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    if (ec != std::errc() || end != digits.data() + digits.size()) size = 0;
  }
  if (size <= 0) Fail("{Font:" + text + "}: a font is NAME,SIZE with the size in points");
  return {FromUtf8(text.substr(0, comma)), size};
}

}  // namespace

void Perform(SimSession& session, const sim::UiAction& action) {
  switch (action.verb) {
    case UiVerb::Click:
      Click(action.name);
      break;
    case UiVerb::DblClick:
      Click(action.name);
      // The second click comes only if the control is still shown, since the first may close its
      // form.
      if (ui::FindShownControl(FromUtf8(action.name)) != nullptr) Click(action.name);
      break;
    case UiVerb::Tray:
      Tray(session, action.name);
      break;
    case UiVerb::Pick:
      Pick(action);
      break;
    case UiVerb::Text: {
      auto* edit = dynamic_cast<ui::TEdit*>(&Shown(action.name));
      if (edit == nullptr) Fail("\"" + action.name + "\" is not an edit box");
      edit->SetText(FromUtf8(action.text));
      break;
    }
    case UiVerb::Answer:
      session.desktop.AnswerNextMessageBox(Answer(action.name));
      break;
    case UiVerb::File:
      session.desktop.AnswerNextFileDialog(FromUtf8(action.name));
      break;
    case UiVerb::Font:
      session.desktop.AnswerNextFontDialog(FontAnswer(action.name));
      break;
    case UiVerb::Wait:
      // Milliseconds; std::stoul throws its own exception on text without digits, not a
      // UserActionError.
      session.desktop.Advance(static_cast<DWORD>(std::stoul(action.name)));
      break;
    case UiVerb::Drag: {
      // The button goes down on the control; the system moves its form with the mouse.
      ui::TForm* owner = nullptr;
      ui::TControl& control = Shown(action.name, &owner);
      if (control.OnMouseDown) control.OnMouseDown();
      // TEXT holds offsets "DX,DY" from the form's position: "30,-10" moves it 30 right and 10 up,
      // after the mouse-down handler ran.
      const auto comma = action.text.find(',');
      owner->Moved(owner->Left() + std::stoi(action.text.substr(0, comma)),
                   owner->Top() + std::stoi(action.text.substr(comma + 1)));
      break;
    }
    case UiVerb::Dpi:
      session.widgets.ChangeDpi(std::stoi(action.name));
      break;
  }
  // Runs after every verb, so what the handlers released is gone before the next action or
  // snapshot.
  ui::Application().FreeReleased();
}

}  // namespace quilo::harness
