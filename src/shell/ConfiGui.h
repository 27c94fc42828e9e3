#pragma once
// The settings dialog: six pages of controls over the live settings, applied and saved on
// request. At most one exists (form name "Options"); closing frees it.
#include <vector>

#include "ui/Widgets.h"

namespace quilo {

class TOptions : public ui::TForm {
 public:
  TOptions();
  ~TOptions() override;

  // Page buttons and their pages.
  ui::TButton Gener, Shor, Inte, KBRD, sSpeedButton1, sSpeedButton2;
  ui::TPanel LISTSEC, GENERALSEC, ShortcutSEC, InterfaceSEC, Phonetic, AutoCompSEC, BasicS;
  ui::TLabel CKBM, ThCH;

  ui::TCheckBox startwos, sacw, acw, pcs, EngChar, ptd, dotS, rwc, nPad, navT;
  ui::TPanel sRadioGroup1, sRadioGroup3, RadioGroup1;
  ui::TRadioButton sAT, SSt, Lremem;  // showas
  ui::TRadioButton mfn, mfew, mfewt;  // inputmode
  ui::TRadioButton md, mc, mn;        // pmode
  ui::TComboBox sComboBox2;           // switchingkey
  ui::TComboBox sSkinSelector1;       // the bar's skin
  ui::TButton sButton1, sButton2, sButton3;  // apply and close, apply, close

  void ShowSettings();
  void ApplySettings();
  // Brings `page` to the front.
  void ShowPage(ui::TPanel& page);

 protected:
  void FormClose() override;

 private:
  void Layout();

  std::vector<ui::TRadioButton*> showasGroup_, inputmodeGroup_, pmodeGroup_;
};

// The dialog while it is open; nullptr otherwise.
extern TOptions* Options;

}  // namespace quilo
