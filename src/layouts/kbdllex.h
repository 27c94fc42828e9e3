#pragma once
// The fixed-layout key processor: turns key presses into Bangla text while a fixed layout is current.
#include <string>

namespace quilo {

class KeyBoardLL {
 public:
  // Returns text for the hook to type (always empty: the processor types its own output);
  // Block true swallows the key.
  std::u16string ProcessVKeyDown(int KeyCode, bool& Block);
  void ProcessVKeyUP(int KeyCode, bool& Block);
};

}  // namespace quilo
