#pragma once
// What the layout viewer shows for the phonetic layout: typed letters with the Bangla they give,
// and a fixed picture of the keys.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "layouts/LayoutDocument.h"

namespace quilo {

// Typed Latin letters -> Bangla, in the order shown (a spelling may have two rows).
const std::vector<std::pair<std::u16string, std::u16string>>& PhoneticLetterRows();

// The Normal and Shift texts the phonetic picture shows on each of the 47 keys.
const std::map<std::u16string, LayoutKeyTexts>& PhoneticKeyTexts();

}  // namespace quilo
