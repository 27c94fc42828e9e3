// quilo-cli translit: the transliteration of each word, one line per word.
#include <cstdio>
#include <string>

#include "cli/Command.h"
#include "phonetic/clsEnglishToBangla.h"
#include "storage/Utf16.h"
#include "storage/reg_rw.h"

namespace {

using quilo::cli::Args;

// The settings the transliteration reads, with their defaults.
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

int Run(const Args& args) {
  quilo::Settings().dot = u"true";
  quilo::Settings().charwithdot = u"false";
  quilo::TEnglishToBangla converter;
  converter.SetAutoCorrectEnabled(false);
  Args words;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--autocorrect") {
      converter.SetAutoCorrectEnabled(true);
    } else if (args[i] == "--set" && i + 1 < args.size()) {
      if (!SetSetting(args[++i])) {
        std::fprintf(stderr, "translit: unknown setting '%s' (dot, charwithdot)\n", args[i].c_str());
        return 2;
      }
    } else {
      words.push_back(args[i]);
    }
  }
  for (const auto& word : words)
    std::printf("%s\n", quilo::ToUtf8(converter.Convert(quilo::FromUtf8(word))).c_str());
  return 0;
}

quilo::cli::CommandRegistration reg{"translit", "translit [--autocorrect] [--set NAME=VALUE]... WORD...", Run};

}  // namespace
