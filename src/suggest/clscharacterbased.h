#pragma once
// The phonetic typing wrapper the dispatcher owns; it forwards everything to the phonetic engine.
#include <memory>
#include <string>

#include "input/TypingContext.h"

namespace quilo {

class TE2BCharBased;

class TCharacterBased {
 public:
  explicit TCharacterBased(TTypingContext& Context);
  ~TCharacterBased();
  TCharacterBased(const TCharacterBased&) = delete;
  TCharacterBased& operator=(const TCharacterBased&) = delete;

  // Returns text for the hook to type (always empty: the engine types its own output);
  // Block true swallows the key.
  std::u16string ProcessVKeyDown(int KeyCode, bool& Block);
  void ProcessVKeyUP(int KeyCode, bool& Block);
  // Ends the pending word.
  void ResetDeadKey();
  void PickCandidate(int Index);
  void LoadLearnedWords();
  void SaveLearnedWords();

  bool AutoCorrectEnabled() const;
  void SetAutoCorrectEnabled(bool enabled);

 private:
  std::unique_ptr<TE2BCharBased> Engine;
};

}  // namespace quilo
