/*
 * Builds the layout editor window and handles the editing done inside it: placing the controls,
 * choosing a key and storing its texts through the value dialog, the combination list, the key
 * font, the menu and closing. The constructor registers the form in the global pointer, places the
 * controls, resets to a new layout of US characters, applies the key font and selects a first key.
 * A key click fills EVal with the key's text for the page shown, and the dialog's OK writes it
 * back through StoreValue. Combinations live in ListView1's parallel Items and SubItems. Edits set
 * LayoutModified, which ResetEditor checks on New, Open and close.
 */
#include "layouts/LayoutEditorGUI.h"

#include <algorithm>
#include <string>
#include <utility>

#include "input/LowLevelKeyboardHook.h"
#include "layouts/KBLayParser.h"
#include "layouts/ValueGUi.h"
#include "platform/Os.h"
#include "storage/reg_rw.h"
#include "ui/UIPOPUP.h"

namespace quilo {

// Set by the constructor. The destructor and FormClose clear it only while it still points at that
// form.
TkeyboardLayoutEditor* KeyboardLayoutEditor = nullptr;

namespace {

constexpr int KeyboardLeft = 10, KeyboardTop = 46;
// The fields begin 12 pixels below the keyboard, at 58 plus the keyboard's height.
constexpr int FieldsTop = KeyboardTop + TOnScreenKeyboard::Height + 12;
constexpr int RowHeight = 28;

// Offered in this order. ResetEditor picks index 0, Bangla (Bangladesh), for a new layout.
const char16_t* const Languages[] = {u"Bangla (Bangladesh)", u"Bangla (India)", u"Assamese"};
// Unicode is index 0, the default that PlaceControls selects.
const char16_t* const Encodings[] = {u"Unicode", u"ANSI"};

// The height defaults to 24, four less than RowHeight, which leaves a gap between rows.
void Put(ui::TControl& control, std::u16string name, std::u16string caption, int left, int top, int width,
         int height = 24) {
  control.Name = std::move(name);
  control.Caption = std::move(caption);
  control.Left = left, control.Top = top, control.Width = width, control.Height = height;
}

}  // namespace

// OnKeyClick is wired before the keys are placed. ResetEditor fills the keys with US texts before
// ApplyKeyFont and the first SelectKey show them.
TkeyboardLayoutEditor::TkeyboardLayoutEditor() : ui::TForm(u"KeyboardLayoutEditor", ui::TFormStyle::Dialog) {
  KeyboardLayoutEditor = this;
  SetCaption(u"Keyboard Layout Editor");
  // The height holds the six field rows below the keyboard, FieldsTop plus 6 × 28 = 168, plus a
  // 50-pixel margin.
  SetBounds(120, 80, KeyboardLeft + TOnScreenKeyboard::Width + 30, FieldsTop + 6 * RowHeight + 50);
  Keyboard.OnKeyClick = [this](KBKeyEx& key) { KBKeySelect(key); };
  PlaceControls();
  ResetEditor();
  ApplyKeyFont();
  SelectKey(u"KBKey_7");
}

// Compares before clearing, so the registration of a newer editor is kept.
TkeyboardLayoutEditor::~TkeyboardLayoutEditor() {
  if (KeyboardLayoutEditor == this) KeyboardLayoutEditor = nullptr;
}

void TkeyboardLayoutEditor::PlaceControls() {
  Put(MenIco, u"MenIco", u"Layout", KeyboardLeft, 10, 90);
  Put(FontIco, u"FontIco", u"Key font...", KeyboardLeft + 100, 10, 90);
  MenIco.OnClick = [this] { MenIcoClick(); };
  FontIco.OnClick = [this] { FontIcoClick(); };

  // The fields first: Tab goes through them before the keys.
  const int left = KeyboardLeft, fieldLeft = left + 80, fieldWidth = 200;
  // Row n lies n × 28 pixels below FieldsTop, so row(2) is FieldsTop + 56. Labels sit 4 pixels
  // lower so their text lines up with the field beside them.
  const auto row = [](int n) { return FieldsTop + n * RowHeight; };
  Put(NameLabel, u"NameLabel", u"Name:", left, row(0) + 4, 75);
  Put(txtLayoutName, u"txtLayoutName", u"", fieldLeft, row(0), fieldWidth);
  Put(AuthorLabel, u"AuthorLabel", u"Author:", left, row(1) + 4, 75);
  Put(NmDev, u"NmDev", u"", fieldLeft, row(1), fieldWidth);
  Put(LanguageLabel, u"LanguageLabel", u"Language:", left, row(2) + 4, 75);
  Put(LayoutLanguageChooser, u"LayoutLanguageChooser", u"", fieldLeft, row(2), fieldWidth);
  Put(EncodingLabel, u"EncodingLabel", u"Encoding:", left, row(3) + 4, 75);
  Put(sComboBox2, u"sComboBox2", u"", fieldLeft, row(3), fieldWidth);
  // Spans the label column and the field: (90 + 200) − 10 = 280 pixels.
  Put(sCheckBox1, u"sCheckBox1", u"Key options (pending, left, marker)", left, row(4), fieldLeft + fieldWidth - left);
  Put(ShortcutLabel, u"ShortcutLabel", u"Shortcut:", left, row(5) + 4, 75);
  Put(Ctr, u"Ctr", u"Ctrl", fieldLeft, row(5), 45);
  Put(Alt, u"Alt", u"Alt", fieldLeft + 48, row(5), 40);
  Put(Shifx, u"Shifx", u"Shift", fieldLeft + 90, row(5), 50);
  Put(KeyChooser, u"KeyChooser", u"", fieldLeft + 145, row(5), fieldWidth - 145);
  for (const char16_t* language : Languages) LayoutLanguageChooser.Items.emplace_back(language);
  for (const char16_t* encoding : Encodings) sComboBox2.Items.emplace_back(encoding);
  // Each entry is a one-character string of count 1, A through Z.
  for (char16_t letter = u'A'; letter <= u'Z'; ++letter) KeyChooser.Items.emplace_back(1, letter);
  // ResetEditor leaves the encoding and the options box alone, so these defaults, or the last
  // layout's values, carry over to a new layout.
  sComboBox2.ItemIndex = 0;
  sCheckBox1.Checked = true;

  // With the numbers above, the list starts at 10 + 80 + 200 + 20 = 310 and stretches to 20 pixels
  // short of the form's width.
  const int listLeft = fieldLeft + fieldWidth + 20, listWidth = Width() - listLeft - 20;
  Put(CombinationLabel, u"CombinationLabel", u"Combinations (typed sequence, output):", listLeft, row(0) + 4, listWidth);
  Put(ListView1, u"ListView1", u"", listLeft, row(1), listWidth, 3 * RowHeight + 20);
  ListView1.Columns = {u"Sequence", u"Output"};
  Put(SeqTEx, u"SeqTEx", u"", listLeft, row(5), 110);
  Put(ComTeX, u"ComTeX", u"", listLeft + 115, row(5), 110);
  // The two edit boxes and their gaps take 235 pixels: 110 + 5 + 110, then 10 before Add and 5
  // between the buttons. Add and Delete split the rest evenly.
  Put(AddIco, u"AddIco", u"Add", listLeft + 230, row(5), (listWidth - 235) / 2);
  Put(DelIco, u"DelIco", u"Delete", AddIco.Left + AddIco.Width + 5, row(5), (listWidth - 235) / 2);
  // These controls drop the form's font so they keep the key font that ApplyKeyFont gives them.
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

  Keyboard.AddTo(Controls, KeyboardLeft, KeyboardTop);
}

// Every button's Selected and Down flags are set from whether it is the found key, so an unknown
// name leaves no key selected. The value dialog is filled for the page shown. When Option is null,
// OptionEx keeps its old text and OfferOption receives false.
void TkeyboardLayoutEditor::SelectKey(std::u16string_view name) {
  SelectedKey = Keyboard.Find(name);
  for (KBKeyEx& key : Keyboard.KeyButtons) key.Selected = key.Down = &key == SelectedKey;
  if (SelectedKey == nullptr || EVal == nullptr) return;
  const KeyPage page = Keyboard.PageShown();
  EVal->Edit1.Font = KeyFont();
  EVal->Edit1.SetText(SelectedKey->Value(page));
  if (const std::u16string* option = SelectedKey->Option(page)) EVal->OptionEx.SetText(*option);
  EVal->OfferOption(SelectedKey->Option(page) != nullptr);
}

// StoreValue is handed to the dialog as the callback for OK, so the edited text is written back
// only then.
void TkeyboardLayoutEditor::KBKeySelect(KBKeyEx& key) {
  SelectKey(key.Name);
  if (EVal != nullptr) EVal->ShowOver(*this, [this] { StoreValue(); });
}

// OK in the value dialog: the value (and on the Normal and Shift pages the option) of the key.
void TkeyboardLayoutEditor::StoreValue() {
  // Nothing is stored without a selected key or a dialog. LayoutModified is raised only when the
  // stored value or option is nonempty.
  if (SelectedKey == nullptr || EVal == nullptr) return;
  const KeyPage page = Keyboard.PageShown();
  SelectedKey->Value(page) = EVal->Edit1.Text();
  if (!EVal->Edit1.Text().empty()) LayoutModified = true;
  if (std::u16string* option = SelectedKey->Option(page)) {
    *option = EVal->OptionEx.Text();
    if (!option->empty()) LayoutModified = true;
  }
  // Refreshes the captions of the page shown so they show the new text.
  Keyboard.UpdatePage();
}

// Yes saves through Save1Click. If that save fails or its dialog is cancelled, the current layout
// is kept, just as with Cancel. After the reset, the encoding, the options box and the two
// combination edit boxes keep their contents.
bool TkeyboardLayoutEditor::ResetEditor() {
  if (LayoutModified) {
    const int answer = Message(u"Save changes to the current keyboard layout?", MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) return false;
    if (answer == IDYES && !Save1Click()) return false;
  }
  ListView1.Clear();
  // A new layout types the US characters until changed; nothing is left of the last one.
  Keyboard.SetKeyTexts(NewLayoutDocument().KeyTexts);
  LayoutLanguageChooser.ItemIndex = 0;
  txtLayoutName.SetText(u"");
  NmDev.SetText(u"");
  if (EVal != nullptr) {
    EVal->Edit1.SetText(u"");
    EVal->OptionEx.SetText(u"");
  }
  Shifx.Checked = Alt.Checked = Ctr.Checked = false;
  KeyChooser.ItemIndex = -1;
  fFileName.clear();
  OpenedLayoutName.clear();
  LayoutModified = false;
  return true;
}

// An exact, letter-case-sensitive linear search over the sequences. Returns −1 when the sequence
// is absent.
int TkeyboardLayoutEditor::FindCombination(const std::u16string& sequence) const {
  const auto it = std::find(ListView1.Items.begin(), ListView1.Items.end(), sequence);
  return it == ListView1.Items.end() ? -1 : static_cast<int>(it - ListView1.Items.begin());
}

// Copies the chosen pair into the edit boxes. Adding it again with the same sequence then replaces
// only its output.
void TkeyboardLayoutEditor::ListSelectItem() {
  const int i = ListView1.ItemIndex;
  if (i < 0) return;
  SeqTEx.SetText(ListView1.Items[i]);
  ComTeX.SetText(ListView1.SubItems[i]);
}

// A sequence already listed keeps its row and takes the new output. A new sequence is inserted in
// sorted position. The empty sequence is handled like any other. Focus returns to the sequence box
// for the next entry.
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

// MB_DEFBUTTON2 makes No the default answer. With MB_YESNO the only other answer is Yes, which
// deletes.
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

// The keys, the combination list, both edit boxes and the dialog's edit box share one font, so
// typed characters look the same everywhere.
void TkeyboardLayoutEditor::ApplyKeyFont() {
  const ui::TFont font = KeyFont();
  Keyboard.SetFont(font);
  ListView1.Font = SeqTEx.Font = ComTeX.Font = font;
  if (EVal != nullptr) EVal->Edit1.Font = font;
}

// The chosen font goes into the settings, and ApplyKeyFont reads it back through KeyFont. The
// size's decimal digits are copied one character at a time: 12 becomes the characters 1 and 2.
void TkeyboardLayoutEditor::FontIcoClick() {
  const ui::TFont font = KeyFont();
  const auto chosen = platform::Os().FontDialog(Handle(), {font.Name, font.Size});
  if (!chosen) return;
  Settings().nameofkbfont = chosen->name;
  const std::string size = std::to_string(chosen->size);
  Settings().sizeofkbfont.assign(size.begin(), size.end());
  ApplyKeyFont();
}

// A new popup is made on each click.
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
  // With the form at Left 120 and Top 80, x = 120 + 8 + 10 = 138 and y = 80 + 31 + 10 + 24 = 145,
  // just under the Layout button.
  popup.Popup(Left() + FrameLeft + MenIco.Left, Top() + CaptionHeight + MenIco.Top + MenIco.Height);
}

// Returning false keeps the form open. This happens when the user cancels the save question or the
// save fails.
bool TkeyboardLayoutEditor::CloseQuery() { return ResetEditor(); }

// The global pointer is cleared before Release frees the form.
void TkeyboardLayoutEditor::FormClose() {
  // A layout just saved is listed in the menus and selected by its shortcut at once.
  savesettings();
  LayoutShortcuts = ScanLayoutShortcuts();
  if (KeyboardLayoutEditor == this) KeyboardLayoutEditor = nullptr;
  ui::Application().Release(this);
}

// Every box carries the editor's title. The result is the button pressed, such as IDYES, IDNO or
// IDCANCEL, which callers compare against.
int TkeyboardLayoutEditor::Message(std::u16string_view text, unsigned type) {
  return platform::Os().MessageBoxW(Handle(), text, u"Keyboard Layout Editor", type);
}

// The reason is shown below an Error! heading, separated by an empty line.
void TkeyboardLayoutEditor::ShowError(std::u16string_view reason) {
  Message(u"Error!\n\n" + std::u16string(reason), MB_OK | MB_ICONERROR);
}

}  // namespace quilo
