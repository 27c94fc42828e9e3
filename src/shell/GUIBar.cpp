/*
 * Runs the main bar. Its constructor performs start-up in a fixed order: word data, settings,
 * hints, shadow and skin, position, then LoadApp's dictionaries, dispatcher and input watch;
 * ExitApp tears these down. Keys from the hook pass through TransferKeyDown and TransferKeyUp to
 * KeyLayout. The mode it reports comes back through KeyLayouVK_TboardModeChanged, which records
 * the mode by window title or by window handle, following the inputmode setting. The window-check
 * timer and each key press follow the window in front: they end the words left behind and restore
 * the recorded mode. savebarstate writes the bar-or-tray state, position and layout to the
 * settings on show, hide, close and tray changes.
 */
#include "shell/GUIBar.h"

#include <algorithm>
#include <optional>
#include <string>

#include "input/HookWatchdog.h"
#include "platform/Os.h"
#include "shell/Loaders.h"
#include "shell/Skins.h"
#include "shell/Startupgui.h"
#include "storage/reg_rw.h"
#include "text/TextCase.h"
#include "text/Utf16.h"
#include "ui/HWND_Params.h"

namespace quilo {

using platform::Os;

TTopBar* TopBar = nullptr;

namespace {

// The shadow's corners and margins: the first rectangle for a bar without a border.
constexpr int ShadowBorder = 26;
constexpr TShadeRect ShadowMarginsBorderless{19, 14, 19, 22};
constexpr TShadeRect ShadowMarginsFramed{18, 12, 30, 59};
// The skin the bar's form comes with.
constexpr std::u16string_view FormSkin = u"Darar Aduva";
constexpr int TrayIconBangla = 0;
constexpr int TrayIconEnglish = 1;

// std::stoi reads a leading number and throws on text with no number or one out of int range; any
// throw gives 0. For example, "120px" gives 120, while "" and "left" give 0.
int ToInt(const std::u16string& text) {
  try {
    return std::stoi(ToUtf8(text));
  } catch (...) {
    return 0;
  }
}

}  // namespace

TTopBar::TTopBar() : ui::TForm(u"TopBar", ui::TFormStyle::FloatingFrameless) {
  TopBar = this;  // the loaders reach the bar while it is being created
  KeyTarget = this;
  Checkifidle.SetInterval(CheckifidleInterval);
  Checkifidle.OnTimer = [this] { CheckifidleTimer(); };
  ShowHints.SetInterval(ShowHintsInterval);
  ShowHints.OnTimer = [this] { ShowHintsTimer(); };
  WindowCheck.SetInterval(WindowCheckInterval);
  WindowCheck.OnTimer = [this] { WindowCheckTimer(); };
  Checkifidle.SetEnabled(true);
  // Every bar button draws from icon_source, whose glyph list each skin change refills.
  for (ui::TControl* button : {&Dragger, &SwitchIco, &LayoutListIco, &CONIco, &INFIco, &EXITIco}) {
    button->Images = &icon_source;
    Controls.push_back(button);
  }
  Dragger.Name = u"Dragger";
  SwitchIco.Name = u"SwitchIco";
  LayoutListIco.Name = u"LayoutListIco";
  CONIco.Name = u"CONIco";
  INFIco.Name = u"INFIco";
  EXITIco.Name = u"EXITIco";
  Dragger.OnMouseDown = [this] { DraggerMouseDown(); };
  SwitchIco.OnClick = [this] { SwitchIcoClick(); };
  LayoutListIco.OnClick = [this] { LayoutListIcoClick(); };
  CONIco.OnClick = [this] { CONIcoClick(); };
  INFIco.OnClick = [this] { INFIcoClick(); };
  EXITIco.OnClick = [this] { EXITIcoClick(); };
  for (ui::TControl* button : {&Dragger, &SwitchIco, &LayoutListIco, &CONIco, &INFIco, &EXITIco}) {
    // The button is captured by pointer. The controls are members, so the pointer lives as long as
    // the bar.
    button->OnMouseEnter = [this, button](int x, int y) { ButtonMouseEnter(*button, x, y); };
    button->OnMouseLeave = [this] { sAlphaHints1.HideHint(); };
    // A press hides the hint, so it does not stay under the menu the button opens.
    button->OnMouseDown = [this, pressed = button->OnMouseDown] {
      sAlphaHints1.HideHint();
      if (pressed) pressed();
    };
  }
  Tray.OnClick = [this] { KeyLayout->ToggleMode(); };
  Tray.OnDblClick = [this] { TrayDblClick(); };
  Tray.OnMouseDown = [this](int x, int y) { TrayMouseDown(x, y); };
  // A polite close from outside (the installer, the end of the Windows session) saves like Exit.
  ui::Application().OnEndRequest = [this] { ExitApp(); };

  // Settings load before the hints, because the switch hint quotes the switching key, and before
  // the skin, which is chosen from the theme setting. The shade must exist before ChangeSkin,
  // which sets its image and margins.
  LoadWordDatabaseStep();
  loadsettings();
  InitHints();
  ShadowSource = u"CUSHADE";
  Shade = std::make_unique<TGUIShadowEx>(*this);
  Shade->ShadeMargin(ShadowBorder, ShadowMarginsBorderless, ShadowMarginsFramed);
  // A `theme` that names no built-in skin leaves the form's own.
  std::u16string skin(FormSkin);
  for (std::u16string_view builtIn : BuiltInSkins)
    if (builtIn == Settings().theme) skin = builtIn;
  ChangeSkin(skin);
  TopBarDocToTop();
  LoadApp();
  if (Splash != nullptr) Splash->SplashTimer.SetEnabled(true);
  ModeSwitch_State = ButtonState::State1;
  TintSwitchButton();
  // Top is always 0: the bar sits at the screen's top, and only its x position is kept in the
  // settings.
  SetBounds(ToInt(Settings().xposition), 0, Width(), Height());
  ShowHints.SetEnabled(true);
}

TTopBar::~TTopBar() {
  // ExitApp has already stopped the watch and reset KeyLayout. This stops the watch only when the
  // bar goes away without ExitApp.
  if (KeyLayout) {
    Os().StopInputWatch();
    HookClock = nullptr;
  }
  if (KeyTarget == this) KeyTarget = nullptr;
  if (TopBar == this) TopBar = nullptr;
  ui::Application().OnEndRequest = nullptr;
}

void TTopBar::LoadApp() {
  LoadCorrectionDictionariesStep();
  ScanLayoutShortcutsStep();
  // Both mode records start empty here. KeyLayouVK_TboardModeChanged fills them as the mode is
  // toggled.
  WindowDict = std::make_unique<std::map<std::u16string, TModeRecord>>();
  WindowDictN = std::make_unique<std::map<Hwnd, TModeRecord>>();
  KeyLayout = std::make_unique<KBDLayout>(*this);
  // The handlers are attached before the layout is selected, so any change the call below reports
  // already reaches MyCurrentLayout and the layout button's caption.
  KeyLayout->OnKeyboardLayoutChanged = [this](const std::u16string& name) { KeyLayouVK_TboardLayoutChanged(name); };
  KeyLayout->OnKeyboardModeChanged = [this](enumMode mode) { KeyLayouVK_TboardModeChanged(mode); };
  KeyLayout->SetCurrentKeyboardLayout(Settings().keyboardlayout);
  StartInputWatch();
  RefConfig();
  ui::Application().CreateForm<TSplash>()->Show();
}

void TTopBar::ExitApp() {
  // Order matters. Settings are saved first, and the window check stops before KeyLayout is freed,
  // because its tick uses KeyLayout. The input watch also stops before the dispatcher and layout
  // tables go.
  Os().SetErrorMode(SEM_NOGPFAULTERRORBOX);
  savesettings();
  WindowCheck.SetEnabled(false);
  Tray.SetVisible(false);
  Os().StopInputWatch();
  HookClock = nullptr;
  WindowDict.reset();
  KeyLayout.reset();
  RemoveKeyboardHook();
  FreeLayoutTablesStep();
  // Set before Close so that FormHide does not save the bar state again after savesettings.
  ApplicationClosing = true;
  Close();
  ui::Application().Terminate();
}

// Any value but the exact text "true" turns correction off.
void TTopBar::RefConfig() { KeyLayout->SetAutoCorrectEnabled(Settings().postcorrection == u"true"); }

std::u16string TTopBar::TransferKeyDown(int KeyCode, bool& Block) {
  // The key may come before the window watch has seen the new window in front.
  FollowForegroundWindow(true);
  return KeyLayout->ProcessVKeyDown(KeyCode, Block);
}

void TTopBar::TransferKeyUp(int KeyCode, bool& Block) { KeyLayout->ProcessVKeyUP(KeyCode, Block); }

void TTopBar::ToggleMode() { KeyLayout->ToggleMode(); }

void TTopBar::SwitchLayout(const std::u16string& name) {
  Settings().keyboardlayout = name;
  KeyLayout->SetCurrentKeyboardLayout(name);
}

void TTopBar::TrimAppMemorySize() {
  Os().TrimWorkingSet();
  ui::Application().ProcessMessages();
}

void TTopBar::TopBarDocToTop() {
  int left = Left();
  const int screenWidth = Os().ScreenWidth();
  // For example, on a 1920-wide screen a 300-wide bar at 1800 would end at 2100, so it moves to
  // 1920 - 300 - 250 = 1370. A negative left gets the same place.
  if (left + Width() > screenWidth || left < 0) left = screenWidth - Width() - 250;
  SetBounds(left, 0, Width(), Height());
}

void TTopBar::RefreshWND() {
  if (!Visible()) return;
  if (ShadowAdded) Shade->PlaceAround();
  MakeTopMost(Handle());
}

void TTopBar::ChangeSkin(const std::u16string& name) {
  sSkinManager1BeforeChange(name);
  ActiveSkin = name;
  sSkinManager1SkinLoading();
}

void TTopBar::sSkinManager1BeforeChange(const std::u16string& name) {
  std::optional<ui::TSkinLook> look = BuiltInSkinLook(name);
  // An unknown skin name leaves the current glyphs and look untouched. Otherwise the glyph list is
  // rebuilt from the look's files whose upper-cased names start with ICO_, in the look's order,
  // each prefixed with the look's key.
  if (!look) return;
  icon_source.Images.clear();
  for (const std::u16string& file : look->Glyphs)
    if (AsciiUpper(file).starts_with(u"ICO_")) icon_source.Images.push_back(look->Key + u"_" + file);
  ui::SetActiveSkinLook(std::move(*look));
}

void TTopBar::sSkinManager1SkinLoading() {
  const TSkinGeometry& geometry = GeometryFor(ActiveSkin);
  icon_source.Width = geometry.GlyphWidth;
  icon_source.Height = geometry.GlyphHeight;
  // Fully opaque.
  SetAlphaBlendValue(255);
  Shade->ShadeSRC(std::u16string(geometry.ShadowImage));
  Shade->ShadeMargin(ShadowBorder, ShadowMarginsBorderless, ShadowMarginsFramed);
  PlaceButtons(geometry);
  const int width = Scaled(geometry.BarWidth());
  SetBounds(Left(), Top(), width, Scaled(geometry.BarHeight));
  Os().OutputDebugStringW(u"Calculated width: " + FromUtf8(std::to_string(width)));
  // The shadow is rebuilt after SetBounds so it takes the bar's new size.
  Shade->UpdateShadow();
  ShowShadow();
}

void TTopBar::ShowShadow() {
  // A hidden bar, or one not yet shown, gets no shadow. FormShow sets ShadowAdded and calls this
  // again.
  if (!ShadowAdded || !Visible()) return;
  Shade->PlaceAround();
  Shade->Show();
}

void TTopBar::FormMoved() {
  if (ShadowAdded && Shade) Shade->PlaceAround();
}

void TTopBar::InitHints() {
  Dragger.Hint = u"Drag to move";
  SwitchIco.Hint = u"Click the red button to start Bangla Typing or press " + Settings().switchingkey + u".";
  LayoutListIco.Hint = u"Click here to view the layout list";
  CONIco.Hint = u"Configure Quilo";
  INFIco.Hint = u"Information";
  EXITIco.Hint = u"Close or minimize Quilo";
}

void TTopBar::savebarstate() {
  if (FormShowing(u"topbar")) {
    Settings().laststate = u"topbar";
    // For example, a bar at x 1370 stores "1370", which the constructor and FormShow read back
    // through ToInt.
    Settings().xposition = FromUtf8(std::to_string(FindForm(u"topbar")->Left()));
  } else {
    Settings().laststate = u"tray";
  }
  // The layout is kept whether the bar is shown or in the tray.
  Settings().keyboardlayout = GetMyCurrentLayout();
  savesettings();
}

void TTopBar::StartResident() {
  // The window check pauses while the bar or the tray icon is being switched, and resumes
  // afterwards.
  WindowCheck.SetEnabled(false);
  auto shown = Settings().showas;
  // "laststate" replays whatever savebarstate last recorded.
  if (shown == u"laststate") shown = Settings().laststate;
  if (shown == u"tray") {
    Hide();
    ShowOnTray();
  } else {
    Show();
    Tray.SetVisible(false);
  }
  WindowCheck.SetEnabled(true);
}

void TTopBar::ShowOnTray() {
  // The icon shows Bangla for the Unicode mode and English for any other. savebarstate then
  // records the bar's visibility.
  Tray.SetIconIndex(KeyLayout->KeyboardMode() == enumMode::UNICODE ? TrayIconBangla : TrayIconEnglish);
  Tray.SetVisible(true);
  savebarstate();
}

void TTopBar::RestoreFromTray() {
  if (Visible()) return;
  ModeSwitch_State = KeyLayout->KeyboardMode() == enumMode::UNICODE ? ButtonState::State2 : ButtonState::State1;
  // Mode changes in the tray swapped only the icon: the button shows the mode it comes back to.
  TintSwitchButton();
  Tray.SetVisible(false);
  savebarstate();
  Show();
  RefreshWND();
}

void TTopBar::FormShow() {
  // ShadowAdded is set first, because ShowShadow does nothing without it.
  ShadowAdded = true;
  SetLeft(ToInt(Settings().xposition));
  ShowShadow();
  ui::Application().ProcessMessages();
  savebarstate();
}

void TTopBar::FormHide() {
  Shade->Hide();
  // Cleared so that moves and refreshes while the bar is hidden leave the shadow alone.
  ShadowAdded = false;
  if (!ApplicationClosing) savebarstate();
}

void TTopBar::FormClose() { savebarstate(); }

void TTopBar::CheckifidleTimer() {
  // DWORD subtraction stays correct when the tick count wraps. The integer division makes trimming
  // start after 3 seconds without input: 2999 ms gives 2, 3000 gives 3. The trim then repeats at
  // each tick of this timer until input comes.
  const DWORD idle = Os().GetTickCount() - Os().GetLastInputTime();
  if (idle / 1000 > 2) TrimAppMemorySize();
}

void TTopBar::ShowHintsTimer() {
  // One-shot: the timer stops at its first tick. Clearing the hints setting keeps the hint from
  // showing again once the settings are saved.
  ShowHints.SetEnabled(false);
  if (Visible() && Settings().hints == u"true") {
    // Below the switch button, a little to its left.
    sAlphaHints1.ShowHint(SwitchIco.Hint, Left() + SwitchIco.Left - 10, Top() + SwitchIco.Height + 3,
                          StartupHintShownFor);
    Settings().hints = u"false";
  }
}

bool TTopBar::IgnorableWindow(Hwnd lngHWND) {
  // The bar itself, the taskbar and its notification area never count as the window in front.
  if (lngHWND == Handle()) return true;
  const auto cls = Os().GetClassNameW(lngHWND);
  return cls == u"Shell_TrayWnd" || cls == u"TrayNotifyWnd";
}

void TTopBar::KeyLayouVK_TboardLayoutChanged(const std::u16string& CurrentKeyboardLayout) {
  MyCurrentLayout = CurrentKeyboardLayout;
  LayoutListIco.Caption = CurrentKeyboardLayout;
}

void TTopBar::KeyLayouVK_TboardModeChanged(enumMode CurrentMode) {
  Hwnd window = Os().GetForegroundWindow();
  if (window == 0 || !Os().IsWindow(window)) return;
  // A toggle from the taskbar or the bar belongs to the window used before, title included.
  if (IgnorableWindow(window)) window = LastWindow;
  const std::u16string title = Os().GetWindowTextW(window);

  // The Unicode mode records "B". English removes an existing record, or records "S" where there
  // was none. For example, a window recorded "B" that is turned to English loses its record, and
  // RestoreRecordedMode then also gives it English. A new window turned to English gets "S".
  const auto record = [CurrentMode](auto& dict, const auto& key) {
    auto it = dict.find(key);
    if (CurrentMode == enumMode::UNICODE)
      dict[key].Mode = u"B";
    else if (it != dict.end())
      dict.erase(it);
    else
      dict[key].Mode = u"S";
  };
  const auto& inputmode = Settings().inputmode;
  // With any other inputmode, nothing is recorded.
  if (inputmode == u"tab" && WindowDict)
    record(*WindowDict, title);
  else if (inputmode == u"window" && WindowDictN)
    record(*WindowDictN, window);

  EncodingIs = CurrentMode;
  // While the bar is hidden only the tray icon changes, and ModeSwitch_State keeps its old value.
  if (FormShowing(u"TopBar"))
    ModeSwitch_State = CurrentMode == enumMode::UNICODE ? ButtonState::State2 : ButtonState::State1;
  else
    Tray.SetIconIndex(CurrentMode == enumMode::UNICODE ? TrayIconBangla : TrayIconEnglish);
  TintSwitchButton();
}

void TTopBar::TintSwitchButton() {
  SwitchIcoTone = ModeSwitch_State == ButtonState::State1 ? Rgb(239, 77, 77) : Rgb(21, 255, 12);
  SwitchIco.Color = SwitchIcoTone;
}

// The buttons in a row, left to right, each between its margins, at the bar's DPI. The switch
// shows its whole glyph: it takes the glyph's width from the layout button beside it, so the
// bar keeps the width of its skin's row.
void TTopBar::PlaceButtons(const TSkinGeometry& geometry) {
  ui::TControl* const buttons[BarButtonCount] = {&Dragger, &SwitchIco, &LayoutListIco, &CONIco, &INFIco, &EXITIco};
  // For example, a switch slot 20 wide with glyphs 24 wide makes the switch 24 wide and takes 4
  // from the layout button, so the row's total width stays the skin's.
  const int switchWidth = std::max(geometry.Buttons[SwitchButton].Width, geometry.GlyphWidth);
  int x = 0;
  for (int i = 0; i < BarButtonCount; ++i) {
    const TButtonGeometry& place = geometry.Buttons[i];
    int width = place.Width;
    if (i == SwitchButton) width = switchWidth;
    if (i == LayoutButton) width -= switchWidth - geometry.Buttons[SwitchButton].Width;
    x += place.Margins.Left;
    ui::TControl& button = *buttons[i];
    button.Left = Scaled(x);
    // The width is the scaled right edge minus the scaled left edge. Neighbouring buttons
    // therefore meet, instead of each width being rounded on its own.
    button.Width = Scaled(x + width) - button.Left;
    button.Top = Scaled(place.Margins.Top);
    button.Height = Scaled(geometry.BarHeight - place.Margins.Bottom) - button.Top;
    // This is the i-th glyph of icon_source, in the order sSkinManager1BeforeChange collected
    // them.
    button.ImageIndex = i;
    x += width + place.Margins.Right;
  }
}

void TTopBar::RestoreRecordedMode(const TModeRecord* record, bool hideCandidatesForEnglish) {
  const enumMode mode = KeyLayout->KeyboardMode();
  if (record != nullptr && record->Mode == u"B") {
    if (mode == enumMode::ASCII) KeyLayout->SetKeyboardMode(enumMode::UNICODE);
    return;
  }
  // "S" switches to English only from Bangla; no record switches whenever the mode is not English.
  if (mode == enumMode::ASCII) return;
  KeyLayout->SetKeyboardMode(enumMode::ASCII);
  if (hideCandidatesForEnglish) KeyLayout->EndWords();
}

void TTopBar::WindowCheckTimer() { FollowForegroundWindow(false); }

void TTopBar::FollowForegroundWindow(bool forKey) {
  const Hwnd window = Os().GetForegroundWindow();
  if (window == 0 || !Os().IsWindow(window) || IgnorableWindow(window)) return;
  const bool changed = window != LastWindow;
  // A key in the window already followed changes nothing here. The timer goes on, because the tab
  // mode below acts even without a change.
  if (forKey && !changed) return;
  if (changed) {
    // The words typed into the window left behind end there, whatever the input mode; a key
    // release missed meanwhile (an elevated window in front) must not hold Ctrl down.
    KeyLayout->EndWords();
    SyncHeldModifiers();
  }
  const auto recorded = [](const auto& dict, const auto& key) -> const TModeRecord* {
    const auto it = dict.find(key);
    return it == dict.end() ? nullptr : &it->second;
  };
  const auto& inputmode = Settings().inputmode;
  // Inside the hook procedure the hook stays: it is being called.
  if (inputmode == u"window") {
    // The window mode keys its records by handle, so it acts only when another window comes to the
    // front.
    if (!changed) return;
    if (!forKey) KeyLayout->ReinstallHook();
    RestoreRecordedMode(recorded(*WindowDictN, window), false);
  } else if (inputmode == u"tab") {
    if (!forKey) KeyLayout->ReinstallHook();
    // Keyed by title, the same window can call for another mode once its title changes, so each
    // timer tick looks the title up again.
    RestoreRecordedMode(recorded(*WindowDict, Os().GetWindowTextW(window)), true);
  } else if (!changed) {
    return;
  }
  LastWindow = window;
}

void TTopBar::StartInputWatch() {
  platform::InputWatchEvents events;
  events.MouseButtonDown = [this](Hwnd window) { MouseButtonDown(window); };
  HookClock = [] { return Os().GetTickCount(); };
  events.RawKey = [this](const platform::RawKeyEvent& event) {
    // Events are ignored while no KeyLayout exists.
    if (!KeyLayout) return;
    const DWORD now = Os().GetTickCount();
    // Only releases from real input reach AltReleasedAt; injected key releases are left out.
    if (event.up && !event.injected) AltReleasedAt(event.vk, now);
    if (HookWatchdog.RawKey(now)) RecoverHook();
  };
  // Coming back to the session is handled like keys the hook missed.
  events.SessionBack = [this] {
    if (KeyLayout) RecoverHook();
  };
  Os().StartInputWatch(std::move(events));
}

void TTopBar::MouseButtonDown(Hwnd window) {
  // The bar and the candidate window are ours and keep their own meaning.
  if (!KeyLayout || Os().GetWindowThreadProcessId(window) == Os().GetCurrentThreadId()) return;
  // A click in another program's window may move the caret there, so the word being typed ends.
  KeyLayout->EndWords();
}

void TTopBar::RecoverHook() {
  // The keys the hook missed reached the application: the words on screen are not the engines'.
  KeyLayout->EndWords();
  KeyLayout->ReinstallHook();
}

}  // namespace quilo
