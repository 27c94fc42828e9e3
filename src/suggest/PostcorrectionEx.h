#pragma once
// The read-only correction dictionaries, process-wide. Empty until loaded at start-up.
#include <map>
#include <string>
#include <string_view>

namespace quilo {

// Orders keys as if their ASCII letters were lower case: the English spellings that
// post-corrections are keyed by match whatever their case.
struct CaseInsensitiveLess {
  using is_transparent = void;
  bool operator()(std::u16string_view a, std::u16string_view b) const;
};

using TCaseInsensitiveDictionary = std::map<std::u16string, std::u16string, CaseInsensitiveLess>;
using TDictionary = std::map<std::u16string, std::u16string, std::less<>>;

// English spelling -> corrected English spelling; keys compare without regard to case.
TCaseInsensitiveDictionary& PostCorrectionList();
// English text -> the same text, output unchanged; keys compare exactly.
TDictionary& EmojiList();
// "/" + English word -> a Bangla meaning offered as an extra candidate; keys compare without regard to case.
TCaseInsensitiveDictionary& MeaningList();
// English word core -> the candidate the user chose for it; keys compare exactly.
TDictionary& UserPostCorrections();

}  // namespace quilo
