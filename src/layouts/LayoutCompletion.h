#pragma once
// The word being typed with a fixed layout as the candidate window shows it, and the dictionary
// words that complete it: Up and Down (or a click) put a completion on screen in its place.
#include <string>

#include "input/CandidateList.h"
#include "input/TypingContext.h"

namespace quilo {

class TLayoutCompletion {
 public:
  explicit TLayoutCompletion(TTypingContext& Context);

  // With the completion window off, hides the candidate window; otherwise, for a Unicode
  // layout, shows it and appends `text` to the word.
  void Feed(const std::u16string& text);
  // Removes the last `n` characters of the word.
  void Trim(int n);
  const std::u16string& Text() const;
  // A new word completes it afresh.
  void SetText(const std::u16string& text);
  void Clear() { SetText(u""); }

  // Up (or Down) moves through a list of at least two completions of a typed word; false when
  // there is no such list.
  bool SelectByArrow(bool up);
  // The user clicked the completion at `index`.
  void Pick(int index);

 private:
  // Puts the chosen completion on screen in place of the one shown.
  void Choose(const std::u16string* item);

  TTypingContext& Context;
  TCandidateList Candidates;
  // The word on screen, and the completion last chosen.
  std::u16string CompletionShown;
  std::u16string CompletionChosen;
};

}  // namespace quilo
