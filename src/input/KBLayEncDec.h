#pragma once
// The layout dispatcher: owns both typing engines, knows the current layout and whether
// Bangla typing is on, routes every key event to the engine of the current layout.
#include <functional>
#include <memory>
#include <string>

namespace quilo {

class KeyBoardLL;
class TCharacterBased;

enum class enumMode { ASCII, UNICODE };

using TKeyboardModeChanged = std::function<void(enumMode CurrentMode)>;
using TWordTrackingLost = std::function<void()>;
using TKeyboardLayoutChanged = std::function<void(const std::u16string& CurrentKeyboardLayout)>;
using THookSet = std::function<void()>;
using THookSettingFailed = std::function<void()>;

class KBDLayout {
 public:
  // Installs the keyboard hook and creates both engines; starts in ASCII with "Quilo".
  KBDLayout();
  // Removes the hook and frees the engines.
  ~KBDLayout();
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

  void ResetDeadKey();
  void SelectCandidate(const std::u16string& Item);

  KeyBoardLL& NativeTyping() { return *NativeTyping_; }
  TCharacterBased& CharacterBased() { return *CharacterBased_; }

  TKeyboardModeChanged OnKeyboardModeChanged;
  TWordTrackingLost OnWordTrackingLost;
  TKeyboardLayoutChanged OnKeyboardLayoutChanged;
  THookSet OnHookSet;
  THookSettingFailed OnHookSettingFailed;

 private:
  void ReportHook(bool installed);

  std::unique_ptr<KeyBoardLL> NativeTyping_;
  std::unique_ptr<TCharacterBased> CharacterBased_;
  std::u16string k_Layout;
  enumMode k_Mode = enumMode::ASCII;
};

}  // namespace quilo
