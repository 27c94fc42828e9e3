#pragma once
// The about box: the program's name and what it is, closed with its button.
#include "ui/Widgets.h"

namespace quilo {

class TAboutUI : public ui::TForm {
 public:
  TAboutUI();

  ui::TLabel Title, Description;
  ui::TButton OkButton;

 protected:
  void FormClose() override;
};

}  // namespace quilo
