#pragma once
// The layout viewer: the layout that is current, read-only. A fixed layout is read again from
// its file (or the built-in document) and shown with its name, author and shortcut, the
// on-screen keyboard with the four pages, its combinations and a legend of the key options;
// the phonetic layout shows its typed letters and a fixed picture of the keys. At most one
// exists (form name "KeyboardLayoutViewer"); closing saves the settings and frees it.
#include <array>
#include <string>
#include <string_view>

#include "layouts/LayoutDocument.h"
#include "layouts/OnScreenKeyboard.h"
#include "ui/Widgets.h"

namespace quilo {

class TKeyboardLayoutViewer : public ui::TForm {
 public:
  // FormCreate.
  TKeyboardLayoutViewer();
  ~TKeyboardLayoutViewer() override;

  TOnScreenKeyboard Keyboard;  // its StaticKBKey12 shows the layout's name
  ui::TLabel NLay, DevName, scrtst;  // name, author and shortcut lines
  ui::TListView ListView1;  // combinations, or the phonetic layout's typed letters
  // The option colours, each with its label.
  std::array<ui::TDrawnButton, 4> Legend;
  std::array<ui::TLabel, 4> LegendLabels;
  ui::TButton CloseButton;  // also Enter and Esc
  // The file shown; "QuiloExDef[]" for the built-in layout, empty for the phonetic one.
  std::u16string fFileName;

  // Shows the layout of that name, which the dispatcher has made current.
  void ShowLayout(const std::u16string& layoutName);

 protected:
  void FormClose() override;

 private:
  void PlaceControls();
  void ShowFixedLayout();
  void ShowPhoneticLayout();
  void ShowLines(std::u16string_view name, std::u16string_view developer, std::u16string_view shortcut);
};

// "Keyboard Shortcut: " with the modifiers ("Ctrl + ", "Shift + ", "Alt + ") and the letter.
std::u16string ShortcutLine(const Shortcut& shortcut);
// A combination's sequence as the viewer lists it: its characters joined by " + ", U+200C as "|".
std::u16string CombinationCaption(std::u16string_view sequence);

// The viewer while it is open; nullptr otherwise.
extern TKeyboardLayoutViewer* KeyboardLayoutViewer;

}  // namespace quilo
