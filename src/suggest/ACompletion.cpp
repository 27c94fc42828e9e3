#include "suggest/ACompletion.h"

#include "shell/GUIBar.h"

namespace quilo {

bool NewWordPending = false;
TAutoCompEx* AutoCompEx = nullptr;

TAutoCompEx::TAutoCompEx() : ui::TForm(u"AutoCompEx") {
  AutoCompEx = this;
  SetAlphaBlend(true);
  SetAlphaBlendValue(0);
}

TAutoCompEx::~TAutoCompEx() {
  if (AutoCompEx == this) AutoCompEx = nullptr;
}

void TAutoCompEx::DataUpdate(const std::u16string& EnglishT) {
  DataInput.SetText(EnglishT);
  SetAlphaBlendValue(255);
  Show();
  if (TopBar != nullptr) TopBar->RefreshWND();
  PreviewWVisible = true;
  ui::Application().ProcessMessages();
}

void TAutoCompEx::ChangeVisibility() {
  SetAlphaBlendValue(0);
  PreviewWVisible = false;
}

}  // namespace quilo
