#pragma once
// The main bar: the program's main form and the hub through which the hook, the engines and the
// candidate window reach the shell. Its creation runs the whole start-up; ExitApp the shut-down.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "input/LowLevelKeyboardHook.h"
#include "platform/Win32Types.h"
#include "shell/KBLayEncDec.h"
#include "ui/HintWindow.h"
#include "ui/MENUBUTTON.h"
#include "ui/UIPOPUP.h"
#include "ui/Widgets.h"

namespace quilo {

enum class ButtonState { State1, State2 };  // English, Bangla

// "B": Bangla typing on arrival, "S": English.
struct TModeRecord {
  std::u16string Mode;
};

inline constexpr std::uint32_t Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}

class TTopBar : public ui::TForm, public TKeyTarget {
 public:
  // FormCreate: loads the data and the settings, creates the dispatcher, shows the splash.
  TTopBar();
  ~TTopBar() override;

  ui::TControl Dragger, SwitchIco, LayoutListIco, CONIco, INFIco, EXITIco;
  ui::TTrayIcon Tray;
  ui::TTimer Checkifidle, ShowHints, WindowCheck;
  ui::THintWindow sAlphaHints1;
  // The skin in use, one of BuiltInSkins.
  std::u16string ActiveSkin;

  ButtonState ModeSwitch_State = ButtonState::State1;
  // The tint of the switch button's glyph (red for English, green for Bangla).
  std::uint32_t SwitchIcoTone = 0;
  bool ApplicationClosing = false;
  bool ShadowAdded = false;
  std::unique_ptr<std::map<std::u16string, TModeRecord>> WindowDict;  // by window title
  std::unique_ptr<std::map<Hwnd, TModeRecord>> WindowDictN;           // by window handle
  std::u16string MyCurrentLayout;
  enumMode EncodingIs = enumMode::ASCII;
  Hwnd LastWindow = 0;
  std::unique_ptr<KBDLayout> KeyLayout;

  void LoadApp();
  void ExitApp();
  void RefConfig();
  // The hook's keys.
  std::u16string TransferKeyDown(int KeyCode, bool& Block) override;
  void TransferKeyUp(int KeyCode, bool& Block) override;
  void ToggleMode() override;
  // Selects the layout and keeps it as the setting.
  void SwitchLayout(const std::u16string& name) override;
  enumMode GetEncoding() const override { return EncodingIs; }
  const std::u16string& GetMyCurrentLayout() const override { return MyCurrentLayout; }
  void TrimAppMemorySize();
  void TopBarDocToTop();
  void RefreshWND();
  void InitHints();
  // Records the bar's visibility, position and layout in the settings, then saves them.
  void savebarstate();

  // End of start-up, when the splash closes: the bar or the tray icon, then the window watch.
  void StartResident();
  void ShowOnTray();
  void RestoreFromTray();
  void SwitchtoTray();

  // The bar's buttons and the tray icon.
  void DraggerMouseDown();
  void SwitchIcoClick();
  void LayoutListIcoClick();
  void CONIcoClick();
  void INFIcoClick();
  void EXITIcoClick();
  void TrayMouseDown(int X, int Y);
  void TrayDblClick();
  // Shows `button`'s hint below the pointer for a while.
  void ButtonMouseEnter(const ui::TControl& button, int X, int Y);

  // The menu entries.
  void MenuExclick(const ui::MenuItemEx& entry);
  void B1Click();
  void KeyBoardLayoutViewerClick();
  void KeyBoardLayoutEditorAClick();
  void ConfigClick();
  void HelpClick();
  void AboutClick();
  void ExitAClick() { ExitApp(); }
  void SwithtoTrayClick() { SwitchtoTray(); }
  void ShowAsTopbarClick();

  bool IgnorableWindow(Hwnd lngHWND);
  void KeyLayouVK_TboardModeChanged(enumMode CurrentMode);
  void KeyLayouVK_TboardLayoutChanged(const std::u16string& CurrentKeyboardLayout);
  void WindowCheckTimer();
  void CheckifidleTimer();
  void ShowHintsTimer();
  void SetModeSwitchState(ButtonState ST) { ModeSwitch_State = ST; }


 protected:
  void FormShow() override;
  void FormHide() override;
  void FormClose() override;

 private:
  // Notices a new window in front (at a timer tick, or at a key that came first): ends the words
  // of the window left behind and restores the new one's mode.
  void FollowForegroundWindow(bool forKey);
  // Mouse clicks, keyboard input the hook missed, unlock and resume.
  void StartInputWatch();
  void MouseButtonDown(Hwnd window);
  void RecoverHook();
  // Restores the mode recorded for the window now in front (English when none is recorded).
  void RestoreRecordedMode(const TModeRecord* record, bool hideCandidatesForEnglish);
  void TintSwitchButton();
  void PlaceButtons();
  // The layout entries of both layout menus: "Quilo", "Quilo Phonetic" and the layout files.
  void AddLayoutEntries(ui::TPopupUI& popup, bool phoneticHasValue);
  // The current layout's entry is highlighted.
  void MarkCurrentLayout(ui::TPopupUI& popup);
  // Shows `popup` under `button`, as the bar's menus open.
  void PopupUnder(ui::TPopupUI& popup, const ui::TControl& button);
};

// The main bar while the program runs; nullptr before and after.
extern TTopBar* TopBar;

// Timer intervals in milliseconds.
inline constexpr unsigned WindowCheckInterval = 250;
inline constexpr unsigned SplashInterval = 2000;
inline constexpr unsigned ShowHintsInterval = 3000;
inline constexpr unsigned CheckifidleInterval = 1000;
inline constexpr unsigned StartupHintShownFor = 5000;

}  // namespace quilo
