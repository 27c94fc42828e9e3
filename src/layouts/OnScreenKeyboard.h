#pragma once
// The on-screen keyboard of the layout editor and the viewer: the 47 layout keys (KBKeyEx) with
// the keys that type nothing around them on a US keyboard, and the pages. LShift and RShift
// switch the Shift page, StaticKBKey11 (AltGr) the AltGr page; the key buttons show the texts of
// the page shown, coloured by their options on the Normal and Shift pages.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "layouts/KBKEY.h"
#include "layouts/LayoutDocument.h"
#include "ui/Widgets.h"

namespace quilo {

class TOnScreenKeyboard {
 public:
  // InitKeyButtons: names, US captions and AltGr defaults; every key types its US characters.
  TOnScreenKeyboard();
  TOnScreenKeyboard(const TOnScreenKeyboard&) = delete;
  TOnScreenKeyboard& operator=(const TOnScreenKeyboard&) = delete;

  // KBKey_0 … KBKey_9, KBKey_A … KBKey_Z and the punctuation keys, in document order.
  std::array<KBKeyEx, 47> KeyButtons;
  // StaticKBKey1 … StaticKBKey12; StaticKBKey11 is AltGr.
  std::array<ui::TDrawnButton, 12> StaticKeys;
  ui::TDrawnButton LShift, RShift;
  bool ShiftPageOn = false, AltGrPageOn = false;
  // A click on a key button.
  std::function<void(KBKeyEx&)> OnKeyClick;
  // After a page key switched the page.
  std::function<void()> OnPageChange;

  static constexpr int Width = 13 * 42 + 82, Height = 5 * 42;
  // Places the keys with the top-left corner at (left, top) and adds them to `controls`.
  void AddTo(std::vector<ui::TControl*>& controls, int left, int top);

  KeyPage PageShown() const;
  // UpdateNormal, UpdateShift, UpdateAltGr, UpdateShiftAltGr: the page shown.
  void UpdatePage();
  // The key button named `name` ("KBKey_A"; ignoring case), or nullptr.
  KBKeyEx* Find(std::u16string_view name);
  // The key font for every key button.
  void SetFont(const ui::TFont& font);

  // The keys' texts and options by key name, and back (keys a map leaves out keep theirs).
  std::map<std::u16string, LayoutKeyTexts> KeyTexts() const;
  void SetKeyTexts(const std::map<std::u16string, LayoutKeyTexts>& texts);

 private:
  void PageKeyClick(bool shiftKey);
};

// The key font of the settings: nameofkbfont, and sizeofkbfont (10 points when it is no size).
ui::TFont KeyFont();

}  // namespace quilo
