/*
 * Routes each key to one of two engines by the layout name. The phonetic name goes to the
 * character-based engine and every other name to the native one; only the native engine returns
 * text for the hook to type. A layout change removes the hook, loads the layout and installs the
 * hook again, reporting the result through the hook callbacks.
 */
#include "input/KBLayEncDec.h"

#include "input/LowLevelKeyboardHook.h"
#include "layouts/kbdllex.h"
#include "platform/Os.h"
#include "shell/GUIBar.h"
#include "shell/Loaders.h"
#include "storage/reg_rw.h"
#include "suggest/ACompletion.h"
#include "suggest/clscharacterbased.h"

namespace quilo {

namespace {
constexpr std::u16string_view Phonetic = u"Quilo Phonetic";
constexpr std::u16string_view BuiltIn = u"Quilo";
}  // namespace

KBDLayout::KBDLayout() {
  // The callbacks are still empty while the constructor runs, so this report and the mode set
  // below reach no handler.
  ReportHook(InstallKeyboardHook() > 0);
  CharacterBased_ = std::make_unique<TCharacterBased>();
  NativeTyping_ = std::make_unique<KeyBoardLL>();
  SetKeyboardMode(enumMode::ASCII);
  k_Layout = BuiltIn;
}

KBDLayout::~KBDLayout() {
  RemoveKeyboardHook();
  NativeTyping_.reset();
  CharacterBased_.reset();
}

void KBDLayout::ReportHook(bool installed) {
  if (installed) {
    if (OnHookSet) OnHookSet();
  } else if (OnHookSettingFailed) {
    OnHookSettingFailed();
  }
}

std::u16string KBDLayout::ProcessVKeyDown(int KeyCode, bool& Block) {
  if (k_Layout != Phonetic) return NativeTyping_->ProcessVKeyDown(KeyCode, Block);
  CharacterBased_->ProcessVKeyDown(KeyCode, Block);
  // The phonetic engine hands back no text here, so the hook types nothing for it.
  return {};
}

void KBDLayout::ProcessVKeyUP(int KeyCode, bool& Block) {
  if (k_Layout != Phonetic)
    NativeTyping_->ProcessVKeyUP(KeyCode, Block);
  else
    CharacterBased_->ProcessVKeyUP(KeyCode, Block);
}

void KBDLayout::SetKeyboardMode(enumMode Value) {
  k_Mode = Value;
  if (OnKeyboardModeChanged) OnKeyboardModeChanged(Value);
}

void KBDLayout::ToggleMode() {
  if (k_Mode == enumMode::ASCII) {
    SetKeyboardMode(enumMode::UNICODE);
    return;
  }
  SetKeyboardMode(enumMode::ASCII);
  // Leaving Bangla while the phonetic preview shows also drops the pending dead key, hides the
  // window and empties its text.
  if (AutoCompEx != nullptr && AutoCompEx->PreviewWVisible && Settings().phoneticwindow == u"true") {
    ResetDeadKey();
    AutoCompEx->ChangeVisibility();
    if (!AutoCompEx->DataInput.Text().empty()) AutoCompEx->DataInput.SetText(u"");
  }
}

void KBDLayout::SetCurrentKeyboardLayout(std::u16string Value) {
  RemoveKeyboardHook();
  // A failed fixed layout is reported, then the built-in layout is loaded in its place.
  if (Value != Phonetic && !LoadFixedLayout(Value)) {
    platform::Os().MessageBoxW(TopBar != nullptr ? TopBar->Handle() : 0,
                               u"Could not load " + Value + u"\n\nLayout switched back to Quilo.", u"Quilo",
                               MB_ICONERROR | MB_OK);
    Value = BuiltIn;
    LoadFixedLayout(Value);
  }
  k_Layout = Value;
  if (TopBar != nullptr) TopBar->LayoutListIco.Caption = Value;
  if (OnKeyboardLayoutChanged) OnKeyboardLayoutChanged(k_Layout);
  // The hook goes back after every change, also after a failed load.
  ReportHook(InstallKeyboardHook() > 0);
}

bool KBDLayout::AutoCorrectEnabled() const { return CharacterBased_->AutoCorrectEnabled(); }
void KBDLayout::SetAutoCorrectEnabled(bool enabled) { CharacterBased_->SetAutoCorrectEnabled(enabled); }

void KBDLayout::ResetDeadKey() { CharacterBased_->ResetDeadKey(); }
void KBDLayout::SelectCandidate(const std::u16string& Item) { CharacterBased_->SelectCandidate(Item); }

}  // namespace quilo
