// quilo-cli suggest: types a word with the phonetic layout in Bangla mode on the simulated
// desktop and prints the candidate list, the selected candidate marked "* ".
#include <cstdio>
#include <string>

#include "cli/Command.h"
#include "cli/DataOptions.h"
#include "cli/ScratchFolder.h"
#include "platform/sim/KeysNotation.h"
#include "platform/sim/SimSession.h"
#include "storage/Utf16.h"
#include "storage/reg_rw.h"
#include "suggest/ACompletion.h"
#include "ui/Widgets.h"

namespace {

using namespace quilo;

constexpr int TerminatedExit = 3;
constexpr const char* Usage = "suggest [--set NAME=VALUE]... [--data DIR] WORD";

struct Options : cli::DataOptions {
  std::string word;
};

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
  for (char c : word) keys += c == '{' ? std::string("{LBRACE}") : std::string(1, c);
  return keys;
}

std::string OneLine(std::u16string_view text) {
  std::string out;
  for (char c : ToUtf8(text)) out += (c == '\n' || c == '\r') ? ' ' : c;
  return out;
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
    sim::ParseKeys(keys);
  } catch (const sim::KeysError& error) {
    std::fprintf(stderr, "quilo-cli suggest: %s\n", error.what());
    return 2;
  }

  const cli::ScratchFolder scratch;
  sim::SimSession session(options.data, scratch.Path());
  session.desktop.SetRegString(SettingsKey, u"keyboardlayout", u"Quilo Phonetic");
  options.WriteSettings(session.desktop);
  session.desktop.onMessageBox = [](const sim::MessageBoxRecord& box) {
    std::fprintf(stderr, "MESSAGEBOX %s: %s\n", OneLine(box.caption).c_str(), OneLine(box.text).c_str());
  };
  int result = 0;
  if (session.Start() != StartResult::Running || ui::Application().Terminated()) {
    result = TerminatedExit;
  } else {
    session.Type(keys);
    const auto& list = AutoCompEx->DataOut;
    for (std::size_t i = 0; i < list.Items.size(); ++i)
      std::printf("%s%s\n", static_cast<int>(i) == list.ItemIndex ? "* " : "  ", OneLine(list.Items[i]).c_str());
    if (ui::Application().Terminated()) result = TerminatedExit;
  }
  session.Exit();
  return result;
}

cli::CommandRegistration reg{"suggest", Usage, RunSuggest};

}  // namespace
