#pragma once
// Typing into the focused window by injecting keyboard input: Unicode text, Backspaces,
// and presses and releases of virtual keys.
#include <string_view>

namespace quilo {

void SendKeyDown(int vk);
void SendKeyUp(int vk);
void TapKey(int vk);
void SendUnicodeChar(char16_t unit);
// One unit per call, so that SuppressOutput can stop the text between units.
void SendUnicodeText(std::u16string_view text);
// n <= 0 counts as 1; held Ctrl keys are released around the Backspaces.
void SendBackspaces(int n);
void RestoreCtrlKeys();
void RestoreAltKeys();

}  // namespace quilo
