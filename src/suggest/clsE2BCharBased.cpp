/*
 * Turns English keystrokes into Bangla as the user types. Each key extends or shortens
 * EnglishBuffer. Convert then transliterates the buffer with and without autocorrect, adds
 * dictionary candidates in the dictionary modes, and one candidate is retyped on screen over the
 * previous one through the context's injector. TypedText holds what is on screen, CandidateText
 * the selected candidate, and PhoneticCache the search results per core length; ResetDeadKey
 * clears them all when the word ends. ProcessVKeyDown decides whether a key is swallowed, and
 * BlockLast carries that decision to ProcessVKeyUP. Learned choices live in UserPostCorrections
 * and are consulted first when the selection is chosen.
 */
#include "suggest/clsE2BCharBased.h"

#include <algorithm>

#include "input/VKeys.h"
#include "platform/UsKeys.h"
#include "platform/Win32Types.h"
#include "storage/FILE_IO.h"
#include "storage/reg_rw.h"
#include "suggest/PostcorrectionEx.h"
#include "suggest/WordDatabase.h"
#include "text/Trim.h"
#include "ui/HWND_Params.h"

namespace quilo {
namespace {

// Words longer than this get no dictionary candidates (the cache holds one entry per length).
constexpr size_t MaxDictionaryWord = PhoneticCacheSize;

// Covers ASCII punctuation except '$', '^' and ':'; SplitAffixes accepts ':' only at the end of a
// word.
bool IsAffixCharacter(char16_t c) {
  return (c >= u'!' && c <= u'#') || (c >= u'%' && c <= u'/') || (c >= u';' && c <= u'@') ||
         (c >= u'[' && c <= u']') || c == u'_' || c == u'`' || (c >= u'{' && c <= u'~');
}

bool IsTrue(const std::u16string& setting) { return setting == u"true"; }

bool KeyValueDialogVisible() { return FormShowing(u"EVal"); }

const std::u16string* SuffixTableLookup(const std::u16string& English) {
  const auto it = SuffixTable.find(English);
  return it == SuffixTable.end() ? nullptr : &it->second;
}

}  // namespace

TAffixes SplitAffixes(const std::u16string& Text) {
  size_t prefixEnd = 0;
  while (prefixEnd < Text.size() && IsAffixCharacter(Text[prefixEnd])) ++prefixEnd;
  size_t suffixStart = Text.size();
  // Stops at prefixEnd, so a text made only of affix characters goes wholly to the prefix, leaving
  // Core and suffix empty. Example: "(ami):" splits into "(", "ami" and "):".
  while (suffixStart > prefixEnd &&
         (IsAffixCharacter(Text[suffixStart - 1]) || Text[suffixStart - 1] == u':'))
    --suffixStart;
  return {Text.substr(0, prefixEnd), Text.substr(prefixEnd, suffixStart - prefixEnd),
          Text.substr(suffixStart)};
}

// DetermineZWNJ_ZWJ starts as ZWJ (U+200D), the joiner that ApplyRaJoiner puts in place of the
// ZWNJ.
TE2BCharBased::TE2BCharBased(TTypingContext& Context) : Context(Context), DetermineZWNJ_ZWJ(u"\u200D") {}

void TE2BCharBased::LoadLearnedWords() {
  // Cleared first, so reloading replaces the learned words instead of merging with them.
  UserPostCorrections().clear();
  LoadUserPostCorrections(GetDataFolder());
}

void TE2BCharBased::SaveLearnedWords() {
  if (Settings().savechoosenword == u"true") SaveUserPostCorrections(GetDataFolder());
}

bool TE2BCharBased::AutoCorrectEnabled() const { return Transliterator.AutoCorrectEnabled(); }

void TE2BCharBased::SetAutoCorrectEnabled(bool Value) {
  Transliterator.SetAutoCorrectEnabled(Value);
  // FAutoCorrect is kept separately because Convert switches the transliterator's flag on and off
  // and restores it from this field.
  FAutoCorrect = Value;
}

std::u16string TE2BCharBased::ProcessVKeyDown(int KeyCode, bool& Block) {
  const bool shiftKey = KeyCode == VK_SHIFT || KeyCode == VK_LSHIFT || KeyCode == VK_RSHIFT;
  // Modifier keys, chords and ASCII mode pass through, and BlockLast is cleared so the matching
  // key-up passes too.
  if (shiftKey || IsCtrlDown() || IsAltDown() || IsWinKeyDown() || Context.GetEncoding() == enumMode::ASCII) {
    Block = false;
    BlockLast = false;
    return {};
  }
  // Space and Return end the word and pass through; the text already typed stays on screen.
  if (KeyCode == VK_SPACE || KeyCode == VK_RETURN) {
    ResetDeadKey();
    Block = false;
    return {};
  }
  if (KeyCode == VK_TAB) {
    if (!IsTrue(Settings().tabnavigation)) {
      ResetDeadKey();
      Block = false;
      return {};
    }
    if (IsTrue(Settings().phoneticwindow)) {
      // Tab moves to the next candidate, and records it as learned, only when an open word has
      // alternatives.
      if (Candidates.Items.size() > 1 && !EnglishBuffer.empty()) {
        Block = true;
        Choose(Candidates.SelectNextItem());
        Learn();
      } else {
        ResetDeadKey();
        Block = false;
      }
      return {};
    }
    // Without the window there is nothing to move through: the key is left as it came, and the
    // word ends because the Tab moves the caret (left open, the next key's Backspaces would erase
    // the Tab instead of the word).
    ResetDeadKey();
  } else {
    // BlockLast remembers whether the key-down was swallowed, for ProcessVKeyUP.
    Block = TranslateKey(KeyCode);
    BlockLast = Block;
  }
  Window().Present();
  // The result is always empty; output reaches the screen through the injector.
  return {};
}

void TE2BCharBased::ProcessVKeyUP(int KeyCode, bool& Block) {
  // VK_LSHIFT to VK_RMENU spans the left and right Shift, Ctrl and Alt keys.
  const bool modifier = KeyCode == VK_SHIFT || KeyCode == VK_CONTROL || KeyCode == VK_MENU ||
                        (KeyCode >= VK_LSHIFT && KeyCode <= VK_RMENU);
  if (modifier || IsWinKeyDown() || Context.GetEncoding() == enumMode::ASCII) {
    Block = false;
    BlockLast = false;
  } else if (BlockLast) {
    // A key whose key-down was swallowed has its key-up swallowed as well.
    Block = true;
  }
}

bool TE2BCharBased::TranslateKey(int KeyCode) {
  const bool shift = IsShiftDown();
  if (KeyCode >= 'A' && KeyCode <= 'Z') {
    const char16_t upper = static_cast<char16_t>(KeyCode);
    // Virtual-key codes of letters are upper case; adding 32 gives the ASCII lower case.
    return AddCharacter(IsShiftedCase() ? upper : static_cast<char16_t>(upper + 32));
  }
  if (KeyCode >= VK_NUMPAD0 && KeyCode <= VK_NUMPAD9)
    return AddCharacter(static_cast<char16_t>(u'0' + KeyCode - VK_NUMPAD0));
  switch (KeyCode) {
    case VK_MULTIPLY: return AddCharacter(u'*');
    case VK_ADD: return AddCharacter(u'+');
    case VK_SUBTRACT: return AddCharacter(u'-');
    case VK_DIVIDE: return AddCharacter(u'/');
    case VK_DECIMAL:
      // The flag is set before AddCharacter, so the conversion that call triggers already sees it.
      Transliterator.LiteralPeriodPending = true;
      return AddCharacter(u'.');
    case VK_OEM_5:
      if (!shift) return AddCharacter(u'\\');
      // With the dot setting on, Shift on this key types a period instead of '|'.
      if (IsTrue(Settings().dot)) {
        Transliterator.LiteralPeriodPending = true;
        return AddCharacter(u'.');
      }
      return AddCharacter(u'|');
    case VK_BACK: return Backspace();
    case VK_ESCAPE:
      // Escape is swallowed only for an open word whose preview is visible, and it then discards
      // the word.
      if (Window().PreviewWVisible() && !EnglishBuffer.empty()) {
        ResetDeadKey();
        return true;
      }
      return false;
    case VK_UP: return MoveSelection(false);
    case VK_DOWN: return MoveSelection(true);
    case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME: case VK_LEFT: case VK_RIGHT: case VK_DELETE:
      // Caret movement ends the word, as in MoveSelection, and the key passes through.
      ResetDeadKey();
      return false;
    case VK_INSERT: return true;
    default: break;
  }
  // Digits and punctuation; Space never arrives here, it ends the word.
  if (const auto character = platform::UsKeyCharacter(KeyCode, shift)) return AddCharacter(*character);
  return false;
}

bool TE2BCharBased::AddCharacter(char16_t c) {
  EnglishBuffer += c;
  Convert();
  ShowWordInWindow();
  return true;
}

bool TE2BCharBased::Backspace() {
  bool swallow = false;
  // The key is swallowed: the shorter buffer is converted, and its candidate is retyped over the
  // old one.
  if (EnglishBuffer.size() >= 2) {
    EnglishBuffer.pop_back();
    Convert();
    swallow = true;
  } else {
    // The key itself erases the last character once the rest is gone.
    if (CandidateText.size() >= 2) Context.Injector().SendBackspaces(static_cast<int>(CandidateText.size()) - 1);
    ResetDeadKey();
  }
  ShowWordInWindow();
  return swallow;
}

bool TE2BCharBased::MoveSelection(bool Next) {
  // Arrows move through the candidates only under the same conditions as Tab; otherwise they pass
  // through.
  if (IsTrue(Settings().phoneticwindow) && Candidates.Items.size() > 1 && !EnglishBuffer.empty()) {
    Choose(Next ? Candidates.SelectNextItem() : Candidates.SelectPrevItem());
    Learn();
    return true;
  }
  // The caret moves: the next key's Backspaces must not reach text at its new place.
  ResetDeadKey();
  return false;
}

void TE2BCharBased::ShowWordInWindow() {
  if (!IsTrue(Settings().phoneticwindow)) {
    Window().ChangeVisibility();
  } else if (!KeyValueDialogVisible()) {
    // While the key-value dialog is shown, the window is left alone.
    if (EnglishBuffer.empty())
      Window().ChangeVisibility();
    else
      Window().DataUpdate(EnglishBuffer);
  }
}

void TE2BCharBased::Convert() {
  auto& items = Candidates.Items;
  Candidates.Clear();

  // Options are reset on every conversion, before either pass.
  Transliterator.Options = TransliterationOptions();
  Transliterator.SetAutoCorrectEnabled(true);
  // R1 is the conversion with autocorrect and R2 the one without; the stored setting is restored
  // afterwards.
  const std::u16string R1 = Transliterator.Convert(EnglishBuffer);
  Transliterator.SetAutoCorrectEnabled(false);
  const std::u16string R2 = Transliterator.Convert(EnglishBuffer);
  Transliterator.SetAutoCorrectEnabled(FAutoCorrect);

  // Item order: R1, then the English text when showlet is on, then R2 only when it differs from
  // R1.
  items.push_back(R1);
  if (IsTrue(Settings().showlet)) items.push_back(EnglishBuffer);
  if (R2 != R1) items.push_back(R2);

  if (Settings().pmode == u"normal" || Settings().phoneticwindow == u"false") {
    SelectConversion(R1, R2);
  } else {
    const TAffixes word = SplitAffixes(EnglishBuffer);
    // An empty core (the word is all punctuation), or one longer than the cache, has no cache
    // entry, so only the conversions are offered.
    if (word.Core.empty() || word.Core.size() > MaxDictionaryWord) {
      SelectConversion(R1, R2);
    } else {
      BuildDictionaryCandidates(word, R2);
      // First is read after ranking and affix wrapping, so in dictionary mode the candidate
      // nearest to R2 is selected.
      const std::u16string first = WStringList.empty() ? std::u16string() : WStringList.front();
      // Candidates equal to either conversion are skipped, since those are already in the list.
      for (const auto& candidate : WStringList)
        if (candidate != R1 && candidate != R2) items.push_back(candidate);
      // Decided before anything is typed, so the word goes on screen once.
      if (const std::u16string* chosen = ChooseSelection(word, R1, R2, first))
        Select(*chosen);
      else
        SelectFirst();
    }
  }
  AddMeaning();
  Window().SetList(Candidates.Items, Candidates.ItemIndex);
  if (EnglishBuffer.empty()) Window().ChangeVisibility();
  // Selecting sets CandidateChosen; clearing it here keeps an automatic selection from being
  // stored by Learn.
  CandidateChosen = false;
}

void TE2BCharBased::BuildDictionaryCandidates(const TAffixes& Word, const std::u16string& R2) {
  // Convert guarantees a core of 1 to MaxDictionaryWord units, so the index is in range. An entry
  // is reused only when it holds this very core.
  TPhoneticCache& cached = PhoneticCache[Word.Core.size() - 1];
  if (cached.EStr == Word.Core) {
    WStringList = cached.Results;
  } else {
    SearchWordLists(WordLists, WordIndex, Word.Core, RegExBuilder.Convert(Word.Core), WStringList);
    ApplyRaJoiner(WStringList, DetermineZWNJ_ZWJ);
    cached.EStr = Word.Core;
    // The cache stores the list after the ra joiner but before suffix forms and ranking, and
    // AddSuffixForms later reads it back as stems.
    cached.Results = WStringList;
  }
  // A copy of the found words, taken before forms are added.
  const TWordList found = WStringList;
  AddSuffixForms(Word.Core, PhoneticCache, SuffixTableLookup, WStringList);
  SortByDistance(R2, WStringList, found);
  const std::u16string abbreviation = Abbreviation.CheckConvert(Word.Core);
  // The abbreviation is appended after ranking, so it always comes last.
  if (!abbreviation.empty()) WStringList.push_back(abbreviation);

  Transliterator.SetAutoCorrectEnabled(false);
  // Affixes are converted without autocorrect, then the stored setting is restored.
  const std::u16string prefix = Transliterator.Convert(Word.Prefix);
  const std::u16string suffix = Transliterator.Convert(Word.Suffix);
  Transliterator.SetAutoCorrectEnabled(FAutoCorrect);
  if (prefix.empty() && suffix.empty()) return;
  // Example: for "(ami)" every candidate becomes the converted "(" + candidate + the converted
  // ")".
  for (auto& candidate : WStringList) candidate = prefix + candidate + suffix;
}

const std::u16string* TE2BCharBased::ChooseSelection(const TAffixes& Word, const std::u16string& R1,
                                                    const std::u16string& R2, const std::u16string& First) {
  // Priority: a learned correction when postcorrection is on; then the conversions for a single
  // letter or no dictionary hits; then R1 when autocorrect changed the word; then the pmode
  // choice. nullptr makes the caller select the first item. The pointers refer to the caller's
  // strings or to the map entry, so they must be used before those change.
  const auto learned = UserPostCorrections().find(Word.Core);
  if (learned != UserPostCorrections().end() && IsTrue(Settings().postcorrection)) return &learned->second;
  if (WStringList.empty() || Word.Core.size() == 1) return ConversionChoice(R1, R2);
  if (R1 != R2 && FAutoCorrect) return &R1;
  if (Settings().pmode == u"dictionary") return &First;
  if (Settings().pmode == u"character") return &R2;
  return nullptr;
}

void TE2BCharBased::AddMeaning() {
  const auto meaning = MeaningList().find(EnglishBuffer);
  if (meaning == MeaningList().end()) return;
  auto& list = Candidates;
  // With two or more letters the meaning goes after the first item (at 0 if the list is empty); a
  // single letter puts it last. Example: [R1, R2] with ItemIndex 1 becomes [R1, meaning, R2] with
  // ItemIndex 2.
  const size_t at = EnglishBuffer.size() >= 2 ? std::min<size_t>(1, list.Items.size()) : list.Items.size();
  list.Items.insert(list.Items.begin() + static_cast<std::ptrdiff_t>(at), meaning->second);
  // The selection stays on the item it was on.
  if (list.ItemIndex >= static_cast<int>(at)) ++list.ItemIndex;
}

void TE2BCharBased::Learn() {
  const std::u16string core = SplitAffixes(EnglishBuffer).Core;
  // Only a candidate picked through Choose since the last Convert is stored, keyed by the core
  // without affixes; blank cores are ignored.
  if (CandidateChosen && !Trim(core).empty()) UserPostCorrections()[core] = CandidateText;
}

// The item is looked up by the text after StripPunctuation; a null result from SelectItem leaves
// the screen as it is.
void TE2BCharBased::Select(const std::u16string& Text) { Apply(Candidates.SelectItem(StripPunctuation(Text))); }

void TE2BCharBased::SelectFirst() { Apply(Candidates.SelectFirstItem()); }

void TE2BCharBased::Apply(const std::u16string* Item) {
  if (Item != nullptr) SelectCandidate(*Item);
}

void TE2BCharBased::Choose(const std::u16string* Item) {
  Apply(Item);
  // The window list is refreshed because the selected index has changed.
  Window().SetList(Candidates.Items, Candidates.ItemIndex);
}

const std::u16string* TE2BCharBased::ConversionChoice(const std::u16string& R1, const std::u16string& R2) const {
  // Equal conversions leave the choice to SelectFirst, which takes R1 as the first item.
  if (R1 == R2) return nullptr;
  return FAutoCorrect ? &R1 : &R2;
}

void TE2BCharBased::SelectConversion(const std::u16string& R1, const std::u16string& R2) {
  if (const std::u16string* chosen = ConversionChoice(R1, R2))
    Select(*chosen);
  else
    SelectFirst();
}

void TE2BCharBased::SelectCandidate(const std::u16string& Item) {
  CandidateText = Item;
  // Retype replaces the text last put on screen with the new candidate, and TypedText then follows
  // what is on screen.
  Context.Injector().Retype(TypedText, CandidateText);
  TypedText = CandidateText;
  CandidateChosen = true;
}

void TE2BCharBased::PickCandidate(int Index) {
  // Out-of-range indices are ignored; unlike Tab and the arrows, this path does not call Learn.
  if (Index < 0 || Index >= static_cast<int>(Candidates.Items.size())) return;
  Candidates.ItemIndex = Index;
  Choose(&Candidates.Items[static_cast<std::size_t>(Index)]);
}

void TE2BCharBased::ResetDeadKey() {
  TypedText.clear();
  EnglishBuffer.clear();
  CandidateText.clear();
  BlockLast = false;
  // The phonetic cache is emptied too, so the next word neither reuses this word's results nor
  // takes its stems for suffix forms.
  for (auto& entry : PhoneticCache) {
    entry.EStr.clear();
    entry.Results.clear();
  }
  if (IsTrue(Settings().phoneticwindow) && !KeyValueDialogVisible()) Window().ChangeVisibility();
}

}  // namespace quilo
