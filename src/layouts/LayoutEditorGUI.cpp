#include "layouts/LayoutEditorGUI.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "input/LowLevelKeyboardHook.h"
#include "layouts/KBLayParser.h"
#include "layouts/LayoutKeys.h"
#include "layouts/ValueGUi.h"
#include "platform/Os.h"
#include "storage/reg_rw.h"
#include "text/TextCase.h"
#include "ui/UIPOPUP.h"

namespace quilo {

TkeyboardLayoutEditor* KeyboardLayoutEditor = nullptr;

namespace {

constexpr int KeyPitch = 42, KeySize = 40, KeyboardLeft = 10, KeyboardTop = 46;
constexpr int FieldsTop = KeyboardTop + 5 * KeyPitch + 12;
constexpr int RowHeight = 28;

// A place on the on-screen keyboard: a layout key by name, a key that types nothing (its number
// among StaticKBKey1 … StaticKBKey12 and its caption), or a Shift key.
struct KeySlot {
  std::u16string_view key;
  int width = KeySize;
  int staticKey = 0;
  std::u16string_view caption = {};
};

// The rows of a US keyboard.
const std::vector<std::vector<KeySlot>>& KeyboardRows() {
  static const std::vector<std::vector<KeySlot>> rows{
      {{u"TILDE"}, {u"1"}, {u"2"}, {u"3"}, {u"4"}, {u"5"}, {u"6"}, {u"7"}, {u"8"}, {u"9"}, {u"0"}, {u"MINUS"},
       {u"PLUS"}, {u"", 82, 1, u"Backspace"}},
      {{u"", 61, 2, u"Tab"}, {u"Q"}, {u"W"}, {u"E"}, {u"R"}, {u"T"}, {u"Y"}, {u"U"}, {u"I"}, {u"O"}, {u"P"},
       {u"LBRACKET"}, {u"RBRACKET"}, {u"BACKSLASH", 61}},
      {{u"", 72, 3, u"Caps Lock"}, {u"A"}, {u"S"}, {u"D"}, {u"F"}, {u"G"}, {u"H"}, {u"J"}, {u"K"}, {u"L"},
       {u"SEMICOLON"}, {u"APOSTROPHE"}, {u"", 92, 4, u"Enter"}},
      {{u"LShift", 93}, {u"Z"}, {u"X"}, {u"C"}, {u"V"}, {u"B"}, {u"N"}, {u"M"}, {u"COMMA"}, {u"PERIOD"}, {u"SLASH"},
       {u"RShift", 113}},
      {{u"", 56, 5, u"Ctrl"}, {u"", 50, 6, u"Win"}, {u"", 50, 7, u"Alt"}, {u"", 250, 8, u""}, {u"", 56, 11, u"AltGr"},
       {u"", 50, 9, u"Win"}, {u"", 50, 10, u"Menu"}, {u"", 56, 12, u"Ctrl"}},
  };
  return rows;
}

const char16_t* const Languages[] = {u"Bangla (Bangladesh)", u"Bangla (India)", u"Assamese"};
const char16_t* const Encodings[] = {u"Unicode", u"ANSI"};

void Put(ui::TControl& control, std::u16string name, std::u16string caption, int left, int top, int width,
         int height = 24) {
  control.Name = std::move(name);
  control.Caption = std::move(caption);
  control.Left = left, control.Top = top, control.Width = width, control.Height = height;
}

}  // namespace

TkeyboardLayoutEditor::TkeyboardLayoutEditor() : ui::TForm(u"KeyboardLayoutEditor", ui::TFormStyle::Dialog) {
  KeyboardLayoutEditor = this;
  SetCaption(u"Keyboard Layout Editor");
  SetBounds(120, 80, 660, FieldsTop + 6 * RowHeight + 50);
  InitKeyButtons();
  PlaceControls();
  ResetEditor();
  UpdatePage();
  ApplyKeyFont();
  SelectKey(u"KBKey_7");
}

TkeyboardLayoutEditor::~TkeyboardLayoutEditor() {
  if (KeyboardLayoutEditor == this) KeyboardLayoutEditor = nullptr;
}

void TkeyboardLayoutEditor::InitKeyButtons() {
  for (std::size_t i = 0; i < LayoutKeys.size(); ++i) {
    const LayoutKey& key = LayoutKeys[i];
    KBKeyEx& button = KeyButtons[i];
    button.KeyName = key.Name();
    button.Name = u"KBKey_" + button.KeyName;
    button.CaptionNormal = button.CaptionAltGr = std::u16string(1, key.Us(false));
    button.CaptionShift = button.CaptionShiftAltGr = std::u16string(1, key.Us(true));
    button.NormalDef = key.AltGrDefault(false);
    button.ShiftDef = key.AltGrDefault(true);
    button.ParentFont = false;
    button.OnClick = [this, &button] { KBKeySelect(button); };
  }
}

void TkeyboardLayoutEditor::PlaceControls() {
  Put(MenIco, u"MenIco", u"Layout \u25BE", KeyboardLeft, 10, 90);
  Put(FontIco, u"FontIco", u"Key font...", KeyboardLeft + 100, 10, 90);
  MenIco.OnClick = [this] { MenIcoClick(); };
  FontIco.OnClick = [this] { FontIcoClick(); };

  // The fields first: Tab goes through them before the keys.
  const int left = KeyboardLeft, fieldLeft = left + 80, fieldWidth = 200;
  const auto row = [](int n) { return FieldsTop + n * RowHeight; };
  Put(NameLabel, u"NameLabel", u"Name:", left, row(0) + 4, 75);
  Put(txtLayoutName, u"txtLayoutName", u"", fieldLeft, row(0), fieldWidth);
  Put(AuthorLabel, u"AuthorLabel", u"Author:", left, row(1) + 4, 75);
  Put(NmDev, u"NmDev", u"", fieldLeft, row(1), fieldWidth);
  Put(LanguageLabel, u"LanguageLabel", u"Language:", left, row(2) + 4, 75);
  Put(LayoutLanguageChooser, u"LayoutLanguageChooser", u"", fieldLeft, row(2), fieldWidth);
  Put(EncodingLabel, u"EncodingLabel", u"Encoding:", left, row(3) + 4, 75);
  Put(sComboBox2, u"sComboBox2", u"", fieldLeft, row(3), fieldWidth);
  Put(sCheckBox1, u"sCheckBox1", u"Key options (pending, left, marker)", left, row(4), fieldLeft + fieldWidth - left);
  Put(ShortcutLabel, u"ShortcutLabel", u"Shortcut:", left, row(5) + 4, 75);
  Put(Ctr, u"Ctr", u"Ctrl", fieldLeft, row(5), 45);
  Put(Alt, u"Alt", u"Alt", fieldLeft + 48, row(5), 40);
  Put(Shifx, u"Shifx", u"Shift", fieldLeft + 90, row(5), 50);
  Put(KeyChooser, u"KeyChooser", u"", fieldLeft + 145, row(5), fieldWidth - 145);
  for (const char16_t* language : Languages) LayoutLanguageChooser.Items.emplace_back(language);
  for (const char16_t* encoding : Encodings) sComboBox2.Items.emplace_back(encoding);
  for (char16_t letter = u'A'; letter <= u'Z'; ++letter) KeyChooser.Items.emplace_back(1, letter);
  sComboBox2.ItemIndex = 0;
  sCheckBox1.Checked = true;

  const int listLeft = fieldLeft + fieldWidth + 20, listWidth = Width() - listLeft - 20;
  Put(CombinationLabel, u"CombinationLabel", u"Combinations (typed sequence, output):", listLeft, row(0) + 4, listWidth);
  Put(ListView1, u"ListView1", u"", listLeft, row(1), listWidth, 3 * RowHeight + 20);
  ListView1.Columns = {u"Sequence", u"Output"};
  Put(SeqTEx, u"SeqTEx", u"", listLeft, row(5), 110);
  Put(ComTeX, u"ComTeX", u"", listLeft + 115, row(5), 110);
  Put(AddIco, u"AddIco", u"Add", listLeft + 230, row(5), (listWidth - 235) / 2);
  Put(DelIco, u"DelIco", u"Delete", AddIco.Left + AddIco.Width + 5, row(5), (listWidth - 235) / 2);
  for (ui::TControl* control : {static_cast<ui::TControl*>(&ListView1), static_cast<ui::TControl*>(&SeqTEx),
                                static_cast<ui::TControl*>(&ComTeX)})
    control->ParentFont = false;
  ListView1.OnClick = [this] { ListSelectItem(); };
  AddIco.OnClick = [this] { AddIcoClick(); };
  DelIco.OnClick = [this] { DelIcoClick(); };

  for (ui::TControl* control :
       std::initializer_list<ui::TControl*>{&MenIco, &FontIco, &NameLabel, &txtLayoutName, &AuthorLabel, &NmDev,
                                            &LanguageLabel, &LayoutLanguageChooser, &EncodingLabel, &sComboBox2,
                                            &sCheckBox1, &ShortcutLabel, &Ctr, &Alt, &Shifx, &KeyChooser,
                                            &CombinationLabel, &ListView1, &SeqTEx, &ComTeX, &AddIco, &DelIco})
    Controls.push_back(control);

  int top = KeyboardTop;
  for (const auto& slots : KeyboardRows()) {
    int x = KeyboardLeft;
    for (const KeySlot& slot : slots) {
      ui::TDrawnButton* button = nullptr;
      if (slot.staticKey > 0) {
        button = &StaticKeys[slot.staticKey - 1];
        Put(*button, u"StaticKBKey" + std::u16string(slot.staticKey >= 10 ? u"1" : u"") +
                         char16_t(u'0' + slot.staticKey % 10),
            std::u16string(slot.caption), x, top, slot.width, KeySize);
      } else if (slot.key == u"LShift" || slot.key == u"RShift") {
        button = slot.key == u"LShift" ? &LShift : &RShift;
        Put(*button, std::u16string(slot.key), u"Shift", x, top, slot.width, KeySize);
        button->OnClick = [this] { PageKeyClick(true); };
      } else {
        for (KBKeyEx& key : KeyButtons)
          if (key.KeyName == slot.key) button = &key;
        button->Left = x, button->Top = top, button->Width = slot.width, button->Height = KeySize;
      }
      button->Color = PlainKeyColour;
      Controls.push_back(button);
      x += slot.width + 2;
    }
    top += KeyPitch;
  }
  StaticKeys[10].OnClick = [this] { PageKeyClick(false); };
}

KeyPage TkeyboardLayoutEditor::PageShown() const {
  if (ShiftPageOn) return AltGrPageOn ? KeyPage::ShiftAltGr : KeyPage::Shift;
  return AltGrPageOn ? KeyPage::AltGr : KeyPage::Normal;
}

void TkeyboardLayoutEditor::UpdatePage() {
  const KeyPage page = PageShown();
  for (KBKeyEx& key : KeyButtons) {
    key.Caption = key.Value(page);
    const std::u16string* option = key.Option(page);
    key.Color = option != nullptr ? OptionColour(*option) : PlainKeyColour;
  }
}

void TkeyboardLayoutEditor::PageKeyClick(bool shiftKey) {
  if (shiftKey) {
    ShiftPageOn = !ShiftPageOn;
    LShift.Color = RShift.Color = ShiftPageOn ? PageOnColour : PlainKeyColour;
    LShift.Down = RShift.Down = ShiftPageOn;
  } else {
    AltGrPageOn = !AltGrPageOn;
    StaticKeys[10].Color = AltGrPageOn ? PageOnColour : PlainKeyColour;
    StaticKeys[10].Down = AltGrPageOn;
  }
  UpdatePage();
}

void TkeyboardLayoutEditor::SelectKey(std::u16string_view name) {
  const std::u16string wanted = AsciiLower(name);
  for (KBKeyEx& key : KeyButtons) {
    key.Selected = AsciiLower(key.Name) == wanted;
    key.Down = key.Selected;
    if (key.Selected) SelectedKey = &key;
  }
  if (SelectedKey == nullptr || EVal == nullptr) return;
  const KeyPage page = PageShown();
  EVal->Edit1.Font = KeyFont();
  EVal->Edit1.SetText(SelectedKey->Value(page));
  if (const std::u16string* option = SelectedKey->Option(page)) EVal->OptionEx.SetText(*option);
  EVal->OfferOption(SelectedKey->Option(page) != nullptr);
}

void TkeyboardLayoutEditor::KBKeySelect(KBKeyEx& key) {
  SelectKey(key.Name);
  if (EVal != nullptr) EVal->ShowOver(*this, [this] { StoreValue(); });
}

// OK in the value dialog: the value (and on the Normal and Shift pages the option) of the key.
void TkeyboardLayoutEditor::StoreValue() {
  if (SelectedKey == nullptr || EVal == nullptr) return;
  const KeyPage page = PageShown();
  SelectedKey->Value(page) = EVal->Edit1.Text();
  if (!EVal->Edit1.Text().empty()) LayoutModified = true;
  if (std::u16string* option = SelectedKey->Option(page)) {
    *option = EVal->OptionEx.Text();
    if (!option->empty()) LayoutModified = true;
  }
  UpdatePage();
}

bool TkeyboardLayoutEditor::ResetEditor() {
  if (LayoutModified) {
    const int answer = Message(u"Save changes to the current keyboard layout?", MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) return false;
    if (answer == IDYES && !Save1Click()) return false;
  }
  ListView1.Clear();
  // A new layout types the US characters until changed; nothing is left of the last one.
  for (KBKeyEx& key : KeyButtons) {
    key.Normal = key.CaptionNormal;
    key.Shift = key.CaptionShift;
    key.AltGr.clear();
    key.ShiftAltGr.clear();
    key.NormalOption.clear();
    key.ShiftOption.clear();
  }
  LayoutLanguageChooser.ItemIndex = 0;
  txtLayoutName.SetText(u"");
  NmDev.SetText(u"");
  if (EVal != nullptr) {
    EVal->Edit1.SetText(u"");
    EVal->OptionEx.SetText(u"");
  }
  Shifx.Checked = Alt.Checked = Ctr.Checked = false;
  KeyChooser.ItemIndex = -1;
  UpdatePage();
  fFileName.clear();
  OpenedLayoutName.clear();
  LayoutModified = false;
  return true;
}

int TkeyboardLayoutEditor::FindCombination(const std::u16string& sequence) const {
  const auto it = std::find(ListView1.Items.begin(), ListView1.Items.end(), sequence);
  return it == ListView1.Items.end() ? -1 : static_cast<int>(it - ListView1.Items.begin());
}

void TkeyboardLayoutEditor::ListSelectItem() {
  const int i = ListView1.ItemIndex;
  if (i < 0) return;
  SeqTEx.SetText(ListView1.Items[i]);
  ComTeX.SetText(ListView1.SubItems[i]);
}

void TkeyboardLayoutEditor::AddIcoClick() {
  int i = FindCombination(SeqTEx.Text());
  if (i >= 0)
    ListView1.SubItems[i] = ComTeX.Text();
  else
    i = ListView1.InsertSorted(SeqTEx.Text(), ComTeX.Text());
  ListView1.ItemIndex = i;
  ListView1.ScrollToSelection();
  SeqTEx.SetText(u"");
  ComTeX.SetText(u"");
  LayoutModified = true;
  FocusControl(SeqTEx);
}

void TkeyboardLayoutEditor::DelIcoClick() {
  const int i = ListView1.ItemIndex;
  if (i < 0) {
    Message(u"No item found", MB_OK | MB_ICONWARNING);
    return;
  }
  const int answer = Message(u"Are you sure want to delete " + ListView1.Items[i] + u" = " + ListView1.SubItems[i],
                             MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
  if (answer == IDNO) return;
  ListView1.Delete(i);
  SeqTEx.SetText(u"");
  ComTeX.SetText(u"");
  LayoutModified = true;
}

ui::TFont TkeyboardLayoutEditor::KeyFont() const {
  const std::u16string& size = Settings().sizeofkbfont;
  const std::string digits(size.begin(), size.end());
  int points = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), points);
  if (ec != std::errc() || end != digits.data() + digits.size() || points <= 0) points = 10;
  return ui::TFont{Settings().nameofkbfont, points};
}

