// Every entry of the shipped post-correction list types a well-formed word: a dictionary word, a
// dictionary word with an ending of the suffix table, or a listed exception.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <unordered_set>

#include "GeneratedDictionary.h"
#include "phonetic/BanglaChars.h"
#include "phonetic/clsEnglishToBangla.h"
#include "storage/reg_rw.h"
#include "suggest/PostcorrectionEx.h"
#include "suggest/WordSearch.h"

namespace quilo::testing {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), {}};
}

std::set<std::u16string> Exceptions() {
  std::set<std::u16string> words;
  std::istringstream in(ReadFile(std::string(QUILO_SOURCE_DIR) + "/tests/data/postcorrection_exceptions.txt"));
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') words.insert(FromUtf8(line));
  return words;
}

class ShippedPostcorrections : public GeneratedDictionarySuite {
 protected:
  void SetUp() override {
    for (const auto& table : WordLists) words.insert(table.begin(), table.end());
    Settings().dot = u"true";
    Settings().charwithdot = u"false";
    EmojiList().clear();
    AddPostCorrectionLines(FromUtf8(ReadFile(std::string(QUILO_SOURCE_DIR) + "/data/postcorrections.txt")),
                           PostCorrectionList());
  }
  void TearDown() override { PostCorrectionList().clear(); }

  // A dictionary word, or one joined with a suffix of the table as the suggestions join them or
  // as written (khanda ta stays before a consonant: বিদ্যুৎকে).
  bool IsWord(const std::u16string& text) const {
    if (words.contains(text)) return true;
    for (const auto& [english, bangla] : SuffixTable) {
      // The join may add a ya or rewrite the stem's last letter: stems one shorter or as long.
      for (size_t cut : {bangla.size(), bangla.size() + 1}) {
        if (text.size() <= cut) continue;
        const std::u16string start = text.substr(0, text.size() - cut);
        for (const std::u16string& stem : {start, start + u'\u0982', start + u'\u09CE'})
          if (words.contains(stem) && (JoinSuffix(stem, bangla) == text || stem + bangla == text)) return true;
      }
    }
    return false;
  }

  std::unordered_set<std::u16string> words;
};

TEST_F(ShippedPostcorrections, EveryEntryTypesAWellFormedWord) {
  const auto exceptions = Exceptions();
  TEnglishToBangla converter(TransliterationOptions());  // auto-correct on, as the engine's first conversion
  int faults = 0;
  for (const auto& [key, value] : PostCorrectionList()) {
    const std::u16string typed = converter.Convert(key);
    const bool word = IsWord(typed) || exceptions.contains(typed);
    const bool wellFormed = FindMalformed(typed) == std::u16string_view::npos;
    if ((!word || !wellFormed) && ++faults <= 20)
      ADD_FAILURE() << ToUtf8(key) << " " << ToUtf8(value) << " -> " << ToUtf8(typed)
                    << (wellFormed ? ": not a dictionary word or a listed exception" : ": malformed");
  }
  EXPECT_EQ(faults, 0);
  EXPECT_GT(PostCorrectionList().size(), 0u);
}

TEST_F(ShippedPostcorrections, ExceptionsAreNeededAndWellFormed) {
  for (const auto& word : Exceptions()) {
    EXPECT_FALSE(IsWord(word)) << ToUtf8(word) << " is a word: the exception is not needed";
    EXPECT_EQ(FindMalformed(word), std::u16string_view::npos) << ToUtf8(word);
  }
}

}  // namespace
}  // namespace quilo::testing
