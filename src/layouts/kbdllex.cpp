#include "layouts/kbdllex.h"

#include <algorithm>

#include "input/Keyboard.h"
#include "input/LowLevelKeyboardHook.h"
#include "input/VKeys.h"
#include "layouts/CandidateText.h"
#include "layouts/KBLayParser.h"
#include "layouts/KeyNames.h"
#include "platform/Win32Types.h"
#include "shell/GUIBar.h"
#include "storage/reg_rw.h"
#include "suggest/ACompletion.h"

namespace quilo {

namespace {

// Que starts with four of these; Enter and Tab add one: the start of a line or a field.
constexpr char16_t LineStart = u'\u009D';
// Marks a key that reached the application untranslated; no combination contains it.
constexpr char16_t HistoryBreak = u'\u009C';
// Left in Que by an ExChar key so that combinations can recognise it; never typed.
constexpr char16_t Marker = u'\u200C';

bool Contains(const std::u16string& text, char16_t c) { return text.find(c) != std::u16string::npos; }

std::u16string Last(const std::u16string& text, std::size_t n) {
  return text.substr(text.size() - std::min(n, text.size()));
}

// The digit 1 … 9 that follows "CharEx", or 0 when there is none.
int CharExDigit(const std::u16string& opt) {
  if (opt.size() < 7 || opt[6] < u'1' || opt[6] > u'9') return 0;
  return opt[6] - u'0';
}

}  // namespace

KeyBoardLL::KeyBoardLL() : Que(4, LineStart) {}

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
    MyProcessVKeyDown(KeyCode, Block, shiftedCase, shiftDown, altGr);
  } catch (...) {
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
  if (TopBar == nullptr || TopBar->GetEncoding() == enumMode::ASCII) {
    Block = false;
    BreakHistory();
    return {};
  }

  switch (KeyCode) {
    case VK_BACK:
      TrimCandidateText(1);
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
      ClearCandidateText();
      if (AutoCompEx != nullptr) AutoCompEx->ChangeVisibility();
      return {};
    case VK_ESCAPE:
      if (AutoCompEx != nullptr && AutoCompEx->PreviewWVisible) {
        Block = true;
        ResetDeadKey();
        return {};
      }
      break;
    case VK_UP:
    case VK_DOWN:
      if (Settings().autocompletionwindow == u"true" && SelectCandidateByArrow(KeyCode == VK_UP)) {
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
      SendUnicodeText(std::u16string(1, static_cast<char16_t>(u'\u09E6' + (KN[3] - u'0'))));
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
    SendUnicodeText(Str);
    return;
  }

  bool added;
  if (withOptions) {
    added = TypeWithOptions(KN, column, Block);
  } else {
    Str = T[KN];
    NewWordPending = false;
    Block = true;
    SendUnicodeText(Str);
    FeedCandidateText(Str);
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

  if (opt.starts_with(LayoutOptionNames.Option04) && !IsPending && PendingTime == 4) {
    // The stroke typed behind the last character is taken back, to follow this key's text.
    IsPending = true;
    if (const int digit = CharExDigit(opt)) {
      if (column == Column::Normal) {
        const bool afterSpace = LastQueIsSpace();
        if (!afterSpace) {
          PendingTime = digit + 4;
          x2 = true;
        }
        SuppressOutput = true;
        if (!afterSpace) TapKey(VK_BACK);
        TrimCandidateText(1);
        SuppressOutput = false;
      } else {
        PendingTime = digit + 4;
        SuppressOutput = true;
        TapKey(VK_BACK);
        TrimCandidateText(1);
        SuppressOutput = false;
      }
    }
  } else if (isLeft && !LastQueIsWordStart()) {
    // Typed in front of the previous character: step back over it, type, step forward again.
    ReffPatch = T[KN];
    SuppressOutput = true;
    TapCaretKey(VK_LEFT);
    const std::u16string text = CandidateText();
    StrL = text.substr(0, text.empty() ? 0 : text.size() - 1);
    StrR = text.substr(StrL.size());
    SetCandidateText(StrL);
    SuppressOutput = false;
    Flagleft = true;
  }

  bool added;
  if (opt.starts_with(LayoutOptionNames.Option01)) {
    Block = true;
    if (PendingTime == 5) LastpendingStroke = pendingStroke;
    IsPending = true;
    PendingTime = 5;
    pendingStroke = T[KN];
    Que += pendingStroke;
    added = !pendingStroke.empty();
  } else {
    Str = T[KN];
    if (Flagleft) {
      const std::u16string tail = Last(Que, ReffPatch.size());
      Que = Que.substr(0, Que.size() - tail.size()) + Str + tail;
      Que = Last(Que, 20);
    } else {
      Que += Str;
    }
    added = !Str.empty();
    Block = true;
    SendUnicodeText(Str);
    if (NewWordPending) {
      NewWordPending = false;
      FeedCandidateText(u"");
    }
    SetCandidateText(CandidateText() + Str);
    if (PendingTime > 0) --PendingTime;
  }

  if (isLeft && Flagleft) {
    SuppressOutput = true;
    TapCaretKey(VK_RIGHT);
    SetCandidateText(CandidateText() + StrR);
    SuppressOutput = false;
    Flagleft = false;
  }

  if (opt.starts_with(LayoutOptionNames.Option03)) {
    Que += Marker;
    added = true;
  }
  return added;
}

void KeyBoardLL::ApplyCombinations() {
  for (std::size_t n = OptionsFlag ? 5 : 4; n >= 2; --n) {
    Str = Last(Que, n);
    const auto found = Combinations.find(Str);
    if (found == Combinations.end()) continue;

    int m = static_cast<int>(n);
    if (PendingTime == 5) --m;
    if (PendingTime == 3) {
      LastpendingStroke.clear();
      pendingStroke.clear();
    }
    const bool marked = Contains(Str, Marker);
    if (PendingTime != 4 && marked)
      m -= 1;
    else if (PendingTime == 4 && marked)
      m -= 2;
    else if (PendingTime == 4 && !x2)
      m -= 3;
    m = std::max(m, 1);
    SendBackspaces(m);
    TrimCandidateText(m);

    Str = found->second;
    if (Str.ends_with(LastpendingStroke)) {
      LastpendingStroke.clear();
      if (PendingTime == 4) {
        if (!Contains(Str, Marker) && x2) {
          SendUnicodeText(pendingStroke);
          FeedCandidateText(pendingStroke);
          x2 = false;
        }
        pendingStroke.clear();
      }
    } else if (IsPending && !LastpendingStroke.empty() && PendingTime == 5) {
      IsPending = false;
      SendUnicodeText(LastpendingStroke);
      FeedCandidateText(LastpendingStroke);
      LastpendingStroke.clear();
    } else if (IsPending && PendingTime == 4) {
      IsPending = false;
      pendingStroke.clear();
    }
    if (PendingTime == 5 && IsPending) IsPending = false;

    SendUnicodeText(Str);
    FeedCandidateText(Str);
    Que += Str;
    IsPending = false;
    PendingTime = 0;
  }

  // The held-back stroke follows the character just typed.
  if (IsPending && PendingTime == 4) {
    Que += pendingStroke;
    SendUnicodeText(pendingStroke);
    FeedCandidateText(pendingStroke);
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
  Que += HistoryBreak;
}

bool KeyBoardLL::LastQueIsSpace() const { return !Que.empty() && Que.back() == u' '; }

bool KeyBoardLL::LastQueIsWordStart() const { return LastQueIsSpace() || (!Que.empty() && Que.back() == LineStart); }

void KeyBoardLL::ResetDeadKey() {
  if (Settings().autocompletionwindow != u"true" || AutoCompEx == nullptr) return;
  AutoCompEx->ChangeVisibility();
  ClearCandidateText();
}

}  // namespace quilo
