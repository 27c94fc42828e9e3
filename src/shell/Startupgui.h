#pragma once
// The splash window shown while the program starts: our picture with the program's name and
// version, over every window, never taking the focus; the user may drag it. Its timer closes
// it, and closing it ends the start-up.
#include "ui/Widgets.h"

namespace quilo {

class TSplash : public ui::TForm {
 public:
  TSplash();
  ~TSplash() override;

  ui::TImage Image1;
  ui::TLabel Title, Version, Tagline;
  ui::TTimer SplashTimer;

  void Image1MouseDown();
  void SplashTimerTimer() { Close(); }

 protected:
  void FormShow() override;
  void FormClose() override;
};

// The splash while it exists.
extern TSplash* Splash;

}  // namespace quilo
