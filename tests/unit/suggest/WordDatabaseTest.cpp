/*
 * Checks loading the word database: a SQLite file, dictionary.dat, holding one Words table per
 * initial plus a Suffix table, read into process-wide word lists and a suffix table. The fixture
 * unloads before and after each test and gives each test its own temporary folder through a
 * simulated desktop; MakeDatabase builds the file from SQL in a single transaction. Load gathers
 * the reported messages, so a test can count one message per missing table or one per bad file.
 * The last tests check the build-generated dictionary and the lookups from table names and
 * initials.
 */
#include "suggest/WordDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sim/SimDesktop.h"
#include "storage/FILE_IO.h"
#include "text/Utf16.h"
#include "GeneratedDictionary.h"

namespace quilo {
namespace {

namespace fs = std::filesystem;

// Each test starts and ends with nothing loaded, since the lists are process-wide.
class WordDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UnloadWordDatabase();
    folder_ = fs::temp_directory_path() / ("quilo-worddb-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    desktop_ = std::make_unique<sim::SimDesktop>();
    desktop_->SetDataFolder(folder_.string());
  }
  void TearDown() override {
    UnloadWordDatabase();
    desktop_.reset();
    fs::remove_all(folder_);
  }

  // Creates dictionary.dat in the test folder from SQL statements.
  void MakeDatabase(const std::string& sql) {
    sqlite3* db = nullptr;
    // Opening creates the file when it is missing, so a second call adds rows to the existing
    // database.
    ASSERT_EQ(sqlite3_open((folder_ / "dictionary.dat").string().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // All statements run as one transaction with syncing off; the error text is copied before
    // sqlite3_free releases it.
    const int rc = sqlite3_exec(db, ("PRAGMA synchronous=OFF; BEGIN;" + sql + "COMMIT;").c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    // The handle is closed before the assertion, because a failing ASSERT returns from the
    // function at once.
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
  }

  // Every word table with a Words column, except those named in missing.
  static std::string AllTablesExcept(const std::vector<std::string_view>& missing) {
    std::string sql;
    for (const auto& table : WordTables)
      if (std::find(missing.begin(), missing.end(), table.Name) == missing.end())
        sql += "CREATE TABLE " + std::string(table.Name) + " (Words TEXT, Extra TEXT);";
    return sql + "CREATE TABLE Suffix (English TEXT, Bangla TEXT);";
  }

  std::vector<std::u16string> Load() {
    std::vector<std::u16string> messages;
    LoadWordDatabase(GetDataFolder(), [&](const std::u16string& text) { messages.push_back(text); });
    return messages;
  }

  fs::path folder_;
  std::unique_ptr<sim::SimDesktop> desktop_;
};

const std::vector<std::u16string>& List(std::string_view table) {
  return WordLists[static_cast<size_t>(WordTableIndex(table))];
}

TEST_F(WordDatabaseTest, ReadsEveryTableInRowOrderKeepingDuplicatesAndLaterSuffixRowsWin) {
  MakeDatabase(AllTablesExcept({}) +
               "INSERT INTO K (Words, Extra) VALUES ('কলম', 'x'), ('কাজ', 'y'), ('কলম', 'z');"
               "INSERT INTO Khandatta (Words) VALUES ('ৎ');"
               "INSERT INTO Kh (Words) VALUES ('খাতা');"
               "INSERT INTO Suffix VALUES ('er', 'ের'), ('ke', 'কে'), ('er', 'এর'), ('Er', 'X');");
  // With every table present, loading reports nothing.
  EXPECT_TRUE(Load().empty());
  EXPECT_TRUE(WordDatabaseLoaded());
  // Rows keep their insert order, and the duplicate কলম is kept.
  EXPECT_EQ(List("K"), (std::vector<std::u16string>{u"কলম", u"কাজ", u"কলম"}));
  EXPECT_EQ(List("Kh"), std::vector<std::u16string>{u"খাতা"});
  EXPECT_EQ(List("Khandatta"), std::vector<std::u16string>{u"ৎ"});
  EXPECT_TRUE(List("A").empty());
  // Suffix keys are exact, so "er" and "Er" are separate; the later "er" row replaces the earlier
  // one, which leaves three keys.
  EXPECT_EQ(SuffixTable.size(), 3u);
  EXPECT_EQ(SuffixTable.at(u"er"), u"এর");
  EXPECT_EQ(SuffixTable.at(u"Er"), u"X");
  EXPECT_EQ(SuffixTable.at(u"ke"), u"কে");
}

TEST_F(WordDatabaseTest, MissingTableIsReportedAndTheRestStillLoads) {
  MakeDatabase(AllTablesExcept({"Y"}) +
               "INSERT INTO Z (Words) VALUES ('যদি');"
               "INSERT INTO A (Words) VALUES ('অথবা');"
               "INSERT INTO Suffix VALUES ('ra', 'রা');");
  // Only the missing table Y is reported, and Z, A and the suffixes still load.
  const auto messages = Load();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], DictionaryLoadFailureMessage(u"C:\\ProgramData\\Quilo\\"));
  EXPECT_EQ(List("Z"), std::vector<std::u16string>{u"যদি"});
  EXPECT_EQ(List("A"), std::vector<std::u16string>{u"অথবা"});
  EXPECT_EQ(SuffixTable.at(u"ra"), u"রা");
}

TEST_F(WordDatabaseTest, EachMissingTableShowsItsOwnMessage) {
  MakeDatabase(AllTablesExcept({"Y", "Rrh", "Suffix"}));
  EXPECT_EQ(Load().size(), 2u);
}

TEST_F(WordDatabaseTest, MissingOrDamagedFileIsReportedOnce) {
  const std::u16string expected =
      u"Could not load dictionary!\n\nMake sure 'dictionary.dat' is present in C:\\ProgramData\\Quilo\\"
      u" folder or\n'dictionary.dat' file is not corrupted.\n\nReinstalling Quilo may solve this problem.";
  EXPECT_EQ(Load(), std::vector<std::u16string>{expected});
  EXPECT_FALSE(WordDatabaseLoaded());

  // 4096 repeated bytes that are not a database give the same message as a missing file, and every
  // list stays empty.
  std::ofstream(folder_ / "dictionary.dat", std::ios::binary) << std::string(4096, '\x5a');
  EXPECT_EQ(Load(), std::vector<std::u16string>{expected});
  for (const auto& list : WordLists) EXPECT_TRUE(list.empty());
}

TEST_F(WordDatabaseTest, SecondLoadDoesNothingUntilUnloaded) {
  MakeDatabase(AllTablesExcept({}) + "INSERT INTO M (Words) VALUES ('মা');");
  Load();
  // Adds a row to the file that is already loaded; the next load changes nothing until the
  // database is unloaded.
  MakeDatabase("INSERT INTO M (Words) VALUES ('মাটি');");
  Load();
  EXPECT_EQ(List("M"), std::vector<std::u16string>{u"মা"});
  UnloadWordDatabase();
  EXPECT_TRUE(List("M").empty());
  Load();
  // After the unload, the reload reads both rows in order.
  EXPECT_EQ(List("M"), (std::vector<std::u16string>{u"মা", u"মাটি"}));
}

TEST(WordTablesTest, NamesAndInitialsFindTheirTable) {
  EXPECT_EQ(WordTableIndex("A"), 0);
  EXPECT_EQ(WordTableIndex("Khandatta"), 46);
  EXPECT_EQ(WordTableIndex("dd"), -1);  // names are matched as written
  EXPECT_EQ(WordTableOfInitial(u'\u09DF'), WordTableIndex("Y"));   // precomposed YYA
  EXPECT_EQ(WordTableOfInitial(u'\u09AF'), WordTableIndex("Z"));
  EXPECT_EQ(WordTableOfInitial(u'\u09DC'), WordTableIndex("Rr"));
  EXPECT_EQ(WordTableOfInitial(u'\u09BE'), -1);  // a vowel sign begins no word
  EXPECT_EQ(WordTableOfInitial(u'a'), -1);
}

// The dictionary the build generates from the hunspell list and data/suffixes.tsv.
class GeneratedDictionaryTest : public testing::GeneratedDictionarySuite {};

TEST_F(GeneratedDictionaryTest, EveryWordSitsInTheTableOfItsInitialInFileOrder) {
  size_t total = 0;
  // Every word must be non-empty, start with its table's initial and contain no '/'.
  for (size_t i = 0; i < WordTableCount; ++i) {
    for (const auto& word : WordLists[i]) {
      ASSERT_FALSE(word.empty()) << WordTables[i].Name;
      ASSERT_EQ(word.front(), WordTables[i].Initial) << WordTables[i].Name << ": " << ToUtf8(word);
      ASSERT_EQ(word.find(u'/'), std::u16string::npos) << ToUtf8(word);
    }
    total += WordLists[i].size();
  }
  // The hunspell list has no word with another initial, so nothing is skipped.
  std::ifstream dic("/usr/share/hunspell/bn_BD.dic");
  size_t declared = 0;
  // The first token of the .dic file is its declared word count, and the loaded total must match
  // it.
  dic >> declared;
  EXPECT_EQ(total, declared);
  ASSERT_GE(List("A").size(), 2u);
  EXPECT_EQ(List("A")[0], u"অংশ");
  EXPECT_EQ(List("A")[1], u"অংশগ্রহণ");
}

TEST_F(GeneratedDictionaryTest, SuffixTableHoldsEveryRowOfOurList) {
  std::ifstream in(std::string(QUILO_SOURCE_DIR) + "/data/suffixes.tsv");
  ASSERT_TRUE(in);
  size_t rows = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    const std::u16string english = FromUtf8(line.substr(0, tab));
    // Every English suffix spelling must be lowercase ASCII letters only.
    for (char16_t c : english) EXPECT_TRUE(c >= u'a' && c <= u'z') << line;
    ASSERT_TRUE(SuffixTable.contains(english)) << line;
    EXPECT_EQ(SuffixTable.at(english), FromUtf8(line.substr(tab + 1))) << line;
    ++rows;
  }
  EXPECT_EQ(SuffixTable.size(), rows);  // no English spelling listed twice
  EXPECT_GE(rows, 40u);
}

}  // namespace
}  // namespace quilo
