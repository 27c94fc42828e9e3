// The layout viewer where a case line cannot look: a layout file damaged after it was chosen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ProgramTest.h"
#include "layouts/CurrLay.h"
#include "layouts/LayoutFiles.h"

namespace quilo::testing {
namespace {

// Fixture with no SetUp, so the test can write the layout file and choose it before the program
// starts and reads it.
class LayoutViewer : public ProgramTest {};

TEST_F(LayoutViewer, ADamagedFileIsReportedAndShowsNothingOfIt) {
  LayoutDocument layout = NewLayoutDocument();
  layout.Name = u"Gone";
  layout.Keys = Shortcut{.Ctrl = true, .Alt = true, .KeyCode = 'G'};
  layout.KeyTexts[u"K"].Normal = u"\u0995";
  // Three combinations, so the first viewing must show three list rows.
  layout.Combinations = {{u"a", u"b"}, {u"c", u"d"}, {u"e", u"f"}};
  const std::filesystem::path folder = std::filesystem::path(dataFolder) / "Keyboard Layouts";
  std::filesystem::create_directories(folder);
  // Written in container form into the data folder the program reads.
  const std::vector<uint8_t> bytes = LayoutFileBytes(layout, TLayoutFileForm::Container);
  std::ofstream(folder / "Gone.kbl", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  Set(u"keyboardlayout", u"Gone");
  Start();
  session.Type("{Click:LayoutListIco}{Click:Current Keyboard Layout}");
  EXPECT_EQ(ToUtf8(KeyboardLayoutViewer->NLay.Caption), "Layout Name: Gone");
  EXPECT_EQ(KeyboardLayoutViewer->ListView1.Items.size(), 3u);
  // The intact file opens without any message box.
  EXPECT_TRUE(desktop.MessageBoxes().empty());

  // Overwritten after start-up had chosen the layout, so only the viewer's own read meets the
  // damage.
  std::ofstream(folder / "Gone.kbl", std::ios::binary | std::ios::trunc) << "KBL0 cut short";
  session.Type("{Click:LayoutListIco}{Click:Current Keyboard Layout}");
  // Asserted so that the one box can be indexed below.
  ASSERT_EQ(desktop.MessageBoxes().size(), 1u);
  EXPECT_EQ(ToUtf8(desktop.MessageBoxes()[0].text), "Error!\n\nThe file is damaged or is no layout file.");
  EXPECT_EQ(ToUtf8(desktop.MessageBoxes()[0].caption), "Current Keyboard Layout");
  // Each field is cleared, not left showing the earlier read: the captions keep only their labels,
  // the list is empty and K shows its plain caption.
  EXPECT_EQ(ToUtf8(KeyboardLayoutViewer->NLay.Caption), "Layout Name: ");
  EXPECT_EQ(ToUtf8(KeyboardLayoutViewer->scrtst.Caption), "Keyboard Shortcut: ");
  EXPECT_TRUE(KeyboardLayoutViewer->ListView1.Items.empty());
  EXPECT_EQ(ToUtf8(KeyboardLayoutViewer->Keyboard.Find(u"KBKey_K")->Caption), "k");
}

}  // namespace
}  // namespace quilo::testing
