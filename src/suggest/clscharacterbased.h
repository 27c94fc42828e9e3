#pragma once
// The phonetic typing wrapper the dispatcher owns; it forwards everything to the phonetic engine.
#include <memory>
#include <string>

namespace quilo {

class TE2BCharBased;

class TCharacterBased {
 public:
  TCharacterBased();
  ~TCharacterBased();
  TCharacterBased(const TCharacterBased&) = delete;
  TCharacterBased& operator=(const TCharacterBased&) = delete;

  // Returns text for the hook to type (always empty: the engine types its own output);
  // Block true swallows the key.
  std::u16string ProcessVKeyDown(int KeyCode, bool& Block);
  void ProcessVKeyUP(int KeyCode, bool& Block);
  // Ends the pending word.
  void ResetDeadKey();
  void SelectCandidate(const std::u16string& Item);

  bool AutoCorrectEnabled() const;
  void SetAutoCorrectEnabled(bool enabled);

 private:
  std::unique_ptr<TE2BCharBased> Engine;
};

}  // namespace quilo
