/*
 * Builds the Options dialog entirely in code: a left column of six buttons, each showing one page
 * panel, rows of check boxes, radio groups and lists on those pages, and OK, Apply and Close
 * buttons. The constructor registers the form in the global Options, lays out the controls and
 * then loads them from Settings(). ApplySettings writes every control back to Settings() as text
 * ("true"/"false" or a choice word) and saves. Only the General page is visible at first, and a
 * page button hides every other page. The global pointer is cleared on close or destruction only
 * while it still points to this form.
 */
#include "shell/ConfiGui.h"

#include <initializer_list>
#include <utility>

#include "shell/GUIBar.h"
#include "shell/Skins.h"
#include "storage/reg_rw.h"
#include "text/TextCase.h"
#include "text/Utf16.h"

namespace quilo {

// Points to the open dialog while there is one, and is null otherwise.
TOptions* Options = nullptr;

namespace {

using ui::TControl;

constexpr int PageLeft = 140, PageTop = 10, PageWidth = 350, PageHeight = 280;
constexpr int RowHeight = 24;

// The strings are static, so the returned references stay valid after the call.
const std::u16string& Flag(bool on) {
  static const std::u16string yes = u"true", no = u"false";
  return on ? yes : no;
}

// The first checked button's value wins; if none is checked, `otherwise` is returned.
std::u16string ShownValueOf(std::initializer_list<std::pair<const ui::TRadioButton*, const char16_t*>> choices,
                            const char16_t* otherwise) {
  for (const auto& [button, value] : choices)
    if (button->Checked) return value;
  return otherwise;
}

// Places `control` on `panel` at row `row`, full width.
void OnRow(TControl& control, const ui::TPanel& panel, int row, std::u16string name, std::u16string caption) {
  control.Name = std::move(name);
  control.Caption = std::move(caption);
  control.Parent = &panel;
  control.Left = panel.Left + 10;
  // Rows are RowHeight apart below a 10-pixel margin: row 2 on a panel with Top 10 lands at 10 +
  // 10 + 48 = 68.
  control.Top = panel.Top + 10 + row * RowHeight;
  // Leaves a 10-pixel margin on each side, with 4 pixels between rows.
  control.Width = panel.Width - 20;
  control.Height = RowHeight - 4;
}

}  // namespace

TOptions::TOptions() : ui::TForm(u"Options", ui::TFormStyle::Dialog) {
  Options = this;
  SetCaption(u"Quilo Options");
  SetBounds(300, 150, 510, 350);
  Layout();
  ShowSettings();
}

TOptions::~TOptions() {
  if (Options == this) Options = nullptr;
}

void TOptions::Layout() {
  LISTSEC.Name = u"LISTSEC";
  LISTSEC.Left = 10, LISTSEC.Top = 10, LISTSEC.Width = 120, LISTSEC.Height = PageHeight;
  Controls.push_back(&LISTSEC);
  struct Page {
    ui::TButton& button;
    ui::TPanel& panel;
    const char16_t* buttonName;
    const char16_t* caption;
    const char16_t* panelName;
  };
  // Each entry pairs a page button with the panel it shows; the order sets the buttons' order in
  // the column.
  const Page pages[] = {
      {Gener, GENERALSEC, u"Gener", u"General", u"GENERALSEC"},
      {Shor, ShortcutSEC, u"Shor", u"Keys", u"ShortcutSEC"},
      {Inte, InterfaceSEC, u"Inte", u"Look", u"InterfaceSEC"},
      {KBRD, Phonetic, u"KBRD", u"Phonetic", u"Phonetic"},
      {sSpeedButton1, AutoCompSEC, u"sSpeedButton1", u"Windows", u"AutoCompSEC"},
      {sSpeedButton2, BasicS, u"sSpeedButton2", u"Fixed layouts", u"BasicS"},
  };
  int row = 0;
  for (const Page& page : pages) {
    page.button.Name = page.buttonName;
    page.button.Caption = page.caption;
    page.button.Parent = &LISTSEC;
    // Buttons are 32 pixels apart: the third one's Top is 10 + 5 + 2 * 32 = 79.
    page.button.Left = LISTSEC.Left + 5, page.button.Top = LISTSEC.Top + 5 + row++ * 32;
    page.button.Width = LISTSEC.Width - 10, page.button.Height = 28;
    page.panel.Name = page.panelName;
    page.panel.Left = PageLeft, page.panel.Top = PageTop, page.panel.Width = PageWidth, page.panel.Height = PageHeight;
    page.panel.Visible = false;
    ui::TPanel* panel = &page.panel;
    // The panel pointer is captured by value because `pages` is a local table that is gone once
    // Layout returns.
    page.button.OnClick = [this, panel] { ShowPage(*panel); };
    Controls.push_back(&page.button);
    Controls.push_back(&page.panel);
  }
  // All pages start hidden, and General is shown first.
  GENERALSEC.Visible = true;

  const auto add = [this](TControl& control, const ui::TPanel& panel, int row, const char16_t* name,
                          const char16_t* caption) {
    OnRow(control, panel, row, name, caption);
    Controls.push_back(&control);
  };
  const auto group = [&](ui::TPanel& box, const ui::TPanel& page, int row, int rows, const char16_t* name,
                         const char16_t* caption, std::vector<ui::TRadioButton*>& members,
                         std::initializer_list<std::pair<ui::TRadioButton*, std::pair<const char16_t*, const char16_t*>>>
                             buttons) {
    add(box, page, row, name, caption);
    // The group box gets one more row than its buttons for its caption: 3 buttons make it 96
    // pixels tall.
    box.Height = (rows + 1) * RowHeight;
    int r = 0;
    for (const auto& [button, texts] : buttons) {
      OnRow(*button, box, r++, texts.first, texts.second);
      // The buttons are pushed half a row down, below the group's caption.
      button->Top += RowHeight / 2;
      // All buttons of one group share the same member vector through Group.
      button->Group = &members;
      members.push_back(button);
      Controls.push_back(button);
    }
  };

  add(startwos, GENERALSEC, 0, u"startwos", u"Start Quilo with Windows");
  add(CKBM, GENERALSEC, 1, u"CKBM", u"Key that switches Bangla typing on and off:");
  add(sComboBox2, GENERALSEC, 2, u"sComboBox2", u"");
  // The list holds F1 to F12 and then Ctrl+Space, 13 items in all.
  for (int n = 1; n <= 12; ++n) sComboBox2.Items.push_back(u"F" + FromUtf8(std::to_string(n)));
  sComboBox2.Items.push_back(u"Ctrl+Space");
  group(sRadioGroup1, GENERALSEC, 3, 3, u"sRadioGroup1", u"At start-up show", showasGroup_,
        {{&sAT, {u"sAT", u"The bar"}}, {&SSt, {u"SSt", u"The tray icon"}}, {&Lremem, {u"Lremem", u"What was shown last"}}});

  add(navT, ShortcutSEC, 0, u"navT", u"Tab moves to the next candidate");
  add(ptd, ShortcutSEC, 1, u"ptd", u"Shift+\\ types a period that stays a period");

  add(ThCH, InterfaceSEC, 0, u"ThCH", u"Skin:");
  add(sSkinSelector1, InterfaceSEC, 1, u"sSkinSelector1", u"");
  for (std::u16string_view skin : BuiltInSkins) sSkinSelector1.Items.emplace_back(skin);
  sSkinSelector1.OnChange = [this] {
    // Picking a skin applies it to the bar at once, before OK or Apply.
    if (TopBar != nullptr) TopBar->ChangeSkin(sSkinSelector1.Selected());
  };
  add(sacw, InterfaceSEC, 2, u"sacw", u"Candidate window for phonetic typing");

  group(RadioGroup1, Phonetic, 0, 3, u"RadioGroup1", u"Pre-selected candidate", pmodeGroup_,
        {{&md, {u"md", u"The best dictionary word"}},
         {&mc, {u"mc", u"The letter-by-letter spelling"}},
         {&mn, {u"mn", u"No dictionary search"}}});
  add(EngChar, Phonetic, 4, u"EngChar", u"Offer the typed English letters too");
  add(pcs, Phonetic, 5, u"pcs", u"Correct words from the correction lists");
  add(dotS, Phonetic, 6, u"dotS", u"Upper-case J keeps its own rule");
  add(rwc, Phonetic, 7, u"rwc", u"Remember the words I choose");

  group(sRadioGroup3, AutoCompSEC, 0, 3, u"sRadioGroup3", u"Bangla on or off", inputmodeGroup_,
        {{&mfn, {u"mfn", u"For all windows at once"}},
         {&mfew, {u"mfew", u"Per window"}},
         {&mfewt, {u"mfewt", u"Per window title (browser tabs)"}}});

  add(acw, BasicS, 0, u"acw", u"Word completion while typing");
  add(nPad, BasicS, 1, u"nPad", u"Number-pad keys type Bangla digits");

  const struct {
    ui::TButton& button;
    const char16_t* name;
    const char16_t* caption;
  } buttons[] = {{sButton1, u"sButton1", u"OK"}, {sButton2, u"sButton2", u"Apply"}, {sButton3, u"sButton3", u"Close"}};
  // The three buttons end flush with the page's right edge: they start at 140 + 350 - 270 = 220
  // and sit at 220, 310 and 400.
  int left = PageLeft + PageWidth - 3 * 90;
  for (const auto& b : buttons) {
    b.button.Name = b.name;
    b.button.Caption = b.caption;
    b.button.Left = left, b.button.Top = PageTop + PageHeight + 10, b.button.Width = 80, b.button.Height = 26;
    left += 90;
    Controls.push_back(&b.button);
  }
  sButton1.OnClick = [this] {
    ApplySettings();
    Close();
  };
  sButton2.OnClick = [this] { ApplySettings(); };
  sButton3.OnClick = [this] { Close(); };
  // OK is the default button, so it both applies the settings and closes the dialog.
  DefaultButton = &sButton1;
}

void TOptions::ShowPage(ui::TPanel& page) {
  for (ui::TPanel* panel : {&GENERALSEC, &ShortcutSEC, &InterfaceSEC, &Phonetic, &AutoCompSEC, &BasicS})
    panel->Visible = panel == &page;
}

void TOptions::ShowSettings() {
  const TSettings& s = Settings();
  startwos.Checked = s.startwithos == u"true";
  sacw.Checked = s.phoneticwindow == u"true";
  acw.Checked = s.autocompletionwindow == u"true";
  (s.showas == u"topbar" ? sAT : s.showas == u"tray" ? SSt : Lremem).SetChecked();
  // If inputmode matches none of the three words, none of its buttons is checked.
  if (s.inputmode == u"default") mfn.SetChecked();
  if (s.inputmode == u"window") mfew.SetChecked();
  if (s.inputmode == u"tab") mfewt.SetChecked();
  // The switching key is matched ignoring ASCII case; if nothing matches, the first item (F1)
  // stays selected.
  sComboBox2.ItemIndex = 0;
  for (std::size_t i = 0; i < sComboBox2.Items.size(); ++i)
    if (AsciiLower(sComboBox2.Items[i]) == AsciiLower(s.switchingkey)) {
      sComboBox2.ItemIndex = static_cast<int>(i);
      break;
    }
  pcs.Checked = s.postcorrection == u"true";
  EngChar.Checked = s.showlet == u"true";
  (s.pmode == u"dictionary" ? md : s.pmode == u"normal" ? mn : mc).SetChecked();
  ptd.Checked = s.dot == u"true";
  dotS.Checked = s.charwithdot == u"true";
  rwc.Checked = s.savechoosenword == u"true";
  nPad.Checked = s.numberpad == u"true";
  navT.Checked = s.tabnavigation == u"true";
  const std::u16string active = TopBar != nullptr ? TopBar->ActiveSkin : std::u16string();
  for (std::size_t i = 0; i < sSkinSelector1.Items.size(); ++i)
    if (sSkinSelector1.Items[i] == active) sSkinSelector1.ItemIndex = static_cast<int>(i);
}

void TOptions::ApplySettings() {
  TSettings& s = Settings();
  s.startwithos = Flag(startwos.Checked);
  s.phoneticwindow = Flag(sacw.Checked);
  s.autocompletionwindow = Flag(acw.Checked);
  // Lremem, or no button at all, is saved as "laststate", which ShowSettings maps back to Lremem.
  s.showas = ShownValueOf({{&sAT, u"topbar"}, {&SSt, u"tray"}}, u"laststate");
  s.postcorrection = Flag(pcs.Checked);
  s.showlet = Flag(EngChar.Checked);
  // With no button checked, pmode falls back to "character".
  s.pmode = ShownValueOf({{&md, u"dictionary"}, {&mc, u"character"}, {&mn, u"normal"}}, u"character");
  s.savechoosenword = Flag(rwc.Checked);
  s.dot = Flag(ptd.Checked);
  s.charwithdot = Flag(dotS.Checked);
  s.numberpad = Flag(nPad.Checked);
  s.tabnavigation = Flag(navT.Checked);
  // If none of these buttons is checked, the current inputmode is kept.
  s.inputmode = ShownValueOf({{&mfn, u"default"}, {&mfew, u"window"}, {&mfewt, u"tab"}}, s.inputmode.c_str());
  // The key is stored in upper case, so "Ctrl+Space" is saved as "CTRL+SPACE"; ShowSettings
  // ignores case when it reads it back.
  if (sComboBox2.ItemIndex >= 0) s.switchingkey = AsciiUpper(sComboBox2.Selected());
  // The theme comes from the bar's active skin, which the skin list has already changed.
  if (TopBar != nullptr) s.theme = TopBar->ActiveSkin;
  savesettings();
}

void TOptions::FormClose() {
  // The global is cleared before the form is handed to the application for release.
  if (Options == this) Options = nullptr;
  ui::Application().Release(this);
}

}  // namespace quilo
