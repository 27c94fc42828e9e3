// quilo-cli type: the whole system, started headless on the simulated desktop, types KEYS into
// an empty edit field and prints what the field holds after the exit sequence.
#include <cstdio>
#include <string>

#include "cli/Command.h"
#include "cli/DataOptions.h"
#include "cli/HeadlessProgram.h"
#include "platform/sim/KeysNotation.h"
#include "harness/SimSession.h"
#include "harness/UserActions.h"
#include "text/Utf16.h"
#include "ui/Widgets.h"

namespace {

using namespace quilo;

// Writes at least two uppercase hex digits: 65 gives "0x41" and 300 gives "0x12C".
std::string Hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%02X", value);
  return text;
}

// Names the four keyboard messages; any other value prints "?".
const char* MessageName(UINT message) {
  switch (message) {
    case WM_KEYDOWN: return "WM_KEYDOWN";
    case WM_KEYUP: return "WM_KEYUP";
    case WM_SYSKEYDOWN: return "WM_SYSKEYDOWN";
    case WM_SYSKEYUP: return "WM_SYSKEYUP";
    default: return "?";
  }
}

// Letters and digits print as themselves, since their virtual-key codes equal their ASCII codes. F
// keys are counted from VK_F1, so VK_F1 + 4 gives "F5". An unlisted key gives an empty name.
std::string KeyName(unsigned vk) {
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return std::string(1, static_cast<char>(vk));
  if (vk >= VK_F1 && vk <= VK_F12) return "F" + std::to_string(vk - VK_F1 + 1);
  switch (static_cast<int>(vk)) {
    case VK_BACK: return "BS";
    case VK_TAB: return "TAB";
    case VK_RETURN: return "ENTER";
    case VK_SPACE: return "SPACE";
    case VK_ESCAPE: return "ESC";
    case VK_SHIFT: return "SHIFT";
    case VK_CONTROL: return "CTRL";
    case VK_MENU: return "ALT";
    case VK_LSHIFT: return "LSHIFT";
    case VK_RSHIFT: return "RSHIFT";
    case VK_LCONTROL: return "LCTRL";
    case VK_RCONTROL: return "RCTRL";
    case VK_LMENU: return "LALT";
    case VK_RMENU: return "RALT";
    case VK_LWIN: return "LWIN";
    case VK_CAPITAL: return "CAPSLOCK";
    case VK_NUMLOCK: return "NUMLOCK";
    case VK_PACKET: return "PACKET";
    default: return "";
  }
}

void TraceHookCall(const sim::HookCall& call) {
  const std::string name = KeyName(call.vk);
  // The name, when there is one, follows the hex code after a space, e.g. "HOOK vk=0x41 A
  // WM_KEYDOWN physical passed".
  std::fprintf(stderr, "HOOK vk=%s%s %s %s %s\n", Hex(call.vk).c_str(), name.empty() ? "" : (" " + name).c_str(),
               MessageName(call.message),
               call.injected ? "injected" : "physical", call.swallowed ? "swallowed" : "passed");
}

// Prints one INJECT line per event sent, reading each as a keyboard event; flags other than
// UNICODE and KEYUP are not shown.
void TraceSendInput(const std::vector<INPUT>& events) {
  for (const INPUT& input : events) {
    const auto& ki = input.ki;
    std::string flags;
    if (ki.dwFlags & KEYEVENTF_UNICODE) flags += " UNICODE";
    if (ki.dwFlags & KEYEVENTF_KEYUP) flags += " KEYUP";
    std::fprintf(stderr, "INJECT wVk=%s wScan=%s%s\n", Hex(ki.wVk).c_str(), Hex(ki.wScan).c_str(), flags.c_str());
  }
}

struct Options : cli::DataOptions {
  bool trace = false;
  std::string keys;
};

// --layout NAME is stored as a keyboardlayout setting. A --layout with no value after it, a
// malformed option or a second KEYS fails. An empty KEYS is accepted.
bool Parse(const cli::Args& args, Options& options) {
  bool haveKeys = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--trace") {
      options.trace = true;
    } else if (arg == "--layout") {
      if (i + 1 == args.size()) return false;
      options.settings.emplace_back("keyboardlayout", args[++i]);
    } else if (const auto taken = options.Take(args, i); taken != cli::DataOptions::Taken::No) {
      if (taken == cli::DataOptions::Taken::Malformed) return false;
    } else if (!haveKeys) {
      options.keys = arg;
      haveKeys = true;
    } else {
      return false;
    }
  }
  return haveKeys;
}

int RunType(const cli::Args& args) {
  Options options;
  if (!Parse(args, options)) {
    std::fprintf(stderr, "usage: quilo-cli type [--layout NAME] [--set NAME=VALUE]... [--data DIR] [--trace] KEYS\n");
    return 2;
  }
  std::vector<sim::KeyStroke> strokes;
  try {
    // Parsed before the program starts, so bad notation exits with 2 and nothing runs.
    strokes = sim::ParseKeys(options.keys);
  } catch (const sim::KeysError& error) {
    std::fprintf(stderr, "quilo-cli type: %s\n", error.what());
    return 2;
  }

  cli::HeadlessProgram program(options);
  harness::SimSession& session = program.Session();
  // The trace callbacks are set before Run, so every hook call and injected input from the start
  // onward is printed to stderr.
  if (options.trace) {
    session.desktop.onHookCall = TraceHookCall;
    session.desktop.onSendInput = TraceSendInput;
  }

  bool terminated = false;
  try {
    // Run reports whether the program ended itself. A user action that finds nothing throws and
    // exits with 2.
    terminated = program.Run(strokes);
  } catch (const harness::UserActionError& error) {
    std::fprintf(stderr, "quilo-cli type: %s\n", error.what());
    return 2;
  }
  // The window texts are taken before Exit.
  const std::vector<std::u16string> texts = session.Texts();
  session.Exit();
  // One window: its text as it is; several: one line each, line breaks written as \n and \r.
  if (texts.size() == 1)
    std::printf("%s\n", ToUtf8(texts.front()).c_str());
  else
    for (const auto& text : texts) std::printf("%s\n", cli::OneLine(text).c_str());
  // Returns TerminatedExit when the program ended itself, even though the texts were still
  // printed.
  return terminated ? cli::TerminatedExit : 0;
}

cli::CommandRegistration reg{"type", "type [--layout NAME] [--set NAME=VALUE]... [--data DIR] [--trace] KEYS", RunType};

}  // namespace
