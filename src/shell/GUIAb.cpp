#include "shell/GUIAb.h"

#include <string_view>

#include "shell/AboutTexts.h"
#include "text/Utf16.h"
#include "Version.h"

namespace quilo {

namespace {

constexpr int Margin = 20, BoxWidth = 470, BoxHeight = 360, PaneTop = 110, PaneHeight = 165, ButtonTop = 285;

// The embedded texts are UTF-8 bytes, while captions and memo texts are UTF-16.
std::u16string Text(const unsigned char* utf8) { return FromUtf8(reinterpret_cast<const char*>(utf8)); }

// The line of `text` that begins with `start` ("" for the first line).
std::u16string LineFrom(std::u16string_view text, std::u16string_view start) {
  // An empty start matches at 0 and gives the first line; a start that is not found gives an empty
  // string. When no newline follows, find returns npos, and substr keeps the rest of the text.
  const std::size_t from = text.find(start);
  if (from == std::u16string_view::npos) return u"";
  return std::u16string(text.substr(from, text.find(u'\n', from) - from));
}

void Place(ui::TControl& control, const char16_t* name, std::u16string caption, int left, int top, int width,
           int height) {
  control.Name = name;
  control.Caption = std::move(caption);
  control.Left = left, control.Top = top, control.Width = width, control.Height = height;
}

}  // namespace

TAboutUI::TAboutUI() : ui::TForm(u"AboutUI", ui::TFormStyle::Dialog) {
  SetCaption(u"About Quilo");
  SetBounds(400, 200, BoxWidth, BoxHeight);
  // The text column sits right of the 48-pixel picture with a 16-pixel gap. Its left is 20 + 64 =
  // 84 and its width is 470 - 84 - 40 = 346.
  const int textLeft = Margin + 64, textWidth = BoxWidth - textLeft - 2 * Margin;
  Place(Image1, u"Image1", u"", Margin, Margin, 48, 48);
  Image1.Picture = u"MAINICON";
  Place(Title, u"Title", u"Quilo", textLeft, Margin, textWidth, 18);
  Place(Version, u"Version", u"Version " QUILO_VERSION, textLeft, Margin + 20, textWidth, 18);
  redt1.Text = Text(LicenseText);
  sRichEdit1.Text = Text(ThirdPartyNotices);
  Place(Copyright, u"Copyright", LineFrom(redt1.Text, u"Copyright"), textLeft, Margin + 40, textWidth, 18);
  const int paneWidth = BoxWidth - 3 * Margin;
  Place(Description, u"Description",
        u"Bangla typing for every Windows program. Quilo is free software under the " + LineFrom(redt1.Text, u"") +
            u", and it includes third-party software and data: \"License agreement\" shows the licence, "
            u"\"3rd party\" the acknowledgements.",
        Margin, PaneTop, paneWidth, 60);
  // Both panes take the description's top, so they overlap it and each other. They start hidden,
  // and PanesChanged hides the description whenever one of them shows.
  Place(redt1, u"redt1", u"", Margin, PaneTop, paneWidth, PaneHeight);
  Place(sRichEdit1, u"sRichEdit1", u"", Margin, PaneTop, paneWidth, PaneHeight);
  redt1.Visible = sRichEdit1.Visible = false;
  Place(Inte, u"Inte", u"License agreement", Margin, ButtonTop, 130, 25);
  Inte.OnClick = [this] { InteClick(); };
  Place(sSpeedButton1, u"sSpeedButton1", u"3rd party", Margin + 140, ButtonTop, 100, 25);
  sSpeedButton1.OnClick = [this] { sSpeedButton1Click(); };
  Place(OkButton, u"OkButton", u"OK", BoxWidth - 2 * Margin - 80, ButtonTop, 80, 25);
  OkButton.OnClick = [this] { Close(); };
  DefaultButton = &OkButton;
  Controls = {&Image1, &Title, &Version, &Copyright, &Description, &redt1, &sRichEdit1, &Inte, &sSpeedButton1, &OkButton};
}

void TAboutUI::InteClick() {
  // Opening one pane closes the other. Pressing the same button again, now captioned Back, closes
  // the pane and brings the description back.
  redt1.Visible = !redt1.Visible;
  if (redt1.Visible) sRichEdit1.Visible = false;
  PanesChanged();
}

void TAboutUI::sSpeedButton1Click() {
  sRichEdit1.Visible = !sRichEdit1.Visible;
  if (sRichEdit1.Visible) redt1.Visible = false;
  PanesChanged();
}

void TAboutUI::PanesChanged() {
  Inte.Caption = redt1.Visible ? u"Back" : u"License agreement";
  sSpeedButton1.Caption = sRichEdit1.Visible ? u"Back" : u"3rd party";
  Description.Visible = !redt1.Visible && !sRichEdit1.Visible;
}

void TAboutUI::FormClose() { ui::Application().Release(this); }

}  // namespace quilo
