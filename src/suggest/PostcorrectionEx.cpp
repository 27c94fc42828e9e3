#include "suggest/PostcorrectionEx.h"

#include <algorithm>

namespace quilo {
namespace {

char16_t FoldAscii(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c; }

}  // namespace

bool CaseInsensitiveLess::operator()(std::u16string_view a, std::u16string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char16_t x, char16_t y) { return FoldAscii(x) < FoldAscii(y); });
}

TCaseInsensitiveDictionary& PostCorrectionList() {
  static TCaseInsensitiveDictionary list;
  return list;
}

TDictionary& EmojiList() {
  static TDictionary list;
  return list;
}

TCaseInsensitiveDictionary& MeaningList() {
  static TCaseInsensitiveDictionary list;
  return list;
}

TDictionary& UserPostCorrections() {
  static TDictionary list;
  return list;
}

}  // namespace quilo
