/*
 * Checks the correction lists: the case-insensitive post-correction and meaning dictionaries and
 * the exact-key emoji dictionary, the line parsers that fill them, the lists packed with the
 * build, and reading and writing files in a data folder. The shipped-list fixture loads all three
 * lists once per suite through a simulated desktop, and any reported message fails the test. The
 * data-folder fixture gives each test its own empty temporary folder and clears the user
 * corrections before and after, because those lists are process-wide. Load messages are gathered
 * through a callback, so a test can compare their exact text, order and count.
 */
#include "suggest/PostcorrectionEx.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "phonetic/clsEnglishToBangla.h"
#include "platform/sim/SimDesktop.h"
#include "storage/Encp.h"
#include "storage/FILE_IO.h"
#include "text/Utf16.h"

namespace quilo {
namespace {

namespace fs = std::filesystem;

TEST(CorrectionDictionaries, PostCorrectionKeysIgnoreCaseEmojiKeysDoNot) {
  // Keys are matched ignoring case, so "amar" and "AMAR" both find the entry stored as "Amar".
  TCaseInsensitiveDictionary post{{u"Amar", u"amaar"}};
  EXPECT_EQ(post.count(u"amar"), 1u);
  EXPECT_EQ(post.count(u"AMAR"), 1u);
  EXPECT_EQ(post.count(u"amr"), 0u);
  post[u"AMAR"] = u"later";  // same key: the later value wins
  EXPECT_EQ(post.size(), 1u);
  EXPECT_EQ(post.at(u"amar"), u"later");

  // Keys are compared exactly, so "ok" misses the "Ok" entry.
  TDictionary emoji{{u":)", u":)"}, {u"Ok", u"Ok"}};
  EXPECT_EQ(emoji.count(u"ok"), 0u);
  EXPECT_EQ(emoji.count(u"Ok"), 1u);
}

TEST(CorrectionDictionaries, PostCorrectionLinesAreTrimmedSplitAndAppliedInSortedOrder) {
  TCaseInsensitiveDictionary list;
  // "KNO kemon" sorts before "kno keno", so keno is applied last although it comes first.
  AddPostCorrectionLines(u"kno keno\r\n  tmr tOmar\t \nKNO kemon\rapni ap`ni\n\nlonely\nTMR TOMAR", list);
  EXPECT_EQ(list.at(u"kno"), u"keno");
  EXPECT_EQ(list.at(u"Tmr"), u"tOmar");  // "TMR TOMAR" is the same line ignoring case: applied once
  EXPECT_EQ(list.at(u"apni"), u"ap`ni");
  EXPECT_EQ(list.at(u""), u"lonely");  // a line without a blank is all value
  // Four keys remain: kno, tmr, apni and the empty key.
  EXPECT_EQ(list.size(), 4u);
}

TEST(CorrectionDictionaries, MeaningLinesMustStartWithSlashAndLaterLinesWin) {
  TCaseInsensitiveDictionary list;
  // "meaning x" has no leading slash and is dropped; the blanks and \r around "/water" are
  // trimmed; "/AB Y" replaces "/ab X" because keys ignore case.
  AddMeaningLines(u"/ab X\nmeaning x\n  /water পানি  \r\n/AB Y\n/thank you ধন্যবাদ\n", list);
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(list.at(u"/ab"), u"Y");
  EXPECT_EQ(list.at(u"/WATER"), u"পানি");
  EXPECT_EQ(list.at(u"/thank"), u"you ধন্যবাদ");  // the value is everything after the first blank
  EXPECT_FALSE(list.contains(u"meaning"));
}

TEST(CorrectionDictionaries, EmojiKeysAreExact) {
  TDictionary list;
  // Exact keys keep ":D" and ":d" apart, and the repeated ":D" line adds no entry, which leaves
  // three.
  AddEmojiLines(u":D :D\n:d :d\n:D :D\n:P :p\n", list);
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(list.at(u":D"), u":D");
  EXPECT_EQ(list.at(u":d"), u":d");
  EXPECT_EQ(list.at(u":P"), u":p");  // kept as written: the transliterator ignores such entries
}

// The lists the build packs from data/.
class ShippedCorrectionDictionaries : public ::testing::Test {
 protected:
  // Runs once for the whole suite: a simulated desktop is pointed at the source data folder, then
  // all three lists are loaded, and any message fails the test.
  static void SetUpTestSuite() {
    sim::SimDesktop desktop;
    desktop.SetDataFolder(QUILO_DATA_DIR);
    LoadCorrectionDictionaries(GetDataFolder(), [](const std::u16string& text) { FAIL() << ToUtf8(text); });
  }
  // True only for non-empty text made of Bengali-block characters other than U+09BC, plain spaces
  // and the zero-width non-joiner and joiner; "আমি" passes, while "ami" and an empty string fail.
  static bool IsBangla(std::u16string_view text) {
    for (char16_t c : text)
      if (!((c >= u'\u0980' && c <= u'\u09FF' && c != u'\u09BC') || c == u' ' || c == u'\u200C' || c == u'\u200D'))
        return false;
    return !text.empty();
  }
};

TEST_F(ShippedCorrectionDictionaries, PostCorrectionsAreEnglishSpellings) {
  ASSERT_GE(PostCorrectionList().size(), 200u);
  for (const auto& [key, value] : PostCorrectionList()) {
    EXPECT_FALSE(key.empty()) << ToUtf8(value);
    EXPECT_NE(key, value) << "corrects nothing";
    // Every character of both the key and the value must be printable ASCII other than a space, so
    // an entry with a Bangla letter or a blank fails here.
    for (char16_t c : key + value) EXPECT_TRUE(c > u' ' && c < 0x7F) << ToUtf8(key) << " " << ToUtf8(value);
  }
  // The lookup ignores case, so "TOMAR" finds the stored entry.
  EXPECT_EQ(PostCorrectionList().at(u"TOMAR"), u"tOmar");
}

// A correction is typed as stored, without case folding: a capital the rules do not know would
// be copied into the Bangla text.
TEST_F(ShippedCorrectionDictionaries, EveryCorrectionTypesBanglaOnly) {
  TEnglishToBangla transliterator(TransliterationOptions());
  transliterator.SetAutoCorrectEnabled(true);
  // Each key is converted as typed with auto-correct on, and the output must be Bangla only.
  for (const auto& [key, value] : PostCorrectionList())
    EXPECT_TRUE(IsBangla(transliterator.Convert(key))) << ToUtf8(key) << " " << ToUtf8(value) << " gives "
                                                       << ToUtf8(transliterator.Convert(key));
  EXPECT_EQ(transliterator.Convert(u"tomar"), u"তোমার");
  EXPECT_EQ(transliterator.Convert(u"Apni"), u"আপনি");
}

TEST_F(ShippedCorrectionDictionaries, MeaningsAreBangla) {
  ASSERT_GE(MeaningList().size(), 200u);
  for (const auto& [key, value] : MeaningList()) {
    // A meaning key needs a leading slash and at least one more character.
    EXPECT_TRUE(key.size() > 1 && key[0] == u'/') << ToUtf8(key);
    EXPECT_TRUE(IsBangla(value)) << ToUtf8(key) << " " << ToUtf8(value);
  }
  EXPECT_EQ(MeaningList().at(u"/Water"), u"পানি");
}

TEST_F(ShippedCorrectionDictionaries, EmoticonsMapToThemselves) {
  ASSERT_GE(EmojiList().size(), 40u);
  for (const auto& [key, value] : EmojiList()) EXPECT_EQ(key, value);
  for (const auto* face : {u":)", u":(", u":D", u";)", u":P", u"<3", u"^_^", u"-_-"})
    EXPECT_TRUE(EmojiList().contains(face)) << ToUtf8(face);
}

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep runs and tests apart; any folder left by an earlier
    // run is removed first.
    folder_ = fs::temp_directory_path() / ("quilo-corrections-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    desktop_.SetDataFolder(folder_.string());
    // The user corrections are process-wide, so they are cleared here to keep one test's entries
    // out of the next.
    UserPostCorrections().clear();
  }
  void TearDown() override {
    UserPostCorrections().clear();
    fs::remove_all(folder_);
  }

