// quilo-cli suggest: types a word with the phonetic layout in Bangla mode on the simulated
// desktop and prints the candidate list, the selected candidate marked "* ".
#include <cstdio>
#include <string>

#include "cli/Command.h"
#include "cli/DataOptions.h"
#include "cli/HeadlessProgram.h"
#include "platform/sim/KeysNotation.h"
#include "harness/SimSession.h"
#include "shell/Quilo.h"
#include "suggest/ACompletion.h"
#include "ui/Widgets.h"

namespace {

using namespace quilo;

constexpr const char* Usage = "suggest [--set NAME=VALUE]... [--data DIR] WORD";

// Adds the one positional WORD to the shared --set and --data options.
struct Options : cli::DataOptions {
  std::string word;
};

// Each argument is first offered to Take, which consumes the options it knows and fails on a
// malformed one. The first leftover argument is the word, and a second leftover fails. An empty
// word also fails, so `suggest ""` prints the usage.
bool Parse(const cli::Args& args, Options& options) {
  bool haveWord = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (const auto taken = options.Take(args, i); taken != cli::DataOptions::Taken::No) {
      if (taken == cli::DataOptions::Taken::Malformed) return false;
    } else if (!haveWord) {
      options.word = args[i];
      haveWord = true;
    } else {
      return false;
    }
  }
  return haveWord && !options.word.empty();
}

// The word as keys: every character is its own key; "{" has a name of its own.
std::string WordKeys(const std::string& word) {
  std::string keys;
  // Only "{" is rewritten, because the notation reads it as the start of a named key: "a{b"
  // becomes "a{LBRACE}b".
  for (char c : word) keys += c == '{' ? std::string("{LBRACE}") : std::string(1, c);
  return keys;
}

int RunSuggest(const cli::Args& args) {
  Options options;
  if (!Parse(args, options)) {
    std::fprintf(stderr, "usage: quilo-cli %s\n", Usage);
    return 2;
  }
  std::string keys;
  try {
    keys = "{F10}" + WordKeys(options.word);
    // Parsed only to check the notation, and the result is dropped. A bad WORD exits with 2 before
    // the program starts, and Type parses the same string again.
    sim::ParseKeys(keys);
  } catch (const sim::KeysError& error) {
    std::fprintf(stderr, "quilo-cli suggest: %s\n", error.what());
    return 2;
  }

  cli::HeadlessProgram program(options, u"Quilo Phonetic");
  harness::SimSession& session = program.Session();
  int result = 0;
  // When the start doesn't reach Running, or the program has already ended, nothing is typed or
  // printed.
  if (session.Start() != StartResult::Running || ui::Application().Terminated()) {
    result = cli::TerminatedExit;
  } else {
    session.Type(keys);
    const auto& list = RunningCandidateWindow()->DataOut;
    for (std::size_t i = 0; i < list.Items.size(); ++i)
      std::printf("%s%s\n", static_cast<int>(i) == list.ItemIndex ? "* " : "  ", cli::OneLine(list.Items[i]).c_str());
    if (ui::Application().Terminated()) result = cli::TerminatedExit;
  }
  session.Exit();
  return result;
}

cli::CommandRegistration reg{"suggest", Usage, RunSuggest};

}  // namespace
