/*
 * Builds the key-value dialog once and registers it in EVal so the editor can reuse it. ShowOver
 * stores a callback and shows the dialog modally over the editor. OK runs that callback once
 * before closing.
 */
#include "layouts/ValueGUi.h"

#include <utility>

namespace quilo {

TEVal* EVal = nullptr;

namespace {

void Place(ui::TControl& control, std::u16string name, std::u16string caption, int left, int top, int width) {
  control.Name = std::move(name);
  control.Caption = std::move(caption);
  // Every control is 24 pixels high; only the name, caption, position and width vary.
  control.Left = left, control.Top = top, control.Width = width, control.Height = 24;
}

}  // namespace

TEVal::TEVal() : ui::TForm(u"EVal", ui::TFormStyle::ToolDialog) {
  EVal = this;
  SetCaption(u"Key value");
  SetBounds(0, 0, 290, 150);
  Place(Label1, u"Label1", u"Value:", 10, 14, 60);
  Place(Edit1, u"Edit1", u"", 75, 10, 190);
  Place(Label2, u"Label2", u"Option:", 10, 46, 60);
  Place(OptionEx, u"OptionEx", u"", 75, 42, 190);
  Place(OKIco, u"OKIco", u"OK", 95, 80, 80);
  Place(CanICo, u"CanICo", u"Cancel", 185, 80, 80);
  Edit1.ParentFont = false;
  for (ui::TControl* control : {static_cast<ui::TControl*>(&Label1), static_cast<ui::TControl*>(&Edit1),
                                static_cast<ui::TControl*>(&Label2), static_cast<ui::TControl*>(&OptionEx),
                                static_cast<ui::TControl*>(&OKIco), static_cast<ui::TControl*>(&CanICo)})
    Controls.push_back(control);
  OKIco.OnClick = [this] { OKIcoClick(); };
  CanICo.OnClick = [this] { CanICoClick(); };
  DefaultButton = &OKIco;
  ActiveControl = &Edit1;
}

TEVal::~TEVal() {
  // Clears EVal only while it still points here, so destroying another instance leaves the
  // registered dialog in place.
  if (EVal == this) EVal = nullptr;
}

void TEVal::ShowOver(ui::TForm& editor, std::function<void()> onOK) {
  onOK_ = std::move(onOK);
  // Keeps the dialog's own size; only its corner follows the editor.
  SetBounds(editor.Left() + 380, editor.Top() + 80, Width(), Height());
  ShowModalOver(editor);
}

void TEVal::OfferOption(bool offered) {
  Label2.Visible = offered;
  OptionEx.Visible = offered;
}

void TEVal::OKIcoClick() {
  // Taken before closing: the editor comes back to the front when this dialog hides.
  if (const auto onOK = std::exchange(onOK_, nullptr)) onOK();
  Close();
}

}  // namespace quilo
