#pragma once
// The names layout documents give the keys: "0" … "9", "A" … "Z", the punctuation keys of a
// US keyboard, and "Num0" … "NumDivide" for the number pad.
#include <string>

namespace quilo {

// The key's name, or an empty text for a key that has none (arrows, function keys, ...).
std::u16string KeyName(int vk);

}  // namespace quilo
