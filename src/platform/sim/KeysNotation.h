#pragma once
// The KEYS notation of the CLI and the whole-system tests: each printable ASCII character except
// "{" is the US key that types it (left Shift held around it when it needs Shift); "{NAME}" is one
// key; "{Ctrl+Alt+B}" holds modifiers around a key. "{VERB:ARGUMENT}" is something the user
// does with the mouse or a dialog: {Click:NAME}, {DblClick:NAME}, {Tray:Click|DblClick|Menu},
// {Pick:NAME=TEXT}, {Text:NAME=TEXT}, {Answer:Yes|No|Cancel|OK}, {File:PATH}, {Font:NAME,SIZE},
// {Wait:MS}.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quilo::sim {

enum class UiVerb { Click, DblClick, Tray, Pick, Text, Answer, File, Font, Wait };

// A mouse or dialog action: `name` is what it acts on (or its whole argument), `text` what
// follows the "=" of Pick and Text.
struct UiAction {
  UiVerb verb = UiVerb::Click;
  std::string name;
  std::string text;
};

// A key press or release, or (with `action`) a user action instead.
struct KeyStroke {
  int vk = 0;
  bool down = true;
  std::optional<UiAction> action;
};

struct KeysError : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// The presses and releases `keys` stands for; throws KeysError on a malformed text.
std::vector<KeyStroke> ParseKeys(std::string_view keys);

}  // namespace quilo::sim
