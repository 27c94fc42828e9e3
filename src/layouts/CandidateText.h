#pragma once
// How the fixed-layout processor keeps the candidate window's text in step with what it types.
#include <string>

namespace quilo {

// With the completion window off, hides the candidate window; otherwise, for a Unicode
// layout, shows it and appends `text` to its text.
void FeedCandidateText(const std::u16string& text);
// Removes the last `n` characters of the candidate text.
void TrimCandidateText(int n);

std::u16string CandidateText();
void SetCandidateText(const std::u16string& text);
void ClearCandidateText();

// Up (or Down) moves through a list of at least two candidates for a typed text; false when
// there is no such list.
bool SelectCandidateByArrow(bool up);

}  // namespace quilo
