#pragma once
// A hint: a small floating window with one line of text that hides itself after a while.
#include <string>

#include "ui/Widgets.h"

namespace quilo::ui {

class THintWindow : public TForm {
 public:
  THintWindow();

  // Shows `text` with its top-left corner at the screen point for `ms` milliseconds.
  void ShowHint(const std::u16string& text, int x, int y, unsigned ms);
  void HideHint();

 private:
  TTimer hideTimer_;
};

}  // namespace quilo::ui