void TkeyboardLayoutEditor::ApplyKeyFont() {
  const ui::TFont font = KeyFont();
  for (KBKeyEx& key : KeyButtons) key.Font = font;
  ListView1.Font = SeqTEx.Font = ComTeX.Font = font;
  if (EVal != nullptr) EVal->Edit1.Font = font;
}

void TkeyboardLayoutEditor::FontIcoClick() {
  const ui::TFont font = KeyFont();
  const auto chosen = platform::Os().ChooseFont(Handle(), {font.Name, font.Size});
  if (!chosen) return;
  Settings().nameofkbfont = chosen->name;
  const std::string size = std::to_string(chosen->size);
  Settings().sizeofkbfont.assign(size.begin(), size.end());
  ApplyKeyFont();
}

void TkeyboardLayoutEditor::MenIcoClick() {
  auto& popup = *ui::Application().CreateForm<ui::TPopupUI>(*this, false);
  popup.Add(u"New", u"New1", [this](const ui::MenuItemEx&) { New1Click(); });
  popup.Add(u"Open...", u"Open1", [this](const ui::MenuItemEx&) { Open1Click(); });
  popup.Add(u"Save", u"Save1", [this](const ui::MenuItemEx&) { Save1Click(); });
  popup.Add(u"Save As...", u"SaveLayoutas1", [this](const ui::MenuItemEx&) { SaveLayoutas1Click(); });
  popup.Add(u"Export as XML...", u"S1", [this](const ui::MenuItemEx&) { S1Click(); });
  popup.Add(u"Exit", u"Exit1", [this](const ui::MenuItemEx&) { Exit1Click(); });
  popup.SizeTo(150);
  // Under the button: the form's top-left corner is its frame's; the client area starts below
  // the caption.
  constexpr int FrameLeft = 8, CaptionHeight = 31;
  popup.Popup(Left() + FrameLeft + MenIco.Left, Top() + CaptionHeight + MenIco.Top + MenIco.Height);
}

bool TkeyboardLayoutEditor::CloseQuery() { return ResetEditor(); }

void TkeyboardLayoutEditor::FormClose() {
  // A layout just saved is listed in the menus and selected by its shortcut at once.
  savesettings();
  LayoutShortcuts = ScanLayoutShortcuts();
  if (KeyboardLayoutEditor == this) KeyboardLayoutEditor = nullptr;
  ui::Application().Release(this);
}

int TkeyboardLayoutEditor::Message(std::u16string_view text, unsigned type) {
  return platform::Os().MessageBoxW(Handle(), text, u"Keyboard Layout Editor", type);
}

void TkeyboardLayoutEditor::ShowError(std::u16string_view reason) {
  Message(u"Error!\n\n" + std::u16string(reason), MB_OK | MB_ICONERROR);
}

}  // namespace quilo
