#pragma once
// The US keyboard: the character a key types and its scan code.
#include <optional>

namespace quilo::sim {

// The character `vk` types on a US keyboard, or nothing for keys that type no character.
std::optional<char16_t> UsCharacter(int vk, bool shift, bool capsLock, bool numLock);
unsigned UsScanCode(int vk);
bool IsExtendedKey(int vk);

}  // namespace quilo::sim
