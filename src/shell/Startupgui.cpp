#include "shell/Startupgui.h"

#include "shell/GUIBar.h"
#include "ui/HWND_Params.h"
#include "Version.h"

namespace quilo {

TSplash* Splash = nullptr;

TSplash::TSplash() : ui::TForm(u"Splash") {
  Splash = this;
  SetBounds(0, 0, 400, 250);
  SetCaption(u"Quilo " QUILO_VERSION);
  Font.Size = 16;
  MakeTopMost(Handle());
  MakeNoActivate(Handle());
  SplashTimer.SetInterval(SplashInterval);
  SplashTimer.OnTimer = [this] { Close(); };
}

TSplash::~TSplash() {
  if (Splash == this) Splash = nullptr;
}

void TSplash::FormClose() {
  SplashTimer.SetEnabled(false);
  if (TopBar != nullptr) TopBar->StartResident();
  ui::Application().Release(this);
}

}  // namespace quilo
