/*
 * Builds and drives the on-screen keyboard. The constructor fills the 47 key buttons from
 * LayoutKeys, and AddTo lays them out in five rows with the 12 static keys and both Shift buttons.
 * ShiftPageOn and AltGrPageOn are the shared state: PageKeyClick toggles them, and UpdatePage
 * repaints captions and colours for the page they select. KeyTexts and SetKeyTexts move a layout's
 * texts in and out of the buttons by key name.
 */
#include "layouts/OnScreenKeyboard.h"

#include <charconv>

#include "layouts/LayoutKeys.h"
#include "storage/reg_rw.h"
#include "text/TextCase.h"

namespace quilo {

namespace {

// Keys are 40 pixels high and, unless their slot says otherwise, 40 wide. Rows step down by 42,
// and keys step right by their width plus 2. The top row is 13 × 42 + 82 = 628 pixels, which is
// the header's Width.
constexpr int KeyPitch = 42, KeySize = 40;

// A place on the keyboard: a layout key by name, a key that types nothing (its number among
// StaticKBKey1 … StaticKBKey12 and its caption), or a Shift key.
struct KeySlot {
  std::u16string_view key;
  int width = KeySize;
  int staticKey = 0;
  std::u16string_view caption = {};
};

// The rows of a US keyboard.
const std::vector<std::vector<KeySlot>>& KeyboardRows() {
  // Every slot that is neither static nor Shift must name one of the 47 layout keys, because AddTo
  // places whatever Find returns.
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

std::u16string StaticKeyName(int number) {
  std::u16string name = u"StaticKBKey";
  // Handles 1 … 19: 11 gives "StaticKBKey" + '1' + '1' = "StaticKBKey11", and 5 gives
  // "StaticKBKey5".
  if (number >= 10) name += u'1';
  return name + char16_t(u'0' + number % 10);
}

}  // namespace

TOnScreenKeyboard::TOnScreenKeyboard() {
  for (std::size_t i = 0; i < LayoutKeys.size(); ++i) {
    const LayoutKey& key = LayoutKeys[i];
    KBKeyEx& button = KeyButtons[i];
    button.KeyName = key.Name();
    button.Name = u"KBKey_" + button.KeyName;
    // AltGr captions start as the unshifted US character and Shift+AltGr captions as the shifted
    // one. Normal and Shift copy the captions, so an unloaded keyboard types US characters.
    button.CaptionNormal = button.CaptionAltGr = std::u16string(1, key.Us(false));
    button.CaptionShift = button.CaptionShiftAltGr = std::u16string(1, key.Us(true));
    button.NormalDef = key.AltGrDefault(false);
    button.ShiftDef = key.AltGrDefault(true);
    button.Normal = button.CaptionNormal;
    button.Shift = button.CaptionShift;
    button.ParentFont = false;
    // Captures the array element by reference. Because copying is deleted, which also drops the
    // implicit move, this and &button stay valid.
    button.OnClick = [this, &button] {
      if (OnKeyClick) OnKeyClick(button);
    };
  }
  for (int n = 1; n <= 12; ++n) StaticKeys[n - 1].Name = StaticKeyName(n);
  LShift.Name = u"LShift";
  RShift.Name = u"RShift";
  LShift.OnClick = RShift.OnClick = [this] { PageKeyClick(true); };
  // StaticKeys[10] is StaticKBKey11, the AltGr slot of the bottom row.
  StaticKeys[10].OnClick = [this] { PageKeyClick(false); };
  UpdatePage();
}

void TOnScreenKeyboard::AddTo(std::vector<ui::TControl*>& controls, int left, int top) {
  for (const auto& slots : KeyboardRows()) {
    int x = left;
    for (const KeySlot& slot : slots) {
      ui::TDrawnButton* button = nullptr;
      if (slot.staticKey > 0) {
        button = &StaticKeys[slot.staticKey - 1];
        button->Caption = std::u16string(slot.caption);
      } else if (slot.key == u"LShift" || slot.key == u"RShift") {
        button = slot.key == u"LShift" ? &LShift : &RShift;
        button->Caption = u"Shift";
      } else {
        button = Find(u"KBKey_" + std::u16string(slot.key));
      }
      button->Left = x, button->Top = top, button->Width = slot.width, button->Height = KeySize;
      // Colour 0 counts as unset, so buttons already coloured by UpdatePage keep their colour and
      // the rest get PlainKeyColour.
      if (button->Color == 0) button->Color = PlainKeyColour;
      controls.push_back(button);
      x += slot.width + 2;
    }
    top += KeyPitch;
  }
}

KeyPage TOnScreenKeyboard::PageShown() const {
  if (ShiftPageOn) return AltGrPageOn ? KeyPage::ShiftAltGr : KeyPage::Shift;
  return AltGrPageOn ? KeyPage::AltGr : KeyPage::Normal;
}

void TOnScreenKeyboard::UpdatePage() {
  const KeyPage page = PageShown();
  for (KBKeyEx& key : KeyButtons) {
    key.Caption = key.Value(page);
    const std::u16string* option = key.Option(page);
    key.Color = option != nullptr ? OptionColour(*option) : PlainKeyColour;
  }
  LShift.Color = RShift.Color = ShiftPageOn ? PageOnColour : PlainKeyColour;
  LShift.Down = RShift.Down = ShiftPageOn;
  StaticKeys[10].Color = AltGrPageOn ? PageOnColour : PlainKeyColour;
  StaticKeys[10].Down = AltGrPageOn;
}

void TOnScreenKeyboard::PageKeyClick(bool shiftKey) {
  (shiftKey ? ShiftPageOn : AltGrPageOn) = !(shiftKey ? ShiftPageOn : AltGrPageOn);
  UpdatePage();
  if (OnPageChange) OnPageChange();
}

KBKeyEx* TOnScreenKeyboard::Find(std::u16string_view name) {
  // Matches against Name ("KBKey_A"), not KeyName, folding only ASCII letters, so "kbkey_a" finds
  // the same button.
  const std::u16string wanted = AsciiLower(name);
  for (KBKeyEx& key : KeyButtons)
    if (AsciiLower(key.Name) == wanted) return &key;
  return nullptr;
}

void TOnScreenKeyboard::SetFont(const ui::TFont& font) {
  for (KBKeyEx& key : KeyButtons) key.Font = font;
}

std::map<std::u16string, LayoutKeyTexts> TOnScreenKeyboard::KeyTexts() const {
  std::map<std::u16string, LayoutKeyTexts> texts;
  for (const KBKeyEx& key : KeyButtons)
    texts[key.KeyName] = {key.Normal, key.Shift, key.AltGr, key.ShiftAltGr, key.NormalOption, key.ShiftOption};
  return texts;
}

void TOnScreenKeyboard::SetKeyTexts(const std::map<std::u16string, LayoutKeyTexts>& texts) {
  for (KBKeyEx& key : KeyButtons) {
    const auto it = texts.find(key.KeyName);
    if (it == texts.end()) continue;
    key.Normal = it->second.Normal;
    key.Shift = it->second.Shift;
    key.AltGr = it->second.AltGr;
    key.ShiftAltGr = it->second.ShiftAltGr;
    key.NormalOption = it->second.NormalOption;
    key.ShiftOption = it->second.ShiftOption;
  }
  UpdatePage();
}

ui::TFont KeyFont() {
  const std::u16string& size = Settings().sizeofkbfont;
  const std::string digits(size.begin(), size.end());
  int points = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), points);
  // Any size that is not all ASCII digits or is not positive falls back to 10: "12" gives 12,
  // while "12pt", "0" and "" give 10.
  if (ec != std::errc() || end != digits.data() + digits.size() || points <= 0) points = 10;
  return ui::TFont{Settings().nameofkbfont, points};
}

}  // namespace quilo
