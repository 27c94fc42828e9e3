// The layout editor where a case line cannot look: the value dialog holds the editor still, the
// system's dialogs are asked with the right folder and name, and the file written is the layout
// shown.
#include <gtest/gtest.h>

#include <filesystem>

#include "ProgramTest.h"
#include "harness/UserActions.h"
#include "layouts/LayoutEditorGUI.h"
#include "layouts/LayoutFiles.h"

namespace quilo::testing {
namespace {

// Fixture that starts the program and opens the editor from the layout list menu. Because Start
// clears what start-up logged, the file dialogs recorded later belong to the test alone.
class LayoutEditor : public ProgramTest {
 protected:
  void SetUp() override {
    Start();
    session.Type("{Click:LayoutListIco}{Click:Keyboard Layout Editor}");
  }
  // The expected start folder, stored without a trailing backslash: the dialog check adds one, and
  // the check on lastdir compares it as is.
  static constexpr char16_t Folder[] = u"C:\\ProgramData\\Quilo\\keyboard layouts";
};

TEST_F(LayoutEditor, TheValueDialogHoldsTheEditorUntilItCloses) {
  session.Type("{Click:KBKey_E}");
  // While E's value dialog is open, clicking another key or the menu is refused with
  // UserActionError instead of acting on the editor.
  EXPECT_THROW(session.Type("{Click:KBKey_K}"), harness::UserActionError);
  EXPECT_THROW(session.Type("{Click:MenIco}"), harness::UserActionError);
  // Cancel closes E's dialog. Only after that can K be opened, given a value and confirmed, and
  // the menu clicked without an error.
  session.Type("{Click:CanICo}{Click:KBKey_K}{Text:Edit1=ক}{Click:OKIco}{Click:MenIco}");
  EXPECT_EQ(ToUtf8(KeyboardLayoutEditor->Keyboard.Find(u"KBKey_K")->Normal), "ক");
}

TEST_F(LayoutEditor, DialogsStartInTheLastFolderWithTheLayoutsName) {
  // This opens three dialogs in order: save as .kbl, save as .xml, then open. Every one is left
  // unanswered.
  session.Type("{Text:txtLayoutName=Mine}{Click:MenIco}{Click:SaveLayoutas1}{Click:MenIco}{Click:S1}"
               "{Click:MenIco}{Click:Open1}");
  const auto& dialogs = desktop.FileDialogs();
  // Asserted so that the indexing below stays in range.
  ASSERT_EQ(dialogs.size(), 3u);
  EXPECT_TRUE(dialogs[0].save);
  EXPECT_EQ(ToUtf8(dialogs[0].fileName), "Mine.kbl");
  EXPECT_EQ(ToUtf8(dialogs[1].fileName), "Mine.xml");
  EXPECT_FALSE(dialogs[2].save);
  for (const auto& dialog : dialogs) EXPECT_EQ(dialog.folder, std::u16string(Folder) + u"\\");
  // Cancelled: nothing was written and the layout is as it was.
  EXPECT_FALSE(std::filesystem::exists(dataFolder + "/keyboard layouts/Mine.kbl"));
  EXPECT_EQ(ToUtf8(KeyboardLayoutEditor->txtLayoutName.Text()), "Mine");
}

TEST_F(LayoutEditor, WritesTheLayoutItShows) {
  // LShift is clicked before KBKey_E, so the typed sign and the option go to E's shifted slots.
  // {File:Mine.kbl} is typed before the menu's Save1.
  session.Type("{Text:txtLayoutName=Mine}{Text:NmDev=Rina}{Click:Shifx}{Click:Ctr}{Pick:KeyChooser=M}"
               "{Click:LShift}{Click:KBKey_E}{Text:Edit1=ৈ}{Text:OptionEx=Pending}{Click:OKIco}"
               "{Text:SeqTEx=ab}{Text:ComTeX=x}{Click:AddIco}{File:Mine.kbl}{Click:MenIco}{Click:Save1}");
  const LayoutDocument written = OpenLayoutFile(std::u16string(Folder) + u"\\Mine.kbl");
  // Starting from NewLayoutDocument means every field the steps leave alone must still hold its
  // default for the equality below to pass.
  LayoutDocument expected = NewLayoutDocument();
  expected.Name = u"Mine";
  expected.Developer = u"Rina";
  expected.Options = true;
  expected.Language = u"Bangla (Bangladesh)";
  expected.Encoding = u"Unicode";
  expected.Keys = Shortcut{true, false, true, 'M'};
  expected.KeyTexts[u"E"].Shift = u"ৈ";
  expected.KeyTexts[u"E"].ShiftOption = u"Pending";
  expected.Combinations = {{u"ab", u"x"}};
  EXPECT_EQ(written, expected);
  // The folder the file went to is remembered, with no trailing backslash.
  EXPECT_EQ(ToUtf8(Settings().lastdir), ToUtf8(Folder));
}

}  // namespace
}  // namespace quilo::testing
