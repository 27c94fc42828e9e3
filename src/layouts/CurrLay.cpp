/*
 * Builds and fills the read-only layout viewer form. The constructor registers the form in the
 * global KeyboardLayoutViewer and places the three info labels, the list, the on-screen keyboard,
 * the four legend swatches and the close button. ShowLayout resets the keyboard to US texts and
 * the settings' key font, then branches: a fixed layout is parsed again from CurrentLayoutFile, or
 * from QuiloExDef for the built-in source, and its combinations listed; the phonetic layout shows
 * its fixed key texts and letter rows. Closing saves the settings and releases the form.
 */
#include "layouts/CurrLay.h"

#include <utility>

#include "layouts/KBLayParser.h"
#include "layouts/LayoutFiles.h"
#include "layouts/LayoutKeys.h"
#include "layouts/PhoneticChart.h"
#include "layouts/QuiloExDef.h"
#include "platform/Os.h"
#include "storage/reg_rw.h"
#include "text/Utf16.h"

namespace quilo {

TKeyboardLayoutViewer* KeyboardLayoutViewer = nullptr;

namespace {

constexpr int Margin = 10, LineHeight = 20;
// Below the three label lines: 10 + 3 × 20 + 8 = 78 pixels from the top.
constexpr int KeyboardTop = Margin + 3 * LineHeight + 8;
// The list starts 12 pixels to the right of the on-screen keyboard.
constexpr int ListLeft = Margin + TOnScreenKeyboard::Width + 12, ListWidth = 260;
constexpr char16_t Phonetic[] = u"Quilo Phonetic";

void Put(ui::TControl& control, std::u16string name, int left, int top, int width, int height) {
  control.Name = std::move(name);
  control.Left = left, control.Top = top, control.Width = width, control.Height = height;
}

// The option each legend entry colours, and what it says.
struct LegendEntry {
  const char16_t* option;
  const char16_t* caption;
};
constexpr LegendEntry LegendEntries[] = {
    {u"Pending", u"Pending: typed after the next key"},
    {u"Left", u"Left: typed before the previous character"},
    {u"ExChar", u"ExChar: marks itself for the combinations"},
    {u"CharEx1", u"CharEx: takes a pending sign back"},
};

}  // namespace

std::u16string ShortcutLine(const Shortcut& shortcut) {
  std::u16string line = u"Keyboard Shortcut: ";
  if (shortcut.Ctrl) line += u"Ctrl + ";
  if (shortcut.Shift) line += u"Shift + ";
  if (shortcut.Alt) line += u"Alt + ";
  return line + ScanKey(shortcut.KeyCode);
}

std::u16string CombinationCaption(std::u16string_view sequence) {
  std::u16string caption;
  for (char16_t c : sequence) {
    if (!caption.empty()) caption += u" + ";
    // A zero-width non-joiner is invisible, so it is listed as "|": the sequence "a", U+200C, "b"
    // becomes "a + | + b".
    caption += c == u'\u200C' ? u'|' : c;
  }
  return caption;
}

TKeyboardLayoutViewer::TKeyboardLayoutViewer() : ui::TForm(u"KeyboardLayoutViewer", ui::TFormStyle::Dialog) {
  // The destructor only clears this pointer while it still names this form, so a newer viewer's
  // registration survives.
  KeyboardLayoutViewer = this;
  SetCaption(u"Current Keyboard Layout");
  // The width fits the list's right edge (ListLeft + 260) plus the margin and 16 pixels of frame.
  SetBounds(140, 100, ListLeft + ListWidth + Margin + 16, KeyboardTop + TOnScreenKeyboard::Height + 75);
  // The settings are not read again from the registry: that would undo what the editor beside it
  // has chosen and not yet saved (its key font, its folder).
  PlaceControls();
}

TKeyboardLayoutViewer::~TKeyboardLayoutViewer() {
  if (KeyboardLayoutViewer == this) KeyboardLayoutViewer = nullptr;
}

void TKeyboardLayoutViewer::PlaceControls() {
  Put(NLay, u"NLay", Margin, Margin, TOnScreenKeyboard::Width, LineHeight);
  Put(DevName, u"DevName", Margin, Margin + LineHeight, TOnScreenKeyboard::Width, LineHeight);
  Put(scrtst, u"scrtst", Margin, Margin + 2 * LineHeight, TOnScreenKeyboard::Width, LineHeight);
  Put(ListView1, u"ListView1", ListLeft, Margin, ListWidth, KeyboardTop + TOnScreenKeyboard::Height - Margin);
  ListView1.ParentFont = false;
  Controls = {&NLay, &DevName, &scrtst, &ListView1};

  Keyboard.AddTo(Controls, Margin, KeyboardTop);
  const int legendTop = KeyboardTop + TOnScreenKeyboard::Height + 8, legendWidth = TOnScreenKeyboard::Width / 4;
  for (std::size_t i = 0; i < Legend.size(); ++i) {
    // '1' + i gives the digits "1" to "4", so the swatches are named sSpeedButton1 … sSpeedButton4
    // and the labels sLabel1 … sLabel4.
    const std::u16string number(1, static_cast<char16_t>(u'1' + i));
    const int left = Margin + static_cast<int>(i) * legendWidth;
    Put(Legend[i], u"sSpeedButton" + number, left, legendTop, 16, 16);
    // Legend and LegendEntries both hold four entries; indexing LegendEntries by i relies on that.
    Legend[i].Color = OptionColour(LegendEntries[i].option);
    Put(LegendLabels[i], u"sLabel" + number, left + 20, legendTop, legendWidth - 24, 16);
    LegendLabels[i].Caption = LegendEntries[i].caption;
    Controls.push_back(&Legend[i]);
    Controls.push_back(&LegendLabels[i]);
  }
  // Right-aligned with the list and raised 4 pixels so the taller button lines up with the
  // 16-pixel legend row.
  Put(CloseButton, u"CloseButton", ListLeft + ListWidth - 80, legendTop - 4, 80, 25);
  CloseButton.Caption = u"Close";
  CloseButton.OnClick = [this] { Close(); };
  DefaultButton = &CloseButton;
  Controls.push_back(&CloseButton);
}

void TKeyboardLayoutViewer::ShowLayout(const std::u16string& layoutName) {
  // Starts every layout on the Normal page with the US key texts, so a fixed layout that fails to
  // read still shows a plain keyboard.
  Keyboard.ShiftPageOn = Keyboard.AltGrPageOn = false;
  Keyboard.SetKeyTexts(NewLayoutDocument().KeyTexts);
  ListView1.Clear();
  const ui::TFont font = KeyFont();
  Keyboard.SetFont(font);
  ListView1.Font = font;
  if (layoutName == Phonetic)
    ShowPhoneticLayout();
  else
    ShowFixedLayout();
  Keyboard.UpdatePage();
}

void TKeyboardLayoutViewer::ShowLines(std::u16string_view name, std::u16string_view developer,
                                      std::u16string_view shortcut) {
  NLay.Caption = u"Layout Name: " + std::u16string(name);
  DevName.Caption = u"Developer Name: " + std::u16string(developer);
  scrtst.Caption = shortcut;
  // The static key at index 11 carries the layout's name on the keyboard picture.
  Keyboard.StaticKeys[11].Caption = name;
}

void TKeyboardLayoutViewer::ShowFixedLayout() {
  fFileName = CurrentLayoutFile;
  ListView1.Columns = {u"Sequence", u"Output"};
  LayoutDocument document;
  try {
    // The built-in source is a marker name, not a path, so its text comes from QuiloExDef instead
    // of a file.
    document = ReadLayoutDocument(fFileName == BuiltInLayoutSource ? std::string(QuiloExDef)
                                                                   : ReadLayoutFileText(fFileName));
  } catch (const LayoutError& error) {
    // On a read error the lines are blanked and the shortcut line built from a default Shortcut,
    // before the message box appears.
    ShowLines(u"", u"", ShortcutLine({}));
    platform::Os().MessageBoxW(Handle(), u"Error!\n\n" + FromUtf8(error.what()), Caption(), MB_OK | MB_ICONERROR);
    return;
  }
  ShowLines(document.Name, document.Developer, ShortcutLine(document.Keys));
  // Keys whose Normal or Shift text is empty show their US character instead.
  ShowUsCharactersForEmptyKeys(document);
  Keyboard.SetKeyTexts(document.KeyTexts);
  // Each combination enters the list sorted by its sequence caption.
  for (const auto& [sequence, output] : document.Combinations) ListView1.InsertSorted(CombinationCaption(sequence), output);
}

void TKeyboardLayoutViewer::ShowPhoneticLayout() {
  fFileName.clear();
  ListView1.Columns = {u"Typed", u"Bangla"};
  // The phonetic layout is ours, as the built-in one is.
  ShowLines(Phonetic, ReadLayoutDocument(QuiloExDef).Developer, ShortcutLine({.Ctrl = true, .Alt = true, .KeyCode = 'P'}));
  Keyboard.SetKeyTexts(PhoneticKeyTexts());
  for (const auto& [typed, bangla] : PhoneticLetterRows()) {
    ListView1.Items.push_back(typed);
    ListView1.SubItems.push_back(bangla);
  }
}

void TKeyboardLayoutViewer::FormClose() {
  // Settings are saved before the form is released.
  savesettings();
  ui::Application().Release(this);
}

}  // namespace quilo
