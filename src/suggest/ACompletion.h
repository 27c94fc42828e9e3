#pragma once
// The candidate window: the text being typed and the list of candidates, floating under the caret.
#include <string>

#include "ui/Widgets.h"

namespace quilo {

// Set at every hook installation; the fixed-layout processor treats its next output as a new word.
extern bool NewWordPending;

class TAutoCompEx : public ui::TForm {
 public:
  TAutoCompEx();
  ~TAutoCompEx() override;

  ui::TEdit DataInput;
  ui::TListBox DataOut;
  // The window is visible to the user.
  bool PreviewWVisible = false;

  // Shows `EnglishT` as the typed text and makes the window visible.
  void DataUpdate(const std::u16string& EnglishT);
  // Hides the window (alpha 0).
  void ChangeVisibility();
};

// The one candidate window, created by the program block; nullptr before and after.
extern TAutoCompEx* AutoCompEx;

}  // namespace quilo
