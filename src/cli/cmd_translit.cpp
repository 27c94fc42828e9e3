// quilo-cli translit: the transliteration of each word, one line per word.
#include <cstdio>
#include <string>

#include "cli/Command.h"
#include "cli/DataOptions.h"
#include "phonetic/clsEnglishToBangla.h"
#include "platform/sim/SimDesktop.h"
#include "storage/FILE_IO.h"
#include "text/Utf16.h"
#include "storage/reg_rw.h"
#include "suggest/PostcorrectionEx.h"

namespace {

using quilo::cli::Args;
using quilo::cli::DataOptions;

constexpr const char* Usage = "translit [--autocorrect] [--data DIR] [--set NAME=VALUE]... WORD...";

// Only the settings the transliteration reads.
bool SetSetting(const std::pair<std::string, std::string>& setting) {
  const auto& [name, text] = setting;
  const std::u16string value = quilo::FromUtf8(text);
  if (name == "dot") quilo::Settings().dot = value;
  else if (name == "charwithdot") quilo::Settings().charwithdot = value;
  else return false;
  return true;
}

// The correction and emoji lists that auto-correct consults, from the data folder.
bool LoadLists(const std::string& dataDir) {
  // The desktop holds dataDir as the data folder for the load below and goes away when the
  // function returns.
  quilo::sim::SimDesktop desktop;
  desktop.SetDataFolder(dataDir);
  bool ok = true;
  // Every message the load reports is printed and marks the result as failed.
  quilo::LoadCorrectionDictionaries(quilo::GetDataFolder(), [&](const std::u16string& message) {
    std::fprintf(stderr, "quilo-cli translit: %s\n", quilo::ToUtf8(message).c_str());
    ok = false;
  });
  return ok;
}

int Run(const Args& args) {
  // The defaults are set before parsing, so a later --set replaces them.
  quilo::Settings().dot = u"true";
  quilo::Settings().charwithdot = u"false";
  bool autoCorrect = false;
  DataOptions options;
  Args words;
  for (size_t i = 0; i < args.size(); ++i) {
    // The size before Take tells whether this argument added a setting; only then is the setting's
    // name checked.
    const std::size_t settingsBefore = options.settings.size();
    if (args[i] == "--autocorrect") {
      autoCorrect = true;
    } else if (const auto taken = options.Take(args, i); taken == DataOptions::Taken::No) {
      words.push_back(args[i]);
    } else if (taken == DataOptions::Taken::Malformed ||
               (options.settings.size() > settingsBefore && !SetSetting(options.settings.back()))) {
      std::fprintf(stderr, "quilo-cli translit: unknown setting '%s' (dot, charwithdot)\n", args[i].c_str());
      return 2;
    }
  }
  // The lists are loaded only with --autocorrect. A load failure exits with 1, not the usage code
  // 2.
  if (autoCorrect && !LoadLists(options.data)) return 1;

  quilo::TEnglishToBangla converter(quilo::TransliterationOptions());
  converter.SetAutoCorrectEnabled(autoCorrect);
  // Prints one output line per word, in argument order. With no words nothing is printed and the
  // exit is 0.
  for (const auto& word : words)
    std::printf("%s\n", quilo::ToUtf8(converter.Convert(quilo::FromUtf8(word))).c_str());
  return 0;
}

quilo::cli::CommandRegistration reg{"translit", Usage, Run};

}  // namespace
