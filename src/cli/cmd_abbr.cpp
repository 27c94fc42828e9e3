// quilo-cli abbr: the Bangla reading of each capital-letter abbreviation, one line per word.
#include <cstdio>

#include "cli/Command.h"
#include "phonetic/clsAbbreviation.h"
#include "text/Utf16.h"

namespace {

int Run(const quilo::cli::Args& args) {
  const quilo::TAbbreviation abbreviation;
  for (const auto& word : args)
    std::printf("%s\n", quilo::ToUtf8(abbreviation.CheckConvert(quilo::FromUtf8(word))).c_str());
  return 0;
}

quilo::cli::CommandRegistration reg{"abbr", "abbr WORD...", Run};

}  // namespace
