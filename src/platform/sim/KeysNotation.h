#pragma once
// The KEYS notation of the CLI and the whole-system tests: each printable ASCII character except
// "{" is the US key that types it (left Shift held around it when it needs Shift); "{NAME}" is one
// key; "{Ctrl+Alt+B}" holds modifiers around a key. Faults and the mouse: "{Window:N}", "{ClickAt:N}",
// "{Drop:NAME}" (NAME a key or a modifier), "{HookLost}". "{VERB:ARGUMENT}" is something the user
// does with the mouse or a dialog: {Click:NAME}, {DblClick:NAME}, {Tray:Click|DblClick|Menu},
// {Pick:NAME=TEXT}, {Text:NAME=TEXT}, {Answer:Yes|No|Cancel|OK}, {File:PATH}, {Font:NAME,SIZE},
// {Wait:MS}, {Drag:NAME=DX,DY} (the control's form moved by DX, DY pixels), {Dpi:N} (the screen's
// scale becomes N dots per inch).
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quilo::sim {

// What the user or the system does at one step: mostly a key press or release.
enum class StrokeKind {
  Key,
  Window,       // {Window:N}: edit window N comes to the foreground (`number`)
  ClickAt,      // {ClickAt:N}: a click puts the focused field's caret before unit N (`number`)
  DropRelease,  // the release of {Drop:NAME}: it reaches the applications, not the hook
  HookLost,     // {HookLost}: the system removes the keyboard hook silently
};

enum class UiVerb { Click, DblClick, Tray, Pick, Text, Answer, File, Font, Wait, Drag, Dpi };

// A mouse or dialog action: `name` is what it acts on (or its whole argument), `text` what
// follows the "=" of Pick, Text and Drag.
struct UiAction {
  UiVerb verb = UiVerb::Click;
  std::string name;
  std::string text;
};

// A key press or release, a fault, or (with `action`) a user action.
struct KeyStroke {
  int vk = 0;
  bool down = true;
  StrokeKind kind = StrokeKind::Key;
  int number = 0;
  std::optional<UiAction> action;
};

struct KeysError : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// The presses and releases `keys` stands for; throws KeysError on a malformed text.
std::vector<KeyStroke> ParseKeys(std::string_view keys);

}  // namespace quilo::sim
