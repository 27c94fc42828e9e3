#pragma once
// A soft shadow around another form: a picture with per-pixel alpha drawn as a nine-slice frame
// without its centre (corners BorderSize pixels square), click-through, never activated, kept
// right behind the form it belongs to.
#include <string>

#include "ui/Widgets.h"

namespace quilo::ui {

class TShadowForm : public TForm {
 public:
  explicit TShadowForm(std::u16string name) : TForm(std::move(name), TFormStyle::Shadow) {}

  // The picture resource ("CUSHADE", "NSHADE").
  const std::u16string& Picture() const { return picture_; }
  // The side of the picture's corner squares, at 96 DPI.
  int BorderSize() const { return borderSize_; }
  // The form the shadow lies behind.
  const TForm* Below = nullptr;

 protected:
  void SetPicture(std::u16string picture, int borderSize) {
    picture_ = std::move(picture);
    borderSize_ = borderSize;
    Changed();
  }

 private:
  std::u16string picture_;
  int borderSize_ = 0;
};

}  // namespace quilo::ui
