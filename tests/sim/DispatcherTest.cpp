// The layout dispatcher inside the running program: layout changes, the fallback for a layout
// that cannot be loaded, and the mode events.
#include <gtest/gtest.h>

#include "ProgramTest.h"
#include "suggest/ACompletion.h"

namespace quilo {
namespace {

// Adds nothing to ProgramTest; tests that must set the registry before start-up build their own
// SimSession instead.
class Dispatcher : public testing::ProgramTest {};

TEST_F(Dispatcher, ALayoutThatCannotBeLoadedFallsBackToQuilo) {
  // An unknown name, and the phonetic layout's name in lower case, which must not match "Quilo
  // Phonetic" either.
  for (std::u16string_view name : {u"No Such Layout", u"quilo phonetic"}) {
    harness::SimSession run(QUILO_DATA_DIR, testing::FreshFolder());
    // Written before Start, so start-up reads this layout as the one to load.
    run.desktop.SetRegString(SettingsKey, u"keyboardlayout", name);
    ASSERT_EQ(run.Start(), StartResult::Running);
    ASSERT_EQ(run.desktop.MessageBoxes().size(), 1u) << ToUtf8(name);
    const auto& box = run.desktop.MessageBoxes()[0];
    EXPECT_EQ(box.text, u"Could not load " + std::u16string(name) + u"\n\nLayout switched back to Quilo.");
    EXPECT_EQ(ToUtf8(box.caption), "Quilo");
    EXPECT_EQ(box.type, MB_ICONERROR | MB_OK);
    // The dispatcher, the bar and the layout list's caption must all agree on the fallback, and
    // the hook must still be installed.
    EXPECT_EQ(ToUtf8(RunningBar()->KeyLayout->CurrentKeyboardLayout()), "Quilo");
    EXPECT_EQ(ToUtf8(RunningBar()->GetMyCurrentLayout()), "Quilo");
    EXPECT_EQ(ToUtf8(RunningBar()->LayoutListIco.Caption), "Quilo");
    EXPECT_TRUE(run.desktop.HookInstalled());
    run.Exit();
    EXPECT_EQ(ToUtf8(*run.desktop.RegString(SettingsKey, u"keyboardlayout")), "Quilo") << "the bar records the layout";
  }
}

TEST_F(Dispatcher, EveryLayoutChangeReinstallsTheHookAndReportsTheName) {
  Start();
  std::vector<std::u16string> reported;
  Bar().KeyLayout->OnKeyboardLayoutChanged = [&](const std::u16string& name) { reported.push_back(name); };
  // Baseline count: each SetCurrentKeyboardLayout call must add exactly one installation, so two
  // changes give installs + 2.
  const int installs = desktop.HookInstallations();
  Bar().KeyLayout->SetCurrentKeyboardLayout(u"Quilo Phonetic");
  Bar().KeyLayout->SetCurrentKeyboardLayout(u"Quilo");
  EXPECT_EQ(reported, (std::vector<std::u16string>{u"Quilo Phonetic", u"Quilo"}));
  EXPECT_EQ(desktop.HookInstallations(), installs + 2);
  EXPECT_TRUE(desktop.MessageBoxes().empty());
}

TEST_F(Dispatcher, SettingTheModeAlwaysRaisesTheEvent) {
  Start();
  std::vector<enumMode> events;
  Bar().KeyLayout->OnKeyboardModeChanged = [&](enumMode mode) { events.push_back(mode); };
  Bar().KeyLayout->SetKeyboardMode(enumMode::ASCII);
  Bar().KeyLayout->BanglaMode();
  // The mode is already UNICODE here, yet this second call still raises the event, which is why
  // four calls give four events.
  Bar().KeyLayout->BanglaMode();
  Bar().KeyLayout->SysMode();
  EXPECT_EQ(events, (std::vector<enumMode>{enumMode::ASCII, enumMode::UNICODE, enumMode::UNICODE, enumMode::ASCII}));
}

TEST_F(Dispatcher, LeavingBanglaModeHidesAVisibleCandidateWindow) {
  Set(u"keyboardlayout", u"Quilo Phonetic");
  Start();
  KBDLayout& layout = *Bar().KeyLayout;
  layout.ToggleMode();
  EXPECT_EQ(layout.KeyboardMode(), enumMode::UNICODE);
  layout.ToggleMode();  // the window is hidden: only the mode changes
  EXPECT_EQ(layout.KeyboardMode(), enumMode::ASCII);

  // Back in Bangla mode; DataUpdate fills and shows the window, so the next toggle has something
  // to hide.
  layout.ToggleMode();
  RunningCandidateWindow()->DataUpdate(u"ami");
  ASSERT_TRUE(RunningCandidateWindow()->PreviewWVisible());
  layout.ToggleMode();
  // Hiding also sets the alpha to zero and empties the input text.
  EXPECT_FALSE(RunningCandidateWindow()->PreviewWVisible());
  EXPECT_EQ(RunningCandidateWindow()->AlphaBlendValue(), 0);
  EXPECT_TRUE(RunningCandidateWindow()->DataInput.Text().empty());
}

TEST_F(Dispatcher, AutoCorrectFollowsThePostCorrectionSetting) {
  for (std::u16string_view value : {u"true", u"false"}) {
    harness::SimSession run(QUILO_DATA_DIR, testing::FreshFolder());
    run.desktop.SetRegString(SettingsKey, u"postcorrection", value);
    ASSERT_EQ(run.Start(), StartResult::Running);
    // "true" turns auto-correction on and "false" turns it off.
    EXPECT_EQ(RunningBar()->KeyLayout->AutoCorrectEnabled(), value == u"true");
    run.Exit();
  }
}

}  // namespace
}  // namespace quilo
