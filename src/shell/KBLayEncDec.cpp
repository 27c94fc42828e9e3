/*
 * Routes key events to one of two typing engines: CharacterBased_ for the phonetic layout and
 * NativeTyping_ for every other layout, chosen by comparing k_Layout with the phonetic name. It
 * installs the low-level hook at construction and again around each layout change, reporting each
 * attempt through OnHookSet or OnHookSettingFailed. Mode and layout changes end open words through
 * EndWords. Until SetCandidateView supplies a view, Candidates returns a shared view that ignores
 * every call.
 */
#include "shell/KBLayEncDec.h"

#include "input/LowLevelKeyboardHook.h"
#include "layouts/kbdllex.h"
#include "platform/Os.h"
#include "shell/GUIBar.h"
#include "shell/Loaders.h"
#include "storage/reg_rw.h"
#include "suggest/clscharacterbased.h"

namespace quilo {

namespace {

// Only this exact name sends keys to CharacterBased_; every other name, BuiltIn included, goes to
// NativeTyping_.
constexpr std::u16string_view Phonetic = u"Quilo Phonetic";
constexpr std::u16string_view BuiltIn = u"Quilo";

// Until the candidate window exists, the engines show their candidates nowhere.
class TNoCandidateView : public TCandidateView {
 public:
  const std::u16string& Text() const override { return text_; }
  void SetText(const std::u16string&) override {}
  void SetList(const std::vector<std::u16string>&, int) override {}
  void Present() override {}
  void DataUpdate(const std::u16string&) override {}
  void Reveal(bool) override {}
  void ChangeVisibility() override {}
  bool PreviewWVisible() const override { return false; }

 private:
  std::u16string text_;
};

// Shared by every dispatcher; its text stays empty, so EndWords never calls SetText on it.
TNoCandidateView NoCandidateView;

}  // namespace

KBDLayout::KBDLayout(TTopBar& Bar) : Bar(Bar) {
  // The install counts as a success only when the result is above zero.
  const bool installed = InstallKeyboardHook() > 0;
  ReportHook(installed);
  // The engines take *this as their typing context; learned words load here and are saved in the
  // destructor.
  CharacterBased_ = std::make_unique<TCharacterBased>(*this);
  CharacterBased_->LoadLearnedWords();
  NativeTyping_ = std::make_unique<KeyBoardLL>(*this);
  NativeTyping_->NewWordPending = true;
  // The callbacks are still empty during construction, so this only sets k_Mode.
  SetKeyboardMode(enumMode::ASCII);
  k_Layout = BuiltIn;
}

KBDLayout::~KBDLayout() {
  // The hook is removed first, and learned words are saved while CharacterBased_ still exists.
  RemoveKeyboardHook();
  NativeTyping_.reset();
  CharacterBased_->SaveLearnedWords();
  CharacterBased_.reset();
}

void KBDLayout::InstallHook() {
  const bool installed = InstallKeyboardHook() > 0;
  NativeTyping_->NewWordPending = true;
  ReportHook(installed);
}

void KBDLayout::ReinstallHook() {
  RemoveKeyboardHook();
  InstallHook();
}

void KBDLayout::ReportHook(bool installed) {
  if (installed) {
    if (OnHookSet) OnHookSet();
  } else if (OnHookSettingFailed) {
    OnHookSettingFailed();
  }
}

std::u16string KBDLayout::ProcessVKeyDown(int KeyCode, bool& Block) {
  // Only the fixed-layout engine returns text; for the phonetic layout the result is always empty.
  if (k_Layout != Phonetic) return NativeTyping_->ProcessVKeyDown(KeyCode, Block);
  CharacterBased_->ProcessVKeyDown(KeyCode, Block);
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
    EndWords();
    return;
  }
  SetKeyboardMode(enumMode::ASCII);
  // Whatever the candidate window shows: a word left open would be continued, with Backspaces,
  // when Bangla typing comes back.
  EndWords();
}

void KBDLayout::SetCurrentKeyboardLayout(std::u16string Value) {
  // The hook stays off while tables load; InstallHook at the end puts it back whatever the
  // outcome.
  EndWords();
  RemoveKeyboardHook();
  // The phonetic layout needs no tables. If a fixed layout "X" fails to load, the user sees an
  // error, "Quilo" is loaded and k_Layout becomes "Quilo".
  if (Value != Phonetic && !LoadFixedLayout(Value)) {
    platform::Os().MessageBoxW(Bar.Handle(), u"Could not load " + Value + u"\n\nLayout switched back to Quilo.",
                               u"Quilo", MB_ICONERROR | MB_OK);
    Value = BuiltIn;
    LoadFixedLayout(Value);
  }
  k_Layout = Value;
  if (OnKeyboardLayoutChanged) OnKeyboardLayoutChanged(k_Layout);
  InstallHook();
}

bool KBDLayout::AutoCorrectEnabled() const { return CharacterBased_->AutoCorrectEnabled(); }
void KBDLayout::SetAutoCorrectEnabled(bool enabled) { CharacterBased_->SetAutoCorrectEnabled(enabled); }

void KBDLayout::EndWords() {
  CharacterBased_->ResetDeadKey();
  NativeTyping_->ForgetWord();
  Candidates().ChangeVisibility();
  if (!Candidates().Text().empty()) Candidates().SetText(u"");
}

void KBDLayout::SetCandidateView(TCandidateView* NewView) {
  // The old view's OnPick is cleared so it no longer calls this dispatcher; passing null makes
  // Candidates fall back to the shared empty view.
  if (View != nullptr) View->OnPick = nullptr;
  View = NewView;
  if (View != nullptr) View->OnPick = [this](int Index) { PickCandidate(Index); };
}

void KBDLayout::PickCandidate(int Index) {
  if (k_Layout == Phonetic)
    CharacterBased_->PickCandidate(Index);
  else
    NativeTyping_->PickCandidate(Index);
}

// The encoding and layout name come from the bar, not from k_Mode or k_Layout.
enumMode KBDLayout::GetEncoding() const { return Bar.GetEncoding(); }
const std::u16string& KBDLayout::GetMyCurrentLayout() const { return Bar.GetMyCurrentLayout(); }
TCandidateView& KBDLayout::Candidates() { return View != nullptr ? *View : NoCandidateView; }

}  // namespace quilo
