#pragma once
// The layout dispatcher: owns both typing engines, knows the current layout and whether
// Bangla typing is on, routes every key event to the engine of the current layout, and is the
// engines' typing context.
#include <functional>
#include <memory>
#include <string>

#include "input/Keyboard.h"
#include "input/TypingContext.h"

namespace quilo {

class KeyBoardLL;
class TCharacterBased;
class TTopBar;

using TKeyboardModeChanged = std::function<void(enumMode CurrentMode)>;
using TWordTrackingLost = std::function<void()>;
using TKeyboardLayoutChanged = std::function<void(const std::u16string& CurrentKeyboardLayout)>;
using THookSet = std::function<void()>;
using THookSettingFailed = std::function<void()>;

class KBDLayout : public TTypingContext {
 public:
  // Installs the keyboard hook and creates both engines; starts in ASCII with "Quilo".
  explicit KBDLayout(TTopBar& Bar);
  // Removes the hook and frees the engines.
  ~KBDLayout() override;
  KBDLayout(const KBDLayout&) = delete;
  KBDLayout& operator=(const KBDLayout&) = delete;

  std::u16string ProcessVKeyDown(int KeyCode, bool& Block);
  void ProcessVKeyUP(int KeyCode, bool& Block);

  enumMode KeyboardMode() const { return k_Mode; }
  // Raises OnKeyboardModeChanged also when the mode stays the same.
  void SetKeyboardMode(enumMode Value);
  void BanglaMode() { SetKeyboardMode(enumMode::UNICODE); }
  void SysMode() { SetKeyboardMode(enumMode::ASCII); }
  void ToggleMode();

  const std::u16string& CurrentKeyboardLayout() const { return k_Layout; }
  void SetCurrentKeyboardLayout(std::u16string Value);

  bool AutoCorrectEnabled() const;
  void SetAutoCorrectEnabled(bool enabled);

  // Removes the hook and installs it again; the fixed layouts start a new word.
  void ReinstallHook();
  // Ends the word of both engines and hides the candidate window: the text before the caret is
  // no longer what they typed (another window, layout or mode, a click, keys the hook missed).
  void EndWords();

  KeyBoardLL& NativeTyping() { return *NativeTyping_; }

  // The candidate window once it exists; a click on one of its candidates goes to the engine of
  // the current layout.
  void SetCandidateView(TCandidateView* View);

  // The typing context of both engines.
  enumMode GetEncoding() const override;
  const std::u16string& GetMyCurrentLayout() const override;
  TInjector& Injector() override { return Injector_; }
  TCandidateView& Candidates() override;

  TKeyboardModeChanged OnKeyboardModeChanged;
  TWordTrackingLost OnWordTrackingLost;
  TKeyboardLayoutChanged OnKeyboardLayoutChanged;
  THookSet OnHookSet;
  THookSettingFailed OnHookSettingFailed;

 private:
  void InstallHook();
  void ReportHook(bool installed);
  void PickCandidate(int Index);

  TTopBar& Bar;
  TKeyboardInjector Injector_;
  TCandidateView* View = nullptr;
  std::unique_ptr<KeyBoardLL> NativeTyping_;
  std::unique_ptr<TCharacterBased> CharacterBased_;
  std::u16string k_Layout;
  enumMode k_Mode = enumMode::ASCII;
};

}  // namespace quilo
