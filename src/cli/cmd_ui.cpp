// quilo-cli ui: like type, then prints the interface as one JSON object: the field, the message
// boxes, the forms on screen with their controls and the tray icon, taken after KEYS, and the
// settings and the start-with-Windows value, taken after the exit sequence.
#include <cstdio>
#include <string>

#include "cli/Command.h"
#include "cli/DataOptions.h"
#include "cli/HeadlessProgram.h"
#include "harness/UiSnapshot.h"
#include "harness/UserActions.h"
#include "platform/sim/KeysNotation.h"

namespace {

using namespace quilo;

constexpr char Usage[] = "ui [--layout NAME] [--set NAME=VALUE]... [--data DIR] KEYS";

int RunUi(const cli::Args& args) {
  cli::DataOptions options;
  std::string keys;
  bool haveKeys = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--layout" && i + 1 < args.size()) {
      options.settings.emplace_back("keyboardlayout", args[++i]);
    } else if (const auto taken = options.Take(args, i); taken != cli::DataOptions::Taken::No) {
      if (taken == cli::DataOptions::Taken::Malformed) haveKeys = false, i = args.size();
    } else if (!haveKeys) {
      keys = args[i];
      haveKeys = true;
    } else {
      haveKeys = false;
      break;
    }
  }
  if (!haveKeys) {
    std::fprintf(stderr, "usage: quilo-cli %s\n", Usage);
    return 2;
  }
  std::vector<sim::KeyStroke> strokes;
  try {
    strokes = sim::ParseKeys(keys);
  } catch (const sim::KeysError& error) {
    std::fprintf(stderr, "quilo-cli ui: %s\n", error.what());
    return 2;
  }

  cli::HeadlessProgram program(options);
  bool terminated = false;
  try {
    terminated = program.Run(strokes);
  } catch (const harness::UserActionError& error) {
    std::fprintf(stderr, "quilo-cli ui: %s\n", error.what());
    return 2;
  }
  harness::UiSnapshot snapshot = harness::TakeScreen(program.Session());
  program.Session().Exit();
  harness::TakeStored(program.Session(), snapshot);
  std::printf("%s\n", harness::ToJson(snapshot).c_str());
  return terminated ? cli::TerminatedExit : 0;
}

cli::CommandRegistration reg{"ui", Usage, RunUi};

}  // namespace
