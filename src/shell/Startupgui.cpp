/*
 * Builds the splash form in code: centred and topmost, with a picture and three labels, and
 * registers itself in Splash. Its timer closes it. FormClose stops the timer, passes start-up on
 * to the bar's StartResident and releases the form. The destructor clears Splash only if it still
 * points to this form.
 */
#include "shell/Startupgui.h"

#include "platform/Os.h"
#include "shell/GUIBar.h"
#include "ui/HWND_Params.h"
#include "Version.h"

namespace quilo {

TSplash* Splash = nullptr;

namespace {

constexpr int SplashWidth = 400, SplashHeight = 250;
constexpr std::uint32_t White = 0xFFFFFF, Mint = 0xCDEFE0;

// Every label has left 170 and width 400 - 180 = 220, so it ends 10 pixels inside the right edge;
// the labels differ in top, height and font size.
void Place(ui::TLabel& label, const char16_t* name, std::u16string caption, int top, int height, int size) {
  label.Name = name;
  label.Caption = std::move(caption);
  label.Left = 170, label.Top = top, label.Width = SplashWidth - 180, label.Height = height;
  label.Font.Size = size;
  label.Font.Color = White;
}

}  // namespace

TSplash::TSplash() : ui::TForm(u"Splash", ui::TFormStyle::FloatingFrameless) {
  Splash = this;
  SetCaption(u"Quilo " QUILO_VERSION);
  // In the middle of the screen.
  SetBounds((platform::Os().ScreenWidth() - SplashWidth) / 2, (platform::Os().ScreenHeight() - SplashHeight) / 2,
            SplashWidth, SplashHeight);
  Image1.Name = u"Image1";
  Image1.Picture = ui::SplashPicture;
  Image1.Width = SplashWidth, Image1.Height = SplashHeight;
  Image1.OnMouseDown = [this] { Image1MouseDown(); };
  Place(Title, u"Title", u"Quilo", 62, 50, 30);
  Title.Font.Bold = true;
  Place(Version, u"Version", u"Version " QUILO_VERSION, 114, 22, 11);
  Version.Font.Color = Mint;
  // "Type Bangla in every program"
  Place(Tagline, u"Tagline", u"যেকোনো প্রোগ্রামে বাংলা লিখুন", 146, 30, 13);
  Controls = {&Image1, &Title, &Version, &Tagline};
  // Topmost is set here; the no-activate style is applied in FormShow.
  MakeTopMost(Handle());
  SplashTimer.SetInterval(SplashInterval);
  SplashTimer.OnTimer = [this] { SplashTimerTimer(); };
}

TSplash::~TSplash() {
  // The check stops an older splash's destructor from clearing a newer one registered in Splash.
  if (Splash == this) Splash = nullptr;
}

void TSplash::FormShow() { MakeNoActivate(Handle()); }

void TSplash::Image1MouseDown() { ui::Widgets().DragForm(*this); }

void TSplash::FormClose() {
  // The timer is stopped first, so it cannot call Close on a form being released.
  SplashTimer.SetEnabled(false);
  // Start-up continues only if the bar exists.
  if (TopBar != nullptr) TopBar->StartResident();
  ui::Application().Release(this);
}

}  // namespace quilo
