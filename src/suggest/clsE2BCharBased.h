#pragma once
// The phonetic word engine behind "Quilo Phonetic": keeps the English spelling of the word being
// typed, converts it after every key, fills and selects the candidate list, and keeps on screen
// the selected candidate by erasing only what differs from what was typed before.
#include <string>

#include "input/CandidateList.h"
#include "input/TypingContext.h"
#include "phonetic/clsAbbreviation.h"
#include "phonetic/clsEnglishToBangla.h"
#include "phonetic/clsPhoneticRegExBuilder.h"
#include "suggest/WordSearch.h"

namespace quilo {

// A word split into its leading and trailing signs and the letters between.
struct TAffixes {
  std::u16string Prefix;
  std::u16string Core;
  std::u16string Suffix;
};
TAffixes SplitAffixes(const std::u16string& Text);

class TE2BCharBased {
 public:
  explicit TE2BCharBased(TTypingContext& Context);
  TE2BCharBased(const TE2BCharBased&) = delete;
  TE2BCharBased& operator=(const TE2BCharBased&) = delete;

  // Always returns the empty text: the engine types its own output.
  std::u16string ProcessVKeyDown(int KeyCode, bool& Block);
  void ProcessVKeyUP(int KeyCode, bool& Block);
  // Ends the current word; what was typed stays on screen.
  void ResetDeadKey();
  // Puts Item on screen in place of the current word's text.
  void SelectCandidate(const std::u16string& Item);
  // The user clicked the candidate at Index.
  void PickCandidate(int Index);

  // The user's learned words: read when the program starts, written at its end when the user
  // keeps them ("savechoosenword").
  void LoadLearnedWords();
  void SaveLearnedWords();

  bool AutoCorrectEnabled() const;
  void SetAutoCorrectEnabled(bool Value);

 private:
  // The verdict for a key that is not Space, Enter or Tab: true swallows it.
  bool TranslateKey(int KeyCode);
  bool AddCharacter(char16_t c);
  bool Backspace();
  // Up or Down: moves through the candidates when there is a choice.
  bool MoveSelection(bool Next);
  void ShowWordInWindow();
  void Convert();
  void BuildDictionaryCandidates(const TAffixes& Word, const std::u16string& R2);
  // The text to select among the candidates; null for the first item.
  const std::u16string* ChooseSelection(const TAffixes& Word, const std::u16string& R1, const std::u16string& R2,
                                        const std::u16string& First);
  void AddMeaning();
  void Learn();
  void Select(const std::u16string& Text);
  void SelectFirst();
  // The conversion the auto-correct switch asks for: R1 when it is on, R2 when it is off; null
  // when both are the same (the first item).
  const std::u16string* ConversionChoice(const std::u16string& R1, const std::u16string& R2) const;
  void SelectConversion(const std::u16string& R1, const std::u16string& R2);
  // Puts the selected item on screen (none for an empty list).
  void Apply(const std::u16string* Item);
  // The user moved the selection: Apply, and the window shows the new selection.
  void Choose(const std::u16string* Item);
  TCandidateView& Window() const { return Context.Candidates(); }

  TTypingContext& Context;
  TCandidateList Candidates;
  TEnglishToBangla Transliterator;
  TEnglishToRegEx RegExBuilder;
  TAbbreviation Abbreviation;
  bool BlockLast = false;
  TWordList WStringList;
  TWordIndex WordIndex;  // the dictionary in sorted order, for the search
  bool FAutoCorrect = true;
  std::u16string DetermineZWNJ_ZWJ;
  TPhoneticCacheArray PhoneticCache;

  std::u16string EnglishBuffer;   // the English letters, digits and signs of the word
  std::u16string CandidateText;   // the candidate last selected: what must stand on screen
  std::u16string TypedText;       // what is actually on screen for the word
  bool CandidateChosen = false;   // a candidate was selected since the last conversion
};

}  // namespace quilo
