/*
 * Keeps one word's candidates and the selected index. Every move goes through SelectNItem, which
 * sends an out-of-range number to the first item, so the other moves only compute a number.
 */
#include "input/CandidateList.h"

#include <algorithm>

namespace quilo {

namespace {

// The four ranges cover every printable ASCII character except letters, digits and space.
bool IsStripped(char16_t c) {
  return (c >= u'!' && c <= u'/') || (c >= u':' && c <= u'@') || (c >= u'[' && c <= u'`') ||
         (c >= u'{' && c <= u'~') || c == u'\u09F3' || c == u'\u0964';
}

}  // namespace

std::u16string StripPunctuation(const std::u16string& Text) {
  std::u16string out;
  out.reserve(Text.size());
  for (char16_t c : Text)
    if (!IsStripped(c)) out += c;
  return out;
}

void TCandidateList::Clear() {
  Items.clear();
  ItemIndex = -1;
}

const std::u16string* TCandidateList::SelectNItem(int ItemNumber) {
  if (Items.empty()) return nullptr;
  // Three items: 3 or -1 selects item 0.
  ItemIndex = (ItemNumber < 0 || ItemNumber >= static_cast<int>(Items.size())) ? 0 : ItemNumber;
  return &Items[static_cast<std::size_t>(ItemIndex)];
}

const std::u16string* TCandidateList::SelectFirstItem() { return SelectNItem(0); }

const std::u16string* TCandidateList::SelectItem(const std::u16string& Item) {
  const auto found = std::find_if(Items.begin(), Items.end(),
                                  [&](const std::u16string& text) { return StripPunctuation(text) == Item; });
  return SelectNItem(found == Items.end() ? 0 : static_cast<int>(found - Items.begin()));
}

// With none selected (-1) this counts from 0, so it selects item 1, not item 0.
const std::u16string* TCandidateList::SelectNextItem() { return SelectNItem(std::max(ItemIndex, 0) + 1); }

const std::u16string* TCandidateList::SelectPrevItem() {
  const int current = std::max(ItemIndex, 0);
  // From item 0, or with none selected, it goes to the last: with three items, index 2.
  return SelectNItem(current == 0 ? static_cast<int>(Items.size()) - 1 : current - 1);
}

}  // namespace quilo
