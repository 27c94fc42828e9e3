// Data folder, file listing and titles, and forms found by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/sim/SimDesktop.h"
#include "storage/FILE_IO.h"
#include "ui/HWND_Params.h"
#include "text/Utf16.h"
#include "ui/headless/HeadlessWidgets.h"

namespace quilo {
namespace {

namespace fs = std::filesystem;

// An empty path stays empty rather than becoming a lone backslash, and a path that already ends in
// a backslash is returned unchanged.
TEST(FileIo, AddBackslash) {
  EXPECT_EQ(AddBackslash(u""), u"");
  EXPECT_EQ(AddBackslash(u"C:\\Data"), u"C:\\Data\\");
  EXPECT_EQ(AddBackslash(u"C:\\Data\\"), u"C:\\Data\\");
}

// The title is the part after the last backslash or drive colon, cut at its last dot. A dot in a
// folder name does not count ("C:\my.folder\layout" gives "layout"), and a name that is only an
// extension gives an empty title.
TEST(FileIo, FileTitleOfDropsFolderAndLastExtension) {
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"C:\\Layouts\\My Layout.kbl", u"My Layout"},
      {u"a.b.c.kbl", u"a.b.c"},
      {u"C:\\my.folder\\layout", u"layout"},
      {u"D:name.xml", u"name"},
      {u"noext", u"noext"},
      {u"C:\\dir\\.kbl", u""},
  };
  for (const auto& [path, title] : cases) EXPECT_EQ(FileTitleOf(path), title) << ToUtf8(path);
}

// GetDataFolder is not cached: it follows the desktop between calls. When common app-data is
// unavailable it degrades to the relative "Quilo\" while the exe folder is unaffected.
TEST(FileIo, DataFolderIsUnderCommonAppData) {
  sim::SimDesktop desktop;
  EXPECT_EQ(GetCommonAppDataFolder(), u"C:\\ProgramData\\");
  EXPECT_EQ(GetDataFolder(), u"C:\\ProgramData\\Quilo\\");
  desktop.SetCommonAppDataAvailable(false);
  EXPECT_EQ(GetCommonAppDataFolder(), u"");
  EXPECT_EQ(GetDataFolder(), u"Quilo\\");
  EXPECT_EQ(ExeFolder(), u"C:\\Program Files\\Quilo\\");
}

TEST(FileIo, ListFolderFilesListsMatchingFilesOnly) {
  // Removing the folder first keeps files from an earlier run out of the count. The subfolder
  // named like a layout and notes.txt must not be listed.
  const fs::path root = fs::path(::testing::TempDir()) / "quilo-fileio";
  fs::remove_all(root);
  fs::create_directories(root / "Keyboard Layouts" / "folder.kbl");
  for (const char* name : {"b.kbl", "A.KBL", "notes.txt"}) std::ofstream(root / "Keyboard Layouts" / name) << "x";
  sim::SimDesktop desktop;
  desktop.SetDataFolder(root.string());

  // ListFolderFiles appends to the list without clearing it and returns only how many it added,
  // which the "kept" entry checks.
  std::vector<std::u16string> list{u"kept"};
  EXPECT_EQ(ListFolderFiles(GetDataFolder() + u"keyboard layouts\\*.kbl", list), 2);
  // Only files whose names match the pattern count, the match ignores case (the folder "Keyboard
  // Layouts" is found through "keyboard layouts", and "A.KBL" is found through "*.kbl"), and names
  // come back without their folder.
  EXPECT_EQ(list, (std::vector<std::u16string>{u"kept", u"A.KBL", u"b.kbl"}));
  // A missing folder adds nothing and returns 0 rather than failing.
  EXPECT_EQ(ListFolderFiles(GetDataFolder() + u"missing\\*.kbl", list), 0);
  EXPECT_EQ(list.size(), 3u);
}

TEST(FormsByName, NamesIgnoreCaseAndForAFormIsCreatedOnce) {
  sim::SimDesktop desktop;
  ui::HeadlessWidgets widgets(desktop);
  // Reset clears forms left by other tests, so the screen-form count starts at zero.
  ui::Application().Reset();
  struct TOptions : ui::TForm {
    TOptions() : ui::TForm(u"Options") {}
  };
  TOptions* options = nullptr;
  CreateFormOnce(options, u"Options");
  ASSERT_NE(options, nullptr);
  TOptions* first = options;
  // A second call with an already-set pointer creates nothing, even when the name differs only in
  // case.
  CreateFormOnce(options, u"options");
  EXPECT_EQ(options, first);
  EXPECT_EQ(ui::ScreenForms().size(), 1u);

  // Names match whole and ignore case, so "Option" finds nothing. FormShowing also needs the form
  // to be shown.
  EXPECT_TRUE(FormExists(u"OPTIONS"));
  EXPECT_FALSE(FormShowing(u"options"));
  options->Show();
  EXPECT_TRUE(FormShowing(u"Options"));
  EXPECT_FALSE(FormExists(u"Option"));
  ui::Application().Reset();
  EXPECT_FALSE(FormExists(u"Options"));
}

// Only trailing spaces and tabs are trimmed; leading blanks stay.
TEST(WindowText, TrailingBlanksAreRemoved) {
  sim::SimDesktop desktop;
  const Hwnd window = desktop.CreateAppWindow(u"  Title \t ", u"Edit");
  EXPECT_EQ(WindowTextOf(window), u"  Title");
  EXPECT_EQ(WindowClassOf(window), u"Edit");
}

}  // namespace
}  // namespace quilo
