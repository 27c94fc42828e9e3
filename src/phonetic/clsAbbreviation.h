#pragma once
// Capital-letter abbreviations spelled out as they are read aloud in Bangla (USA -> ইউএসএ).
#include <string>

namespace quilo {

class TAbbreviation {
 public:
  // The Bangla reading, or the empty text when EnglishT holds a lower-case letter.
  std::u16string CheckConvert(const std::u16string& EnglishT) const;
};

}  // namespace quilo
