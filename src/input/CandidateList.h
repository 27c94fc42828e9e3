#pragma once
// A list of candidates and the selected one, with the moves the candidate window offers. Each
// engine owns one and shows it in the candidate window.
#include <string>
#include <vector>

namespace quilo {

// Removes the ASCII punctuation (the dollar sign, circumflex and colon included), the taka sign
// and the danda, so candidates compare by their letters.
std::u16string StripPunctuation(const std::u16string& Text);

class TCandidateList {
 public:
  std::vector<std::u16string> Items;
  int ItemIndex = -1;  // -1: none selected

  void Clear();
  // Each selects an item and returns it; an empty list has nothing to select (null).
  const std::u16string* SelectNItem(int ItemNumber);  // out of range: the first
  const std::u16string* SelectFirstItem();
  const std::u16string* SelectItem(const std::u16string& Item);  // Item stripped of punctuation; else the first
  const std::u16string* SelectNextItem();  // past the last: the first
  const std::u16string* SelectPrevItem();  // before the first: the last
};

}  // namespace quilo
