// Every row of our suffix list, tried on a dictionary word: typing the word with the suffix must
// offer the inflected form that the row builds from the stem the search finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "phonetic/clsPhoneticRegExBuilder.h"
#include "storage/FILE_IO.h"
#include "text/Utf16.h"
#include "GeneratedDictionary.h"
#include "suggest/WordDatabase.h"
#include "suggest/WordSearch.h"

namespace quilo {
namespace {

// Tab-separated rows of a data file, without empty lines and "#" comments.
std::vector<std::vector<std::string>> ReadRows(const std::string& path) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    for (size_t start = 0;;) {
      const size_t tab = line.find('\t', start);
      fields.push_back(line.substr(start, tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    rows.push_back(fields);
  }
  return rows;
}

class SuffixTableTest : public testing::GeneratedDictionarySuite {
 protected:
  // The suffix forms of Typed when the suffix table holds only the row English -> Bangla, with the
  // cache filled as typing Typed letter by letter fills it.
  static TWordList SuffixFormsWithOnlyRow(const std::u16string& Typed, const std::u16string& English,
                                          const std::u16string& Bangla) {
    TEnglishToRegEx builder;
    TPhoneticCacheArray cache;
    static TWordIndex index;  // sorted once for all rows
    for (size_t n = 1; n <= Typed.size(); ++n) {
      const std::u16string core = Typed.substr(0, n);
      cache[n - 1].EStr = core;
      SearchWordLists(WordLists, index, core, builder.Convert(core), cache[n - 1].Results);
    }
    TWordList forms;
    AddSuffixForms(Typed, cache, [&](const std::u16string& e) { return e == English ? &Bangla : nullptr; }, forms);
    return forms;
  }
};

TEST_F(SuffixTableTest, EveryRowInflectsADictionaryWord) {
  const auto rows = ReadRows(std::string(QUILO_SOURCE_DIR) + "/data/suffixes.tsv");
  std::map<std::string, std::vector<std::vector<std::string>>> cases;
  for (const auto& c : ReadRows(std::string(QUILO_SOURCE_DIR) + "/tests/data/suffix_words.tsv")) {
    ASSERT_EQ(c.size(), 3u);
    cases[c[0]].push_back(c);
  }
  ASSERT_GE(rows.size(), 40u);
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 2u);
    const std::u16string english = FromUtf8(row[0]);
    // The generated table holds the row as written.
    ASSERT_TRUE(SuffixTable.contains(english)) << row[0];
    const std::u16string& bangla = SuffixTable.at(english);
    EXPECT_EQ(bangla.find(u'\u09BC'), std::u16string::npos) << row[0] << ": write precomposed letters";

    ASSERT_TRUE(cases.contains(row[0])) << "no case for the suffix " << row[0];
    for (const auto& c : cases[row[0]]) {
      const std::u16string typed = FromUtf8(c[1]);
      const auto forms = SuffixFormsWithOnlyRow(typed, english, bangla);
      EXPECT_NE(std::find(forms.begin(), forms.end(), FromUtf8(c[2])), forms.end())
          << c[1] << " + " << row[0] << " should offer " << c[2];
    }
    cases.erase(row[0]);
  }
  for (const auto& [english, unused] : cases) ADD_FAILURE() << "case for a suffix not in the list: " << english;
}

}  // namespace
}  // namespace quilo
