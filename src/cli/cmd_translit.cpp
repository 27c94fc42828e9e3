// quilo-cli translit: the transliteration of each word, one line per word.
#include <cstdio>
#include <string>

#include "cli/Command.h"
#include "phonetic/clsEnglishToBangla.h"
#include "platform/sim/SimDesktop.h"
#include "storage/FILE_IO.h"
#include "storage/Utf16.h"
#include "storage/reg_rw.h"
#include "suggest/PostcorrectionEx.h"

namespace {

using quilo::cli::Args;

constexpr const char* Usage = "translit [--autocorrect] [--data DIR] [--set NAME=VALUE]... WORD...";

// Only the settings the transliteration reads.
bool SetSetting(const std::string& assignment) {
  const auto eq = assignment.find('=');
  if (eq == std::string::npos) return false;
  const std::string name = assignment.substr(0, eq);
  const std::u16string value = quilo::FromUtf8(assignment.substr(eq + 1));
  if (name == "dot") quilo::Settings().dot = value;
  else if (name == "charwithdot") quilo::Settings().charwithdot = value;
  else return false;
  return true;
}

// The correction and emoji lists that auto-correct consults, from the data folder.
bool LoadLists(const std::string& dataDir) {
  quilo::sim::SimDesktop desktop;
  desktop.SetDataFolder(dataDir);
  bool ok = true;
  quilo::LoadCorrectionDictionaries(quilo::GetDataFolder(), [&](const std::u16string& message) {
    std::fprintf(stderr, "quilo-cli translit: %s\n", quilo::ToUtf8(message).c_str());
    ok = false;
  });
  return ok;
}

int Run(const Args& args) {
  quilo::Settings().dot = u"true";
  quilo::Settings().charwithdot = u"false";
  bool autoCorrect = false;
  std::string dataDir = QUILO_DEFAULT_DATA_DIR;
  Args words;
  for (size_t i = 0; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--autocorrect") {
      autoCorrect = true;
    } else if (args[i] == "--data" && hasValue) {
      dataDir = args[++i];
    } else if (args[i] == "--set" && hasValue) {
      if (!SetSetting(args[++i])) {
        std::fprintf(stderr, "quilo-cli translit: unknown setting '%s' (dot, charwithdot)\n", args[i].c_str());
        return 2;
      }
    } else {
      words.push_back(args[i]);
    }
  }
  if (autoCorrect && !LoadLists(dataDir)) return 1;

  quilo::TEnglishToBangla converter;
  converter.SetAutoCorrectEnabled(autoCorrect);
  for (const auto& word : words)
    std::printf("%s\n", quilo::ToUtf8(converter.Convert(quilo::FromUtf8(word))).c_str());
  return 0;
}

quilo::cli::CommandRegistration reg{"translit", Usage, Run};

}  // namespace
