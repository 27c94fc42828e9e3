#pragma once
// Edit distance used to rank dictionary candidates against the plain transliteration.
#include <string_view>

namespace quilo {

// Classic Levenshtein distance over UTF-16 code units; every edit costs 1, no case folding.
int LevenshteinDistance(std::u16string_view A, std::u16string_view B);

}  // namespace quilo
