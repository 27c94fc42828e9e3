// Start-up, the resident states and the exit of the whole program on the simulated desktop.
#include <gtest/gtest.h>

#include <filesystem>

#include "input/LowLevelKeyboardHook.h"
#include "input/VKeys.h"
#include "ProgramTest.h"
#include "shell/Startupgui.h"
#include "ui/HWND_Params.h"
#include "Version.h"
#include "suggest/ACompletion.h"

namespace quilo {
namespace {

using harness::SimSession;

// Runs the whole program. Each test calls Start or StartProgram itself, or runs its own
// SimSessions.
class Startup : public testing::ProgramTest {};

TEST_F(Startup, TheSplashEndsStartUpWithTheBarAndTheWindowWatch) {
  ASSERT_EQ(StartProgram(), StartResult::Running);
  // Loading is over: the hook is in, the bar waits behind the splash.
  EXPECT_TRUE(desktop.HookInstalled());
  ASSERT_NE(RunningBar(), nullptr);
  ASSERT_NE(RunningCandidateWindow(), nullptr);
  // The splash floats over everything with the program's name and version, never taking the
  // focus from the window in front.
  ASSERT_TRUE(FormShowing(u"Splash"));
  const Hwnd front = desktop.GetForegroundWindow();
  // Looked up by the form's handle and checked for null before its flags are read.
  const sim::SimWindow* splash = desktop.Window(Splash->Handle());
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->topMost);
  EXPECT_TRUE(splash->noActivate);
  EXPECT_EQ(ToUtf8(Splash->Title.Caption), "Quilo");
  EXPECT_EQ(ToUtf8(Splash->Version.Caption), "Version " QUILO_VERSION);
  EXPECT_EQ(Splash->Image1.Picture, ui::SplashPicture);
  EXPECT_EQ(Splash->Image1.Width, Splash->Width());
  // The margins on the left and right are equal, so Left * 2 + Width fills the screen width.
  EXPECT_EQ(Splash->Left() * 2 + Splash->Width(), desktop.ScreenWidth());  // in the middle
  // Until the splash ends, the bar is hidden, its window watch timer is off, and the layout and
  // encoding are at their start values.
  EXPECT_FALSE(Bar().Visible());
  EXPECT_FALSE(Bar().WindowCheck.Enabled());
  EXPECT_FALSE(ui::Application().ShowMainForm);
  EXPECT_TRUE(ui::Application().Title.empty());
  EXPECT_EQ(ToUtf8(Bar().GetMyCurrentLayout()), "Quilo");
  EXPECT_EQ(Bar().GetEncoding(), enumMode::ASCII);

