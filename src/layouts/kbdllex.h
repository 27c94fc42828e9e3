#pragma once
// The fixed-layout key processor: turns key presses into Bangla text while a fixed layout is
// current. It types its own output into the focused window and tells the hook whether to
// swallow the key; it also keeps the candidate window's text in step with what it typed.
#include <string>

#include "input/TypingContext.h"
#include "layouts/LayoutCompletion.h"

namespace quilo {

class KeyBoardLL {
 public:
  explicit KeyBoardLL(TTypingContext& Context);

  // Returns text for the hook to type (always empty: the processor types its own output);
  // Block true swallows the key.
  std::u16string ProcessVKeyDown(int KeyCode, bool& Block);
  void ProcessVKeyUP(int KeyCode, bool& Block);

  std::u16string MyProcessVKeyDown(int KeyCode, bool& Block, bool var_IfShift, bool var_ShiftPressedEx,
                                   bool var_AltGr);
  void MyProcessVKeyUP(int KeyCode, bool& Block, bool var_IfShift, bool var_ShiftPressedEx, bool var_AltGr);

  // Hides the candidate window and empties its text.
  void ResetDeadKey();
  // The text before the caret is no longer what the processor typed: nothing held back is typed
  // later, no combination takes back earlier text, and the completion starts afresh.
  void ForgetWord();
  // The user clicked the completion at Index.
  void PickCandidate(int Index) { Completion.Pick(Index); }

  // Set whenever the hook is installed: the next output starts a new word.
  bool NewWordPending = false;

 private:
  enum class Column { Normal, Shift, AltGr, ShiftAltGr };

  // Output of the current key; during the combination step, the text under test.
  std::u16string Str;
  // Output of the last pending key, held back until after the next character.
  std::u16string pendingStroke;
  // The pending stroke that a second pending key displaced.
  std::u16string LastpendingStroke;
  // Counted down per typed key from PendingJustHeld after a pending key, or from digit + 4 after
  // a CharEx key.
  int PendingTime = 0;
  bool IsPending = false;
  // What was typed, plus markers, newest last; the combinations look at its tail.
  std::u16string Que;
  // A Left key moved the caret one position left in this key press.
  bool Flagleft = false;
  // Output of the last Left key.
  std::u16string ReffPatch;
  // A CharEx key of the Normal column took the held-back stroke back.
  bool x2 = false;
  // Candidate text left and right of the caret while a Left key is typed.
  std::u16string StrL;
  std::u16string StrR;

  // The key has a name that is not on the number pad.
  void TypeNamedKey(const std::u16string& KN, bool& Block);
  // Types through the layout options; false when the key added nothing to Que.
  bool TypeWithOptions(const std::u16string& KN, Column column, bool& Block);
  void ApplyCombinations();
  // Enter, Tab and Space: the word's pending state ends with it.
  void EndWord();
  // A key reached the application without the layout tables: nothing typed before it may be
  // taken back by a combination, and nothing held back belongs after it.
  void BreakHistory();
  bool LastQueIsWordStart() const;
  bool LastQueIsSpace() const;

  TTypingContext& Context;
  TInjector& Out() { return Context.Injector(); }
  TLayoutCompletion Completion;
};

}  // namespace quilo
