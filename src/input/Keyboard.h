#pragma once
// Typing into the focused window by injecting keyboard input: Unicode text, Backspaces,
// and presses and releases of virtual keys.
#include <string_view>

#include "input/TypingContext.h"

namespace quilo {

// While true, SendUnicodeText injects nothing.
extern bool SuppressOutput;

void SendKeyDown(int vk);
void SendKeyUp(int vk);
void TapKey(int vk);
// Taps a caret key (an arrow) with the held Shift keys released around it: with Shift down the
// application would extend a selection instead of moving the caret, and the next text typed
// would replace the selected character.
void TapCaretKey(int vk);
void SendUnicodeChar(char16_t unit);
// One unit per call, so that SuppressOutput can stop the text between units.
void SendUnicodeText(std::u16string_view text);
// n <= 0 counts as 1; held Ctrl keys are released around the Backspaces.
void SendBackspaces(int n);
void RestoreCtrlKeys();
void RestoreAltKeys();

// The engines' injector: the helpers above.
class TKeyboardInjector : public TInjector {
 public:
  void SendBackspaces(int n) override { quilo::SendBackspaces(n); }
  void SendUnicodeText(std::u16string_view text) override { quilo::SendUnicodeText(text); }
  void TapKey(int vk) override { quilo::TapKey(vk); }
  void TapCaretKey(int vk) override { quilo::TapCaretKey(vk); }
  void SuppressOutput(bool on) override { quilo::SuppressOutput = on; }
};

}  // namespace quilo
