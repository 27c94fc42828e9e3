#pragma once
// The splash window shown while the program starts; closing it ends the start-up.
#include "ui/Widgets.h"

namespace quilo {

class TSplash : public ui::TForm {
 public:
  TSplash();
  ~TSplash() override;
  ui::TTimer SplashTimer;

 protected:
  void FormClose() override;
};

// The splash while it exists.
extern TSplash* Splash;

}  // namespace quilo
