/*
 * Turns key-down events from the low-level hook into layout text. ProcessVKeyDown filters
 * shortcuts and modifiers, and MyProcessVKeyDown handles editing keys, the numeric pad and unnamed
 * keys. TypeNamedKey then looks the key up in the column that Shift and AltGr select. For the
 * Bangladesh language with options on, TypeWithOptions adds held-back, left-placed and marker
 * keys, after which ApplyCombinations rewrites the output when the end of Que matches a
 * combination. IsPending, PendingTime, pendingStroke, LastpendingStroke and x2 carry a held-back
 * stroke across calls, and EndWord and BreakHistory reset them.
 */
#include "layouts/kbdllex.h"

#include <algorithm>

#include "input/LowLevelKeyboardHook.h"
#include "input/VKeys.h"
#include "layouts/KBLayParser.h"
#include "layouts/KeyNames.h"
#include "platform/Win32Types.h"
#include "storage/reg_rw.h"

namespace quilo {

namespace {

// Que starts with four of these; Enter and Tab add one: the start of a line or a field.
constexpr char16_t LineStart = u'\u009D';
// Marks a key that reached the application untranslated; no combination contains it.
constexpr char16_t HistoryBreak = u'\u009C';
// Left in Que by an ExChar key so that combinations can recognise it; never typed.
constexpr char16_t Marker = u'\u200C';

// PendingTime after a pending key, counted down by one for every character typed after it.
constexpr int PendingJustHeld = 5;  // the pending key was the last one
constexpr int PendingDue = 4;       // one character followed: the held-back stroke goes behind it
constexpr int PendingPast = 3;      // two characters followed

bool Contains(const std::u16string& text, char16_t c) { return text.find(c) != std::u16string::npos; }

std::u16string Last(const std::u16string& text, std::size_t n) {
  return text.substr(text.size() - std::min(n, text.size()));
}

// The digit 1 … 9 that follows "CharEx", or 0 when there is none.
int CharExDigit(const std::u16string& opt) {
  // "CharEx3" is 7 units long with '3' at index 6, so it gives 3; "CharEx", "CharEx0" and
  // "CharExA" give 0. Only the length and index 6 are checked.
  if (opt.size() < 7 || opt[6] < u'1' || opt[6] > u'9') return 0;
  return opt[6] - u'0';
}

}  // namespace

KeyBoardLL::KeyBoardLL(TTypingContext& Context) : Que(4, LineStart), Context(Context), Completion(Context) {}

std::u16string KeyBoardLL::ProcessVKeyDown(int KeyCode, bool& Block) {
  Block = false;
  // Ctrl shortcuts, Alt menus and Windows-key shortcuts keep working.
  if (IsWinKeyDown() || IsCtrlWithoutAlt() || IsLeftAltWithoutCtrl()) {
    if (!IsModifierOrLockKey(KeyCode)) BreakHistory();
    return {};
  }
  if (IsModifierOrLockKey(KeyCode)) return {};
  const bool shiftedCase = IsShiftedCase();
  const bool shiftDown = IsShiftDown();
  const bool altGr = IsAltGrDown();
  try {
    // Its text result is discarded: all output goes through Out(), and this method always returns
    // an empty text.
    MyProcessVKeyDown(KeyCode, Block, shiftedCase, shiftDown, altGr);
  } catch (...) {
    // A processor that failed once must not stand between the user and every later key.
    RemoveKeyboardHook();
  }
  return {};
}

void KeyBoardLL::ProcessVKeyUP(int KeyCode, bool& Block) {
  MyProcessVKeyUP(KeyCode, Block, false, false, false);
}

void KeyBoardLL::MyProcessVKeyUP(int, bool& Block, bool, bool, bool) { Block = false; }

std::u16string KeyBoardLL::MyProcessVKeyDown(int KeyCode, bool& Block, bool var_IfShift, bool var_ShiftPressedEx,
                                             bool var_AltGr) {
  if (Context.GetEncoding() == enumMode::ASCII) {
    Block = false;
    // In ASCII encoding every key reaches the application, and the break keeps later combinations
    // from joining across it.
    BreakHistory();
    return {};
  }

  switch (KeyCode) {
    case VK_BACK:
      // Que is not shortened on Backspace; a break is appended instead, so no combination can
      // match deleted text.
      Completion.Trim(1);
      BreakHistory();
      return {};
    case VK_RETURN:
    case VK_TAB:
      EndWord();
      Que += LineStart;
      return {};
    case VK_SPACE:
      EndWord();
      Que += u' ';
      NewWordPending = true;
      Completion.Clear();
      Context.Candidates().ChangeVisibility();
      return {};
    case VK_ESCAPE:
      // Escape is swallowed only while the preview is visible; otherwise it goes on to the name
      // lookup below like any other key.
      if (Context.Candidates().PreviewWVisible()) {
        Block = true;
        ResetDeadKey();
        return {};
      }
      break;
    case VK_UP:
    case VK_DOWN:
      if (Settings().autocompletionwindow == u"true" && Completion.SelectByArrow(KeyCode == VK_UP)) {
        // The chosen candidate replaced text on screen that the processor did not type.
        Block = true;
        BreakHistory();
        return {};
      }
      break;
    default:
      break;
  }

  const std::u16string KN = KeyName(KeyCode);
  if (KN.empty()) {
    BreakHistory();
    return {};
  }

  if (KN.find(u"Num") != std::u16string::npos) {
    BreakHistory();
    if (Settings().numberpad == u"true" && !var_IfShift && !var_ShiftPressedEx && !var_AltGr && KN.size() == 4) {
      Block = true;
      Out().SendUnicodeText(std::u16string(1, static_cast<char16_t>(u'\u09E6' + (KN[3] - u'0'))));
    }
    return {};
  }

  TypeNamedKey(KN, Block);
  return {};
}

void KeyBoardLL::TypeNamedKey(const std::u16string& KN, bool& Block) {
  const bool shifted = IsShiftedCase();
  const bool altGr = IsAltGrDown();
  const Column column = altGr ? (shifted ? Column::ShiftAltGr : Column::AltGr) : (shifted ? Column::Shift : Column::Normal);
  LayoutTable& T = column == Column::Normal  ? Normal
                   : column == Column::Shift ? Shift
                   : column == Column::AltGr ? AltGr
                                             : ShiftAltGr;
  const bool withOptions = Language == BangladeshLanguage && OptionsFlag &&
                           (column == Column::Normal || column == Column::Shift);
  const LayoutTable& options = column == Column::Normal ? NormalOption : ShiftOption;
  // A layout that lacks the key leaves it to the application.
  if (!T.contains(KN) || (withOptions && options.size() > 1 && !options.contains(KN))) return;

  if (Language != BangladeshLanguage) {
    Str = T[KN];
    Block = true;
    Out().SendUnicodeText(Str);
    return;
  }

  bool added;
  if (withOptions) {
    added = TypeWithOptions(KN, column, Block);
  } else {
    Str = T[KN];
    NewWordPending = false;
    Block = true;
    Out().SendUnicodeText(Str);
    Completion.Feed(Str);
    Que += Str;
    added = !Str.empty();
  }
  // Without something new in Que the last combination would only fire again.
  if (added) ApplyCombinations();
}

bool KeyBoardLL::TypeWithOptions(const std::u16string& KN, Column column, bool& Block) {
  const LayoutTable& options = column == Column::Normal ? NormalOption : ShiftOption;
  if (options.size() <= 1) return false;
  LayoutTable& T = column == Column::Normal ? Normal : Shift;
  const std::u16string& opt = options.at(KN);
  const bool isLeft = opt.starts_with(LayoutOptionNames.Option02);

  // Runs only when exactly one character has followed the last pending key (PendingTime 4) and no
  // stroke is held now.
  if (opt.starts_with(LayoutOptionNames.Option04) && !IsPending && PendingTime == PendingDue) {
    // The stroke typed behind the last character is taken back, to follow this key's text.
    IsPending = true;
    if (const int digit = CharExDigit(opt)) {
      if (column == Column::Normal) {
        const bool afterSpace = LastQueIsSpace();
        if (!afterSpace) {
          // "CharEx2" gives digit 2, so PendingTime becomes 6; "CharEx1" gives 5, which equals
          // PendingJustHeld.
          PendingTime = digit + PendingDue;
          x2 = true;
        }
        Out().SuppressOutput(true);
        if (!afterSpace) Out().TapKey(VK_BACK);
        Completion.Trim(1);
        Out().SuppressOutput(false);
      } else {
        PendingTime = digit + PendingDue;
        Out().SuppressOutput(true);
        Out().TapKey(VK_BACK);
        Completion.Trim(1);
        Out().SuppressOutput(false);
      }
    }
  } else if (isLeft && !LastQueIsWordStart()) {
    // Typed in front of the previous character: step back over it, type, step forward again.
    ReffPatch = T[KN];
    Out().SuppressOutput(true);
    Out().TapCaretKey(VK_LEFT);
    const std::u16string text = Completion.Text();
    // Splits the completion text before its last unit: "abc" gives StrL "ab" and StrR "c", and an
    // empty text gives two empty parts.
    StrL = text.substr(0, text.empty() ? 0 : text.size() - 1);
    StrR = text.substr(StrL.size());
    Completion.SetText(StrL);
    Out().SuppressOutput(false);
    Flagleft = true;
  }

  bool added;
  if (opt.starts_with(LayoutOptionNames.Option01)) {
    Block = true;
    if (PendingTime == PendingJustHeld) LastpendingStroke = pendingStroke;
    IsPending = true;
    PendingTime = PendingJustHeld;
    // The stroke enters Que, where combinations see it, but is not sent to the screen yet.
    pendingStroke = T[KN];
    Que += pendingStroke;
    added = !pendingStroke.empty();
  } else {
    Str = T[KN];
    if (Flagleft) {
      const std::u16string tail = Last(Que, ReffPatch.size());
      // Inserts this text before the last ReffPatch.size() units of Que. Since ReffPatch is this
      // same text, one unit "z" turns "…xy" into "…xzy". Que is then cut to its last 20 units.
      Que = Que.substr(0, Que.size() - tail.size()) + Str + tail;
      Que = Last(Que, 20);
    } else {
      Que += Str;
    }
    added = !Str.empty();
    Block = true;
    Out().SendUnicodeText(Str);
    if (NewWordPending) {
      NewWordPending = false;
      Completion.Feed(u"");
    }
    Completion.SetText(Completion.Text() + Str);
    if (PendingTime > 0) --PendingTime;
  }

  if (isLeft && Flagleft) {
    Out().SuppressOutput(true);
    Out().TapCaretKey(VK_RIGHT);
    Completion.SetText(Completion.Text() + StrR);
    Out().SuppressOutput(false);
    Flagleft = false;
  }

  if (opt.starts_with(LayoutOptionNames.Option03)) {
    Que += Marker;
    added = true;
  }
  return added;
}

void KeyBoardLL::ApplyCombinations() {
  // Tries the longest suffix first: 5 units with options on, otherwise 4, down to 2. A match does
  // not stop the loop, so the shorter suffixes are tried against Que after the replacement is
  // appended.
  for (std::size_t n = OptionsFlag ? 5 : 4; n >= 2; --n) {
    Str = Last(Que, n);
    const auto found = Combinations.find(Str);
    if (found == Combinations.end()) continue;

    int m = static_cast<int>(n);
    // m counts the units to erase on screen. A just-held stroke is in Que but unsent, so n = 3
    // with PendingTime 5 and no Marker gives m = 2.
    if (PendingTime == PendingJustHeld) --m;
    if (PendingTime == PendingPast) {
      LastpendingStroke.clear();
      pendingStroke.clear();
    }
    const bool marked = Contains(Str, Marker);
    // A Marker is in Que but never on screen, so it costs one unit. While a held stroke is due,
    // the cut is 2 with a Marker, or 3 without one when x2 is clear.
    if (PendingTime != PendingDue && marked)
      m -= 1;
    else if (PendingTime == PendingDue && marked)
      m -= 2;
    else if (PendingTime == PendingDue && !x2)
      m -= 3;
    m = std::max(m, 1);
    Out().SendBackspaces(m);
    Completion.Trim(m);

    Str = found->second;
    // ends_with is also true when LastpendingStroke is empty.
    if (Str.ends_with(LastpendingStroke)) {
      LastpendingStroke.clear();
      if (PendingTime == PendingDue) {
        if (!Contains(Str, Marker) && x2) {
          Out().SendUnicodeText(pendingStroke);
          Completion.Feed(pendingStroke);
          x2 = false;
        }
        pendingStroke.clear();
      }
    } else if (IsPending && !LastpendingStroke.empty() && PendingTime == PendingJustHeld) {
      IsPending = false;
      Out().SendUnicodeText(LastpendingStroke);
      Completion.Feed(LastpendingStroke);
      LastpendingStroke.clear();
    } else if (IsPending && PendingTime == PendingDue) {
      IsPending = false;
      pendingStroke.clear();
    }
    if (PendingTime == PendingJustHeld && IsPending) IsPending = false;

    Out().SendUnicodeText(Str);
    Completion.Feed(Str);
    Que += Str;
    // Each match ends any pending state, so later, shorter suffixes see PendingTime 0.
    IsPending = false;
    PendingTime = 0;
  }

  // The held-back stroke follows the character just typed.
  if (IsPending && PendingTime == PendingDue) {
    // Reached with the state intact only when no match reset it, so the stroke held since the
    // pending key is typed after the character that followed it.
    Que += pendingStroke;
    Out().SendUnicodeText(pendingStroke);
    Completion.Feed(pendingStroke);
    IsPending = false;
    x2 = false;
  }
}

void KeyBoardLL::EndWord() {
  IsPending = false;
  Flagleft = false;
  Str.clear();
  pendingStroke.clear();
  LastpendingStroke.clear();
  PendingTime = 0;
  x2 = false;
}

void KeyBoardLL::BreakHistory() {
  IsPending = false;
  pendingStroke.clear();
  LastpendingStroke.clear();
  PendingTime = 0;
  x2 = false;
  // Unlike EndWord, this keeps Flagleft and Str but cuts Que, so no combination can match across
  // this point.
  Que += HistoryBreak;
}

bool KeyBoardLL::LastQueIsSpace() const { return !Que.empty() && Que.back() == u' '; }

bool KeyBoardLL::LastQueIsWordStart() const { return LastQueIsSpace() || (!Que.empty() && Que.back() == LineStart); }

void KeyBoardLL::ForgetWord() {
  EndWord();
  BreakHistory();
  NewWordPending = true;
  Completion.Clear();
}

void KeyBoardLL::ResetDeadKey() {
  if (Settings().autocompletionwindow != u"true") return;
  Context.Candidates().ChangeVisibility();
  Completion.Clear();
}

}  // namespace quilo
