// quilo-cli regex: the dictionary search expression of each word, one line per word.
#include <cstdio>

#include "cli/Command.h"
#include "phonetic/clsPhoneticRegExBuilder.h"
#include "text/Utf16.h"

static quilo::cli::CommandRegistration reg{
    "regex", "regex WORD...   the dictionary search expression (unanchored) of each English word",
    [](const quilo::cli::Args& a) {
      quilo::TEnglishToRegEx builder;
      for (const std::string& word : a) {
        std::printf("%s\n", quilo::ToUtf8(builder.Convert(quilo::FromUtf8(word))).c_str());
      }
      return 0;
    }};
