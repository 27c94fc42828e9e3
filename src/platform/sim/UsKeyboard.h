#pragma once
// The US keyboard: the character a key types and its scan code.
#include <optional>

namespace quilo::sim {

// The character `vk` types on a US keyboard, or nothing for keys that type no character.
std::optional<char16_t> UsCharacter(int vk, bool shift, bool capsLock, bool numLock);
unsigned UsScanCode(int vk);
// What a number-pad key sends: with Num Lock off, 0 to 9 and the decimal point are Insert, End,
// Down, Page Down, Left, Clear, Right, Home, Up, Page Up and Delete; other keys stay as they are.
int NumPadKey(int vk, bool numLock);
bool IsExtendedKey(int vk);

}  // namespace quilo::sim
