// Start-up with data files that are missing or damaged: each is named in a message box and the
// program ends instead of running without its data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "harness/SimSession.h"
#include "text/Utf16.h"
#include "suggest/WordDatabase.h"
#include "TempFolder.h"

namespace quilo {
namespace {

namespace fs = std::filesystem;
using harness::SimSession;

// Folder the expected messages name: the dictionary message is built from it and the emoji message
// ends with it, whatever folder the session was given.
const std::u16string DataFolder = u"C:\\ProgramData\\Quilo\\";

// A data folder holding the generated files, with the named one replaced by garbage.
std::string DataWithDamaged(const char* name) {
  const std::string folder = testing::FreshDataFolder();
  // The temporary stream is flushed and closed at the end of the statement, so the 2048 bytes of
  // 0x7F fully replace the generated file before any session reads it.
  std::ofstream(fs::path(folder) / name, std::ios::binary | std::ios::trunc) << std::string(2048, '\x7f');
  return folder;
}

class DataLoadTest : public ::testing::Test {
 protected:
  // Each test also unloads the database before it starts, so no result depends on a load left
  // behind by an earlier test.
  void TearDown() override { UnloadWordDatabase(); }
};

TEST_F(DataLoadTest, EveryMissingFileIsReportedAndTheProgramEnds) {
  UnloadWordDatabase();
  // A fresh folder holds none of the data files, so every load fails.
  SimSession session(testing::FreshFolder());
  EXPECT_EQ(session.Start(), StartResult::Terminated);
  const auto& boxes = session.desktop.MessageBoxes();
  // One box per file, in the order dictionary, post corrections, post meanings, emoji; the program
  // still tries the remaining files after the first failure.
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].text, DictionaryLoadFailureMessage(DataFolder));
  EXPECT_TRUE(boxes[1].text.starts_with(u"Could not load post corrections!\n\nMake sure 'postcorrrections.dat'"));
  EXPECT_TRUE(boxes[2].text.starts_with(u"Could not load post meanings!"));
  EXPECT_TRUE(boxes[3].text.starts_with(u"Could not load post corrections!\n\nMake sure 'emoji.dat' file is present in " +
                                        DataFolder));
  for (const auto& box : boxes) {
    EXPECT_EQ(box.caption, u"Quilo");
    EXPECT_EQ(box.type & 0xF0, 0x10u);  // error icon
  }
  session.Exit();
}

TEST_F(DataLoadTest, DamagedDictionaryIsReportedOnceAndTheProgramEnds) {
  UnloadWordDatabase();
  SimSession session(DataWithDamaged("dictionary.dat"));
  EXPECT_EQ(session.Start(), StartResult::Terminated);
  // Only the dictionary is damaged, so the other generated files load and add no box.
  ASSERT_EQ(session.desktop.MessageBoxes().size(), 1u);
  EXPECT_EQ(session.desktop.MessageBoxes()[0].text, DictionaryLoadFailureMessage(DataFolder));
  session.Exit();
}

TEST_F(DataLoadTest, DamagedListIsReportedAndTheProgramEnds) {
  // Each list file is damaged alone, in a session of its own.
  for (const char* name : {"postcorrections.dat", "postmeanings.dat", "emoji.dat"}) {
    UnloadWordDatabase();
    SimSession session(DataWithDamaged(name));
    EXPECT_EQ(session.Start(), StartResult::Terminated) << name;
    ASSERT_EQ(session.desktop.MessageBoxes().size(), 1u) << name;
    // Only the first eight characters are matched, e.g. "postcorr" for postcorrections.dat and
    // "emoji.da" for emoji.dat.
    EXPECT_NE(session.desktop.MessageBoxes()[0].text.find(FromUtf8(name).substr(0, 8)), std::u16string::npos) << name;
    session.Exit();
  }
}

TEST_F(DataLoadTest, GeneratedDataStartsWithoutMessages) {
  UnloadWordDatabase();
  SimSession session(QUILO_DATA_DIR, testing::FreshFolder());
  EXPECT_EQ(session.Start(), StartResult::Running);
  EXPECT_TRUE(session.desktop.MessageBoxes().empty());
  // A normal start trims the working set at least once.
  EXPECT_GT(session.desktop.WorkingSetTrims(), 0);
  session.Exit();
}

}  // namespace
}  // namespace quilo
