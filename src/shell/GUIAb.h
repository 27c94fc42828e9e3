#pragma once
// The about box: the program's picture, name and version, and two panes the user opens with
// their buttons: the licence agreement (redt1, button Inte) and the third-party acknowledgements
// (sRichEdit1, button sSpeedButton1). One pane shows at a time, in place of the description.
#include "ui/Widgets.h"

namespace quilo {

class TAboutUI : public ui::TForm {
 public:
  TAboutUI();

  ui::TImage Image1;
  ui::TLabel Title, Version, Copyright, Description;
  ui::TMemo redt1, sRichEdit1;
  ui::TButton Inte, sSpeedButton1, OkButton;

  void InteClick();
  void sSpeedButton1Click();

 protected:
  void FormClose() override;

 private:
  // The buttons' captions and the description follow the panes shown.
  void PanesChanged();
};

}  // namespace quilo
