/*
 * Shows one line in a small form sized to its text, then starts a timer whose tick hides it again.
 */
#include "ui/HintWindow.h"

#include "ui/HWND_Params.h"

namespace quilo::ui {

namespace {
constexpr int Padding = 8;
constexpr int HintHeight = 20;
}  // namespace

THintWindow::THintWindow() : TForm(u"Hint") {
  hideTimer_.OnTimer = [this] { HideHint(); };
}

void THintWindow::ShowHint(const std::u16string& text, int x, int y, unsigned ms) {
  SetCaption(text);
  // The width is the text width plus the padding on both sides, scaled to the form's DPI.
  SetBounds(x, y, Widgets().TextWidth(Font, text) + 2 * Scaled(Padding), Scaled(HintHeight));
  Show();
  BringToFront();
  MakeNoActivate(Handle());
  hideTimer_.SetInterval(ms);
  hideTimer_.SetEnabled(true);
}

void THintWindow::HideHint() {
  hideTimer_.SetEnabled(false);
  Hide();
}

}  // namespace quilo::ui
