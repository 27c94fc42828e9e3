/*
 * Replaces text by keeping the shared prefix: with "abcd" shown and "abxy" wanted, 2 units are
 * shared, so 2 Backspaces erase "cd" and "xy" is typed.
 */
#include "input/TypingContext.h"

#include <algorithm>

namespace quilo {

void TInjector::Retype(std::u16string_view shown, std::u16string_view wanted) {
  const auto differ = std::mismatch(shown.begin(), shown.end(), wanted.begin(), wanted.end());
  const auto shared = static_cast<std::size_t>(differ.first - shown.begin());
  // Skipped when nothing needs erasing, because SendBackspaces counts 0 as 1.
  if (shared < shown.size()) SendBackspaces(static_cast<int>(shown.size() - shared));
  SendUnicodeText(wanted.substr(shared));
}

}  // namespace quilo