  std::vector<uint8_t> FileBytes(const fs::path& file) const {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteContainer(std::u16string_view name, std::string_view text, std::string_view tag, std::u16string_view key) {
    SaveContainerFile(folder_ / std::u16string(name), std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                      tag, key);
  }
  static std::u16string Folder() { return GetDataFolder(); }

  sim::SimDesktop desktop_;
  fs::path folder_;
};

TEST_F(DataFolderTest, EachMissingOrDamagedListShowsItsOwnMessage) {
  std::vector<std::u16string> messages;
  // In the empty folder all three files are missing, so three messages arrive in a fixed order:
  // post corrections, meanings, emoji.
  LoadCorrectionDictionaries(Folder(), [&](const std::u16string& text) { messages.push_back(text); });
  ASSERT_EQ(Folder(), u"C:\\ProgramData\\Quilo\\");
  const std::u16string reinstall = u"\n\nReinstalling Quilo may solve this problem.";
  const std::vector<std::u16string> expected{
      u"Could not load post corrections!\n\nMake sure 'postcorrrections.dat' file is present in " + Folder() +
          u" folder or 'postcorrections.dat' file is not corrupted." + reinstall,
      u"Could not load post meanings!\n\nMake sure 'postmeannings.dat' file is present in " + Folder() +
          u" folder or postmeannings.dat' file is not corrupted." + reinstall,
      u"Could not load post corrections!\n\nMake sure 'emoji.dat' file is present in " + Folder() +
          u" folder or 'emoji.dat' file is not corrupted." + reinstall,
  };
  EXPECT_EQ(messages, expected);

  // Meanings packed as emoji: the wrong kind of container fails; the other two still load.
  WriteContainer(u"postcorrections.dat", "amr amar\n", "PCR0", u"HarborLanternGlow");
  WriteContainer(u"postmeanings.dat", "/water পানি\n", "EMO0", u"VelvetMoonArc");
  WriteContainer(u"emoji.dat", ":) :)\n", "EMO0", u"VelvetMoonArc");
  messages.clear();
  LoadCorrectionDictionaries(Folder(), [&](const std::u16string& text) { messages.push_back(text); });
  EXPECT_EQ(messages, std::vector<std::u16string>{expected[1]});
  // The lookup ignores case, so "AMR" finds the entry loaded as "amr".
  EXPECT_EQ(PostCorrectionList().at(u"AMR"), u"amar");
  // A list whose file fails to load is left empty, while the other two lists keep their entries.
  EXPECT_TRUE(MeaningList().empty());
  EXPECT_EQ(EmojiList().at(u":)"), u":)");
}

TEST_F(DataFolderTest, UserPostCorrectionsSurviveSaveAndLoad) {
  const TDictionary saved{{u"ami", u"আমি"}, {u"bhalo", u"(ভালো)"}, {u"kemon", u"কেমন?"}};
  UserPostCorrections() = saved;
  SaveUserPostCorrections(Folder());

  std::vector<uint8_t> plain;
  // The saved file reads back as a "PCR0" container, and its plain content starts with the byte
  // pair FF FE.
  ASSERT_TRUE(LoadContainer(plain, folder_ / "harborLanternGlow.dat", ContainerTag("PCR0"), u"HarborLanternGlow"));
  ASSERT_GE(plain.size(), 2u);
  EXPECT_EQ(plain[0], 0xFF);
  EXPECT_EQ(plain[1], 0xFE);
  std::u16string text;
  // Each low byte and high byte pair rebuilds one UTF-16 unit; the condition i + 1 < size drops a
  // trailing odd byte.
  for (size_t i = 2; i + 1 < plain.size(); i += 2) text.push_back(char16_t(plain[i] | plain[i + 1] << 8));
  EXPECT_EQ(text, u"//PostCorrections after typing\r\nami আমি\r\nbhalo (ভালো)\r\nkemon কেমন?\r\n");
  // After the save no ".tmp" file is left beside the saved file.
  EXPECT_FALSE(fs::exists(folder_ / "harborLanternGlow.dat.tmp"));

  UserPostCorrections().clear();
  LoadUserPostCorrections(Folder());
  EXPECT_EQ(UserPostCorrections(), saved);
}

TEST_F(DataFolderTest, UserFileLinesAfterTheFirstAreEntries) {
  const auto utf16 = [](std::u16string_view text, bool bom) {
    std::vector<uint8_t> bytes;
    if (bom) bytes = {0xFF, 0xFE};
    for (char16_t c : text) {
      bytes.push_back(uint8_t(c & 0xFF));
      bytes.push_back(uint8_t(c >> 8));
    }
    return bytes;
  };
  struct Case {
    std::vector<uint8_t> content;
    TDictionary expected;
  };
  const std::string utf8 = "\xEF\xBB\xBFheader\nami আমি\n";
  // The first line is always dropped as a header, with or without a byte order mark, and UTF-8
  // with a BOM is read too; later duplicates replace earlier ones ("আমিই" replaces "আমি"); empty
  // content gives no entries.
  const Case cases[] = {
      {utf16(u"ami আমি\r\ntumi তুমি\r\n", true), {{u"tumi", u"তুমি"}}},  // first line is lost
      {utf16(u"//h\r\n  ami আমি \r\n\r\nami আমিই\r\nlone\r\n", false), {{u"ami", u"আমিই"}, {u"", u"lone"}}},
      {std::vector<uint8_t>(utf8.begin(), utf8.end()), {{u"ami", u"আমি"}}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    TDictionary entries;
    AddUserPostCorrectionLines(c.content, entries);
    EXPECT_EQ(entries, c.expected);
  }
}

TEST_F(DataFolderTest, UnreadableUserFileIsNeverOverwritten) {
  const fs::path file = folder_ / "harborLanternGlow.dat";
  // Two damaged files: one with another container tag, and one with the right tag followed by
  // bytes that do not open.
  for (const std::string damaged : {"EMO0 another kind of file", "PCR0\x01\x02"}) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
    LoadUserPostCorrections(Folder());
    EXPECT_TRUE(UserPostCorrections().empty());
    UserPostCorrections()[u"ami"] = u"আমি";
    SaveUserPostCorrections(Folder());
    // The bytes on disk are unchanged: after a failed load, a save leaves the file as it was.
    EXPECT_EQ(FileBytes(file), std::vector<uint8_t>(damaged.begin(), damaged.end()));
    UserPostCorrections().clear();
  }

  // Without a file there is nothing to lose: the first save creates it.
  fs::remove(file);
  LoadUserPostCorrections(Folder());
  UserPostCorrections()[u"ami"] = u"আমি";
  SaveUserPostCorrections(Folder());
  EXPECT_TRUE(fs::exists(file));

  // A folder that cannot be written leaves no trace and raises nothing.
  SaveUserPostCorrections(Folder() + u"missing\\");
  // No folder is created for the path that does not exist.
  EXPECT_FALSE(fs::exists(folder_ / "missing"));
}

}  // namespace
}  // namespace quilo