  // Stepping to one tick short of SplashInterval and then one more pins the exact moment the
  // splash goes away.
  desktop.Advance(SplashInterval - 1);
  EXPECT_TRUE(FormShowing(u"Splash"));
  desktop.Advance(1);
  EXPECT_FALSE(FormExists(u"Splash"));
  // The global splash pointer is cleared along with the form.
  EXPECT_EQ(Splash, nullptr);
  EXPECT_EQ(desktop.GetForegroundWindow(), front);
  EXPECT_TRUE(Bar().Visible());
  EXPECT_FALSE(Bar().Tray.Visible());
  EXPECT_TRUE(Bar().WindowCheck.Enabled());
  EXPECT_EQ(Bar().Top(), 0);
  // No xposition is stored, so the bar takes 531, and that value is saved just below.
  EXPECT_EQ(Bar().Left(), 531);
  // Showing the bar saved its state.
  EXPECT_EQ(Stored(u"laststate"), "topbar");
  EXPECT_EQ(Stored(u"xposition"), "531");
  EndProgram();
}

TEST_F(Startup, ShowAsDecidesBetweenBarAndTrayIcon) {
  struct Case {
    std::u16string_view showas, laststate;
    bool bar;
  };
  // The cases are: topbar and tray force their state whatever laststate holds, and laststate
  // follows the stored laststate.
  for (const Case& c : {Case{u"topbar", u"tray", true}, Case{u"tray", u"topbar", false},
                        Case{u"laststate", u"tray", false}, Case{u"laststate", u"topbar", true}}) {
    // Each case gets its own session and fresh folder, so no setting carries over from the case
    // before. The fixture's session is never started.
    SimSession run(QUILO_DATA_DIR, testing::FreshFolder());
    run.desktop.SetRegString(SettingsKey, u"showas", c.showas);
    run.desktop.SetRegString(SettingsKey, u"laststate", c.laststate);
    ASSERT_EQ(run.Start(), StartResult::Running);
    EXPECT_EQ(RunningBar()->Visible(), c.bar) << ToUtf8(c.showas) << "/" << ToUtf8(c.laststate);
    EXPECT_EQ(RunningBar()->Tray.Visible(), !c.bar);
    if (!c.bar) {
      EXPECT_EQ(RunningBar()->Tray.IconIndex(), 1);  // English
    }
    run.Exit();
  }
}

TEST_F(Startup, ExitSavesSettingsAndRecordsTheBarAndTheLayout) {
  // Stored as 700, but the bar is moved to 640 before exit, so exit must save where the bar
  // stands, not what it read.
  Set(u"xposition", u"700");
  Set(u"startwithos", u"true");
  Start();
  // Switches to the phonetic layout by its shortcut, which must be recorded at exit.
  session.Type("{Ctrl+Alt+P}");
  Bar().SetLeft(640);  // dragged
  session.Exit();

  EXPECT_EQ(desktop.ErrorMode(), SEM_NOGPFAULTERRORBOX);
  EXPECT_FALSE(desktop.HookInstalled());
  EXPECT_EQ(Stored(u"laststate"), "topbar");
  EXPECT_EQ(Stored(u"xposition"), "640");
  EXPECT_EQ(Stored(u"keyboardlayout"), "Quilo Phonetic");
  EXPECT_EQ(Stored(u"switchingkey"), "F10");
  // Written because startwithos was true: the program's path, in quotes, under the Run key.
  EXPECT_EQ(ToUtf8(desktop.RegString(RunKey, u"Quilo").value_or(u"")), "\"C:\\Program Files\\Quilo\\Quilo.exe\"");
  EXPECT_EQ(RunningBar(), nullptr);
  // After exit no bar and no forms remain.
  EXPECT_TRUE(ui::ScreenForms().empty());
}

// The installer and the end of the Windows session ask the program to end: it saves what Exit
// saves (settings, the layout chosen by shortcut, the learned words) and ends, once.
TEST_F(Startup, ARequestToEndFromOutsideSavesAsExitDoes) {
  Start();
  // Choosing a candidate teaches a word, which is why the learned-word file must exist after the
  // request.
  session.Type("{Ctrl+Alt+P}{F10}ami{DOWN}{SPACE}");
  ui::Application().RequestEnd();

  EXPECT_TRUE(ui::Application().Terminated());
  EXPECT_TRUE(Bar().ApplicationClosing);
  EXPECT_FALSE(desktop.HookInstalled());
  EXPECT_EQ(Stored(u"keyboardlayout"), "Quilo Phonetic");
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dataFolder) / "harborLanternGlow.dat"));

  // A second request finds the program ending and saves nothing again.
  Set(u"keyboardlayout", u"Quilo");
  // The value set just before must survive, which shows the second request saved nothing.
  ui::Application().RequestEnd();
  EXPECT_EQ(Stored(u"keyboardlayout"), "Quilo");
  session.Exit();
}

TEST_F(Startup, ExitFromTheTrayKeepsThePosition) {
  Set(u"showas", u"tray");
  Set(u"xposition", u"900");
  Start();
  // Moving the bar while it is in the tray does not change the stored position.
  Bar().SetLeft(20);
  session.Exit();
  EXPECT_EQ(Stored(u"laststate"), "tray");
  EXPECT_EQ(Stored(u"xposition"), "900");
}

TEST_F(Startup, TheSwitchHintShowsOnceAndIsRemembered) {
  Start();
  desktop.Advance(ShowHintsInterval);
  ASSERT_TRUE(Bar().sAlphaHints1.SeenOnScreen());
  EXPECT_EQ(ToUtf8(Bar().sAlphaHints1.Caption()), "Click the red button to start Bangla Typing or press F10.");
  // The hint sits three pixels below the switch button's height.
  EXPECT_EQ(Bar().sAlphaHints1.Top(), Bar().SwitchIco.Height + 3) << "below the switch button";
  desktop.Advance(StartupHintShownFor);
  EXPECT_FALSE(Bar().sAlphaHints1.Visible()) << "hidden after its time";
  // The seen flag flips in memory at once but reaches the registry only when exit saves.
  EXPECT_EQ(ToUtf8(Settings().hints), "false");
  EXPECT_EQ(Stored(u"hints"), "true") << "stored at the next save";
  session.Exit();
  EXPECT_EQ(Stored(u"hints"), "false");

  // A second run on the same data folder, with hints stored as false, keeps the hint hidden past
  // its interval.
  SimSession again(QUILO_DATA_DIR, dataFolder);
  again.desktop.SetRegString(SettingsKey, u"hints", u"false");
  ASSERT_EQ(again.Start(), StartResult::Running);
  again.desktop.Advance(ShowHintsInterval);
  EXPECT_FALSE(RunningBar()->sAlphaHints1.Visible());
  again.Exit();
}

