#pragma once
// The pieces of the dictionary search expression: for every English spelling pattern, the
// Bangla text it may stand for, as PCRE syntax without anchors. Built once, then read-only.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace quilo {

struct PhoneticFragments {
  // Appended after a pattern: an optional virama between two consonants; otherwise an
  // optional ya-, ba- or ma-phala and an optional visarga or candrabindu.
  std::u16string OptionalVirama;
  std::u16string OptionalPhala;
  std::u16string OptionalSign;
  // o at the start of a word: one of o's vowels, never nothing.
  std::u16string WordStartO;
  // Keyed by the lower-case English pattern: "a", "bh", "ngksh", ...
  std::map<std::u16string, std::u16string, std::less<>> ByPattern;

  // The fragment of `pattern`; throws std::out_of_range for a pattern without one.
  const std::u16string& Of(std::u16string_view pattern) const;
};

// Fills the fragments on the first call; later calls change nothing.
void BuildFragments();
// The fragments; empty until BuildFragments has run.
const PhoneticFragments& Fragments();

}  // namespace quilo
