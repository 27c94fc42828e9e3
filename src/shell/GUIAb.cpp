#include "shell/GUIAb.h"

namespace quilo {

TAboutUI::TAboutUI() : ui::TForm(u"AboutUI", ui::TFormStyle::Dialog) {
  SetCaption(u"About Quilo");
  SetBounds(400, 250, 320, 150);
  Title.Name = u"Title";
  Title.Caption = u"Quilo";
  Title.Font.Size = 14;
  Title.Left = 20, Title.Top = 15, Title.Width = 280, Title.Height = 28;
  Description.Name = u"Description";
  Description.Caption = u"Bangla typing for every Windows program";
  Description.Left = 20, Description.Top = 50, Description.Width = 280, Description.Height = 20;
  OkButton.Name = u"OkButton";
  OkButton.Caption = u"OK";
  OkButton.Left = 120, OkButton.Top = 85, OkButton.Width = 80, OkButton.Height = 25;
  OkButton.OnClick = [this] { Close(); };
  DefaultButton = &OkButton;
  Controls = {&Title, &Description, &OkButton};
}

void TAboutUI::FormClose() { ui::Application().Release(this); }

}  // namespace quilo
