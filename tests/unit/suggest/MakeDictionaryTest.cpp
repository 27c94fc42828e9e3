// The build's dictionary generator on small lists of its own, read back by the loader.
#ifdef QUILO_MAKE_DICTIONARY
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/sim/SimDesktop.h"
#include "storage/FILE_IO.h"
#include "suggest/WordDatabase.h"

namespace quilo {
namespace {

namespace fs = std::filesystem;

// Each test gets its own process-id folder as the data folder, emptied first. The word database is
// unloaded before and after, since its lists are shared across the process.
class MakeDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UnloadWordDatabase();
    folder_ = fs::temp_directory_path() / ("quilo-mkdict-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    desktop_.SetDataFolder(folder_.string());
  }
  void TearDown() override {
    UnloadWordDatabase();
    fs::remove_all(folder_);
  }

  // Runs the generator; returns its exit code and leaves what it reported in Reported().
  int Generate(const std::string& words, const std::string& suffixes, const std::string& extra = "") {
    // Binary mode keeps CR LF and every byte exactly as the test gives them.
    std::ofstream(folder_ / "words.dic", std::ios::binary) << words;
    std::ofstream(folder_ / "extra.txt", std::ios::binary) << extra;
    std::ofstream(folder_ / "suffixes.tsv", std::ios::binary) << suffixes;
    // Every path is quoted. The generator gets the words, extra and suffix files and the output
    // path, and its error output goes to the report file.
    const std::string command = std::string("\"") + QUILO_MAKE_DICTIONARY + "\" \"" + (folder_ / "words.dic").string() +
                                "\" \"" + (folder_ / "extra.txt").string() + "\" \"" +
                                (folder_ / "suffixes.tsv").string() + "\" \"" +
                                (folder_ / "dictionary.dat").string() + "\" 2> \"" + (folder_ / "report").string() + "\"";
    // std::system returns a wait status; WEXITSTATUS extracts the generator's exit code from it.
    return WEXITSTATUS(std::system(command.c_str()));
  }
  std::string Reported() const {
    std::ifstream in(folder_ / "report");
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static const std::vector<std::u16string>& List(std::string_view table) {
    return WordLists[static_cast<size_t>(WordTableIndex(table))];
  }

  fs::path folder_;
  sim::SimDesktop desktop_;
};

TEST_F(MakeDictionaryTest, WordsGoInFileOrderToTheTableOfTheirInitial) {
  // The first line is a count. Blank lines are skipped and "/flags" are stripped. The duplicate
  // word is kept in file order, and "abc" has no table, so it is reported without failing. This
  // gives five words in all. In the suffix file, comment and blank lines are skipped, leaving two
  // rows.
  ASSERT_EQ(Generate("5\nকলম/SX\r\nঅংশ\nকাজ/A\nabc\n\xE0\xA7\x9C\nকলম\n\n",
                     "# comment\ner\tের\n\nra\tরা\n"),
            0);
  EXPECT_NE(Reported().find("abc"), std::string::npos);  // an initial without a table is reported
  LoadWordDatabase(GetDataFolder(), [](const std::u16string&) { FAIL(); });
  EXPECT_EQ(List("K"), (std::vector<std::u16string>{u"কলম", u"কাজ", u"কলম"}));
  EXPECT_EQ(List("A"), std::vector<std::u16string>{u"অংশ"});
  // The single precomposed letter forms its own entry in table "Rr".
  EXPECT_EQ(List("Rr"), std::vector<std::u16string>{u"\u09DC"});  // precomposed RRA
  size_t total = 0;
  for (const auto& list : WordLists) total += list.size();
  EXPECT_EQ(total, 5u);
  EXPECT_EQ(SuffixTable.size(), 2u);
  EXPECT_EQ(SuffixTable.at(u"ra"), u"রা");
}

TEST_F(MakeDictionaryTest, HasantaZwnjWordsAlsoEnterWithoutItAndExtraWordsOnlyWhenNew) {
  // A ZWNJ right after a hasanta also yields a copy without it, placed just after the original.
  // Extra words enter only if not already present: বেশী and উল্টা are skipped, while বেশি and
  // রবীন্দ্রনাথ are added.
  ASSERT_EQ(Generate("4\nউল্\u200Cটা/S\nআট্\u200Cকা\u200C\nআট্কা\nবেশী\n", "",
                     "# ours\nবেশি\r\nবেশী\n\nউল্টা\nরবীন্দ্রনাথ\n"),
            0);
  LoadWordDatabase(GetDataFolder(), [](const std::u16string&) { FAIL(); });
  // A word already listed is not added again; a ZWNJ not after a hasanta stays.
  EXPECT_EQ(List("U"), (std::vector<std::u16string>{u"উল্\u200Cটা", u"উল্টা"}));
  EXPECT_EQ(List("AA"), (std::vector<std::u16string>{u"আট্\u200Cকা\u200C", u"আট্কা\u200C", u"আট্কা"}));
  EXPECT_EQ(List("B"), (std::vector<std::u16string>{u"বেশী", u"বেশি"}));
  EXPECT_EQ(List("R"), std::vector<std::u16string>{u"রবীন্দ্রনাথ"});
}

TEST_F(MakeDictionaryTest, MalformedSuffixRowFailsTheBuild) {
  // The malformed rows are a space instead of a tab, an empty value, an empty key and a third
  // column. Each must make the generator exit nonzero and report "suffixes.tsv:1".
  for (const char* suffixes : {"er ের\n", "er\t\n", "\tের\n", "er\tের\tx\n"}) {
    EXPECT_NE(Generate("1\nকলম\n", suffixes), 0) << suffixes;
    EXPECT_NE(Reported().find("suffixes.tsv:1"), std::string::npos) << suffixes;
  }
}

}  // namespace
}  // namespace quilo
#endif
