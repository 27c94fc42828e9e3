// Start-up with data files that are missing or damaged: each is named in a message box and the
// program ends instead of running without its data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <vector>

#include "harness/SimSession.h"
#include "storage/ContainerKinds.h"
#include "storage/Encp.h"
#include "text/Utf16.h"
#include "suggest/WordDatabase.h"
#include "TempFolder.h"

namespace quilo {
namespace {

namespace fs = std::filesystem;
using harness::SimSession;

const std::u16string DataFolder = u"C:\\ProgramData\\Quilo\\";

// A data folder holding the generated files, with the named one replaced by garbage.
std::string DataWithDamaged(const char* name) {
  const std::string folder = testing::FreshDataFolder();
  std::ofstream(fs::path(folder) / name, std::ios::binary | std::ios::trunc) << std::string(2048, '\x7f');
  return folder;
}

class DataLoadTest : public ::testing::Test {
 protected:
  void TearDown() override { UnloadWordDatabase(); }
};

TEST_F(DataLoadTest, EveryMissingFileIsReportedAndTheProgramEnds) {
  UnloadWordDatabase();
  SimSession session(testing::FreshFolder());
  EXPECT_EQ(session.Start(), StartResult::Terminated);
  const auto& boxes = session.desktop.MessageBoxes();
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
  ASSERT_EQ(session.desktop.MessageBoxes().size(), 1u);
  EXPECT_EQ(session.desktop.MessageBoxes()[0].text, DictionaryLoadFailureMessage(DataFolder));
  session.Exit();
}

// Besides garbage: containers that unpack but cannot be a list (nothing in them, or bytes that
// are no text) would otherwise type their damage into the user's document.
TEST_F(DataLoadTest, DamagedListIsReportedAndTheProgramEnds) {
  struct List {
    const char* name;
    TContainerKind kind;
  };
  struct Damage {
    const char* what;
    std::function<std::vector<uint8_t>(const TContainerFormat&)> content;
  };
  const auto packed = [](std::string text) {
    return [text](const TContainerFormat& format) {
      std::vector<uint8_t> file;
      SaveContainer(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), file, format.tag, format.key);
      return file;
    };
  };
  const Damage damages[] = {
      {"garbage", [](const TContainerFormat&) { return std::vector<uint8_t>(2048, 0x7F); }},
      {"the tag alone", [](const TContainerFormat& format) { return std::vector<uint8_t>(format.tag.begin(), format.tag.end()); }},
      {"a declared length of 0", packed("")},
      {"bytes that are no UTF-8", packed("/vlo \xE0\xA6\n")},
      {"a control character", packed("/vlo \x1C\n")},
  };
  for (const List list : {List{"postcorrections.dat", TContainerKind::PostCorrections},
                          List{"postmeanings.dat", TContainerKind::Meanings}, List{"emoji.dat", TContainerKind::Emoji}}) {
    for (const Damage& damage : damages) {
      SCOPED_TRACE(std::string(list.name) + ": " + damage.what);
      UnloadWordDatabase();
      const std::string folder = testing::FreshDataFolder();
      const std::vector<uint8_t> content = damage.content(ContainerFormat(list.kind));
      std::ofstream(fs::path(folder) / list.name, std::ios::binary | std::ios::trunc)
          .write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
      SimSession session(folder);
      EXPECT_EQ(session.Start(), StartResult::Terminated);
      ASSERT_EQ(session.desktop.MessageBoxes().size(), 1u);
      EXPECT_NE(session.desktop.MessageBoxes()[0].text.find(FromUtf8(list.name).substr(0, 8)), std::u16string::npos);
      session.Exit();
    }
  }
}

TEST_F(DataLoadTest, GeneratedDataStartsWithoutMessages) {
  UnloadWordDatabase();
  SimSession session(QUILO_DATA_DIR, testing::FreshFolder());
  EXPECT_EQ(session.Start(), StartResult::Running);
  EXPECT_TRUE(session.desktop.MessageBoxes().empty());
  EXPECT_GT(session.desktop.WorkingSetTrims(), 0);
  session.Exit();
}

}  // namespace
}  // namespace quilo
