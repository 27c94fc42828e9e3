#pragma once
// The KEYS notation of the CLI and the whole-system tests: each printable ASCII character except
// "{" is the US key that types it (left Shift held around it when it needs Shift); "{NAME}" is one
// key; "{Ctrl+Alt+B}" holds modifiers around a key.
#include <stdexcept>
#include <string_view>
#include <vector>

namespace quilo::sim {

struct KeyStroke {
  int vk = 0;
  bool down = true;
};

struct KeysError : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// The presses and releases `keys` stands for; throws KeysError on a malformed text.
std::vector<KeyStroke> ParseKeys(std::string_view keys);

}  // namespace quilo::sim
