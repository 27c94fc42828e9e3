// The bar, the tray and the ways out, where a case line cannot say it: the files written at the
// end, a data folder without layout files, the hover hints, Help, and the Run value at apply.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "ProgramTest.h"
#include "shell/GUIAb.h"
#include "ui/HWND_Params.h"
#include "suggest/ACompletion.h"
#include "ui/UIPOPUP.h"

namespace quilo::testing {
namespace {

namespace fs = std::filesystem;

// One way of ending the program: name becomes the test's suffix, keys are typed after the learned
// choice, extra runs after them when set, and laststate is the value the registry must then hold.
struct WayOut {
  const char* name;
  const char* keys;  // after a word chosen with Down in phonetic typing
  std::function<void()> extra;
  const char* laststate;
};

class WaysOut : public ProgramTest, public ::testing::WithParamInterface<WayOut> {};

// Down picks a word other than the first, so there is a learned choice to write; each way out must
// still store the settings and create the learned-word file.
TEST_P(WaysOut, SaveTheSettingsAndTheLearnedWords) {
  Set(u"keyboardlayout", u"Quilo Phonetic");
  Start();
  session.Type("{F10}ami{DOWN}{SPACE}");
  session.Type(GetParam().keys);
  if (GetParam().extra) GetParam().extra();
  // Stored values are written as the program ends, so the checks below are skipped if it is still
  // running.
  ASSERT_TRUE(ui::Application().Terminated()) << "the program ended";
  EXPECT_EQ(Stored(u"laststate"), GetParam().laststate);
  EXPECT_EQ(Stored(u"keyboardlayout"), "Quilo Phonetic");
  EXPECT_EQ(Stored(u"xposition"), "531");
  EXPECT_TRUE(fs::exists(fs::path(dataFolder) / "harborLanternGlow.dat"));
  session.Exit();
}

// Test names come from WayOut::name, so each name must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Program, WaysOut,
    ::testing::Values(WayOut{"CloseMenu", "{Click:EXITIco}{Click:Exit}", nullptr, "topbar"},
                      WayOut{"TrayMenu", "{Click:EXITIco}{Click:Switch to tray}{Tray:Menu}{Click:Exit}", nullptr, "tray"},
                      // a close request to the application window, or the end of the Windows session
                      WayOut{"EndRequest", "", [] { ui::Application().RequestEnd(); }, "topbar"}),
    [](const auto& info) { return std::string(info.param.name); });

class BarAndTray : public ProgramTest {};

class NoLayoutFiles : public ProgramTest {
 protected:
  // A fresh data folder holding no layout files, so the layout menus can only list their fixed
  // rows.
  NoLayoutFiles() : ProgramTest(FreshDataFolder(), {}) {}
};

TEST_F(NoLayoutFiles, BothLayoutMenusHoldFourRows) {
  Start();
  // Both ways of opening a layout menu are checked: the bar's layout button and the tray menu.
  for (const char* opens : {"{Click:LayoutListIco}", "{Click:EXITIco}{Click:Switch to tray}{Tray:Menu}"}) {
    session.Type(opens);
    ASSERT_NE(ui::CurrentPopup, nullptr) << opens;
    EXPECT_EQ(ui::CurrentPopup->Entries().size(), 4u) << opens;
    EXPECT_EQ(ui::CurrentPopup->Height(), 92) << opens;
  }
}

TEST_F(BarAndTray, AButtonsHintShowsBelowThePointerForTwoSeconds) {
  Start();
  // The start-up hint's time runs out first, so the hint checked below is the button's own.
  desktop.Advance(StartupHintShownFor);
  Bar().CONIco.OnMouseEnter(700, 10);
  const ui::THintWindow& hint = Bar().sAlphaHints1;
  ASSERT_TRUE(hint.SeenOnScreen());
  EXPECT_EQ(ToUtf8(hint.Caption()), "Configure Quilo");
  // The hint's left edge is at the pointer's x, and its top is 15 pixels below the pointer's y (10
  // becomes 25).
  EXPECT_EQ(std::make_pair(hint.Left(), hint.Top()), std::make_pair(700, 25));
  // Checking at 1990 ms and again at 2010 ms brackets the two-second limit.
  desktop.Advance(1990);
  EXPECT_TRUE(hint.Visible());
  desktop.Advance(20);
  EXPECT_FALSE(hint.Visible());

  // No time passes between enter and leave, so only the leave can have hidden the hint.
  Bar().EXITIco.OnMouseEnter(760, 10);
  Bar().EXITIco.OnMouseLeave();
  EXPECT_FALSE(hint.Visible()) << "leaving the button hides it";
}

TEST_F(BarAndTray, TheGripSavesTheBarStateBeforeTheDrag) {
  Start();
  // The grip is clicked but the bar is never dragged, so a stored 700 shows the state is saved
  // before any move.
  Bar().SetLeft(700);
  session.Type("{Click:Dragger}");
  EXPECT_EQ(Stored(u"xposition"), "700");
  EXPECT_EQ(Stored(u"laststate"), "topbar");
}

TEST_F(BarAndTray, HelpOpensTheGuideBesideTheProgramWhenItExists) {
  // The expected path below shows the simulated desktop maps this executable's folder onto
  // dataFolder.
  desktop.SetExecutablePath(u"C:\\ProgramData\\Quilo\\Quilo.exe");
  Start();
  session.Type("{Click:INFIco}{Click:Help}");
  // Without Doc.pdf, Help opens nothing.
  EXPECT_TRUE(desktop.OpenedDocuments().empty());
  std::ofstream(fs::path(dataFolder) / "Doc.pdf") << "%PDF";
  session.Type("{Click:INFIco}{Click:Help}");
  ASSERT_EQ(desktop.OpenedDocuments().size(), 1u);
  EXPECT_EQ(ToUtf8(desktop.OpenedDocuments()[0]), "C:\\ProgramData\\Quilo\\Doc.pdf");
}

TEST_F(BarAndTray, TheAboutBoxShowsTheLicenceAndTheNoticesOfWhatTheProgramShips) {
  Start();
  session.Type("{Click:INFIco}{Click:About}");
  const auto* about = dynamic_cast<TAboutUI*>(FindForm(u"AboutUI"));
  ASSERT_NE(about, nullptr);
  const std::string licence = ToUtf8(about->redt1.Text), notices = ToUtf8(about->sRichEdit1.Text);
  // The file is read in binary so its line endings reach the comparison unchanged.
  std::ifstream file(fs::path(QUILO_SOURCE_DIR) / "LICENSE", std::ios::binary);
  EXPECT_EQ(licence, std::string(std::istreambuf_iterator<char>(file), {}));
  EXPECT_TRUE(licence.starts_with("MIT License\n"));
  // Each entry only has to appear somewhere in the notices text.
  for (const char* component : {"==== SQLite ====", "==== PCRE2 ====", "==== pugixml ====",
                                "==== hunspell-bn word list (dictionary.dat) ====",
                                "https://sources.debian.org/src/libreoffice-dictionaries/", "dictionaries/bn_BD/bn_BD.dic"})
    EXPECT_NE(notices.find(component), std::string::npos) << component;
}

TEST_F(BarAndTray, UncheckingStartWithWindowsRemovesTheRunValueAtApply) {
  Start();
  session.Type("{Click:CONIco}{Click:Options}");
  // Each click pair toggles startwos and then applies with sButton2: the first pair removes the
  // value, the second writes it back.
  ASSERT_TRUE(desktop.RegValueExists(RunKey, u"Quilo")) << "written at start-up";
  session.Type("{Click:startwos}{Click:sButton2}");
  EXPECT_FALSE(desktop.RegValueExists(RunKey, u"Quilo"));
  session.Type("{Click:startwos}{Click:sButton2}");
  EXPECT_TRUE(desktop.RegValueExists(RunKey, u"Quilo"));
}

}  // namespace
}  // namespace quilo::testing