TEST_F(Startup, ASecondInstanceIsRefusedBeforeAnyForm) {
  // The named mutex is already held, so start-up stops with AlreadyRunning.
  desktop.HoldMutexElsewhere(u"Quilo");
  EXPECT_EQ(session.Start(), StartResult::AlreadyRunning);
  ASSERT_EQ(desktop.MessageBoxes().size(), 1u);
  EXPECT_EQ(ToUtf8(desktop.MessageBoxes()[0].text), "Quilo is already executed");
  EXPECT_EQ(ToUtf8(desktop.MessageBoxes()[0].caption), "Quilo");
  // Masked, so other flags in the box type do not affect the check.
  EXPECT_EQ(desktop.MessageBoxes()[0].type & MB_ICONWARNING, MB_ICONWARNING);
  EXPECT_TRUE(ui::ScreenForms().empty());
  EXPECT_FALSE(desktop.HookInstalled());
  EXPECT_FALSE(desktop.RegKeyExists(SettingsKey)) << "nothing was loaded";
}

TEST_F(Startup, TheProgramStartsAgainFromAFreshStateInOneProcess) {
  Start();
  session.Type("{F10}{RAlt+K}");
  // Added straight into the global map. Together with the held right Alt, it must be gone after a
  // fresh start in the same process.
  LayoutShortcuts[Shortcut{true, true, false, 'Z'}] = u"Quilo";
  session.Exit();

  SimSession again(QUILO_DATA_DIR, dataFolder);
  ASSERT_EQ(again.Start(), StartResult::Running);
  EXPECT_EQ(RunningBar()->GetEncoding(), enumMode::ASCII);
  EXPECT_FALSE(RightAltHeld);
  EXPECT_FALSE(LayoutShortcuts.contains(Shortcut{true, true, false, 'Z'}));
  again.Type("abc");
  EXPECT_EQ(ToUtf8(again.Text()), "abc");
  again.Exit();
}

TEST_F(Startup, AWordLeftOpenAtExitIsNotContinuedByTheNextStart) {
  // A phonetic word with a pending period, and a fixed-layout word with a pending e-kar.
  for (const char* layout : {"Quilo Phonetic", "Quilo"}) {
    SCOPED_TRACE(layout);
    {
      SimSession first(QUILO_DATA_DIR, testing::FreshFolder());
      first.desktop.SetRegString(SettingsKey, u"keyboardlayout", FromUtf8(layout));
      ASSERT_EQ(first.Start(), StartResult::Running);
      // Ends the session in the middle of a word with something still held back.
      first.Type("{F10}ki{NUMDOT}c");
      first.Exit();
    }
    SimSession again(QUILO_DATA_DIR, testing::FreshFolder());
    again.desktop.SetRegString(SettingsKey, u"keyboardlayout", FromUtf8(layout));
    ASSERT_EQ(again.Start(), StartResult::Running);
    // Cleared here, so the check below counts only the injection from F10 and k.
    again.desktop.ClearLogs();
    again.Type("{F10}k");
    EXPECT_EQ(testing::InjectedText(again.desktop), u"ক") << "no Backspace, nothing held back";
    again.Exit();
  }
}

TEST_F(Startup, IdleTimeTrimsTheWorkingSet) {
  Start();
  const int before = desktop.WorkingSetTrims();
  // The second argument is passed to Type along with the text. No trim may happen during this
  // typing.
  session.Type("the quick brown fox jumps over the lazy dog", 20);
  EXPECT_EQ(desktop.WorkingSetTrims(), before) << "no trim while the user types";
  // Moving the clock past the idle check must trim at least once.
  desktop.Advance(3000 + CheckifidleInterval);
  EXPECT_GT(desktop.WorkingSetTrims(), before);
}

}  // namespace
}  // namespace quilo
