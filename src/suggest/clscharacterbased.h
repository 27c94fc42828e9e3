#pragma once
// The phonetic typing wrapper the dispatcher owns; it forwards keys to the phonetic engine.
#include <string>

namespace quilo {

class TCharacterBased {
 public:
  // Returns text for the hook to type (always empty: the engine types its own output);
  // Block true swallows the key.
  std::u16string ProcessVKeyDown(int KeyCode, bool& Block);
  void ProcessVKeyUP(int KeyCode, bool& Block);
  // Ends the pending word.
  void ResetDeadKey();
  void SelectCandidate(const std::u16string& Item);

  bool AutoCorrectEnabled() const { return autoCorrect_; }
  void SetAutoCorrectEnabled(bool enabled) { autoCorrect_ = enabled; }

 private:
  bool autoCorrect_ = false;
};

}  // namespace quilo
