#include "suggest/Levenshtein.h"

#include <algorithm>
#include <vector>

namespace quilo {

int LevenshteinDistance(std::u16string_view A, std::u16string_view B) {
  if (A.empty()) return static_cast<int>(B.size());
  if (B.empty()) return static_cast<int>(A.size());
  // Two rows of the (m + 1) x (n + 1) table are enough for the value.
  std::vector<int> prev(B.size() + 1), cur(B.size() + 1);
  for (size_t j = 0; j <= B.size(); ++j) prev[j] = static_cast<int>(j);
  for (size_t i = 1; i <= A.size(); ++i) {
    cur[0] = static_cast<int>(i);
    for (size_t j = 1; j <= B.size(); ++j) {
      const int substitution = prev[j - 1] + (A[i - 1] == B[j - 1] ? 0 : 1);
      cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, substitution});
    }
    std::swap(prev, cur);
  }
  return prev[B.size()];
}

}  // namespace quilo
