#pragma once
// The small dialog in which the layout editor takes a key's text and option: a value box, an
// option box, OK and Cancel. It is created once at start-up and shown over the editor.
#include <functional>

#include "ui/Widgets.h"

namespace quilo {

class TEVal : public ui::TForm {
 public:
  TEVal();
  ~TEVal() override;

  ui::TLabel Label1, Label2;
  ui::TEdit Edit1;     // the value
  ui::TEdit OptionEx;  // the option
  ui::TButton OKIco, CanICo;

  // Shows the dialog over `editor`, 380 pixels right of and 80 below its top-left corner, with
  // the focus in the value box; `onOK` takes the boxes when the user chooses OK.
  void ShowOver(ui::TForm& editor, std::function<void()> onOK);
  // The option box is offered on the pages that have options (Normal and Shift).
  void OfferOption(bool offered);

 private:
  void OKIcoClick();
  void CanICoClick() { Close(); }

  std::function<void()> onOK_;
};

// The dialog, from start-up to exit.
extern TEVal* EVal;

}  // namespace quilo
