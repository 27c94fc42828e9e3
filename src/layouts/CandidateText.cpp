/*
 * Reads and writes the candidate text through the global AutoCompEx window; every function does
 * nothing, returns an empty text or returns false while AutoCompEx is null. Feed and Trim build on
 * CandidateText and SetCandidateText.
 */
#include "layouts/CandidateText.h"

#include <algorithm>

#include "layouts/KBLayParser.h"
#include "storage/reg_rw.h"
#include "suggest/ACompletion.h"

namespace quilo {

void FeedCandidateText(const std::u16string& text) {
  if (AutoCompEx == nullptr) return;
  if (Settings().autocompletionwindow != u"true") {
    AutoCompEx->ChangeVisibility();
  } else if (Encoding == u"Unicode") {
    AutoCompEx->SetAlphaBlendValue(255);
    AutoCompEx->PreviewWVisible = true;
    SetCandidateText(CandidateText() + text);
  }
}

void TrimCandidateText(int n) {
  const std::u16string text = CandidateText();
  // The cut is clamped to the text's length: trimming "ab" by 5 leaves "".
  SetCandidateText(text.substr(0, text.size() - std::min<std::size_t>(n, text.size())));
}

std::u16string CandidateText() { return AutoCompEx == nullptr ? std::u16string() : AutoCompEx->DataInput.Text(); }

void SetCandidateText(const std::u16string& text) {
  // The window's text is only written when it would change.
  if (AutoCompEx != nullptr && AutoCompEx->DataInput.Text() != text) AutoCompEx->DataInput.SetText(text);
}

void ClearCandidateText() { SetCandidateText(u""); }

bool SelectCandidateByArrow(bool up) {
  // Arrows only select when there are two or more items and a typed text to complete.
  if (AutoCompEx == nullptr || AutoCompEx->DataOut.Items.size() < 2 || AutoCompEx->DataInput.Text().empty())
    return false;
  if (up)
    AutoCompEx->SelectPrevItem();
  else
    AutoCompEx->SelectNextItem();
  return true;
}

}  // namespace quilo
