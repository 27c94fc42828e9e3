// The Bangla/English mode remembered per window, per window title, or not at all.
#include <gtest/gtest.h>

#include "ProgramTest.h"
#include "suggest/ACompletion.h"

namespace quilo {
namespace {

// Two helpers read the bar's stored modes, one keyed by window handle (WindowDictN) and one keyed
// by title (WindowDict); a missing entry reads as "none" so a test can check that a mode was
// forgotten, and a stored mode reads as "B" for Bangla or "S" for English.
class WindowModes : public testing::ProgramTest {
 protected:
  // Brings `window` to the front and lets the window watch notice.
  void Focus(Hwnd window) {
    desktop.SetForeground(window);
    desktop.Advance(WindowCheckInterval);
  }
  enumMode Mode() { return Bar().GetEncoding(); }
  std::string RecordOf(Hwnd window) {
    auto it = Bar().WindowDictN->find(window);
    return it == Bar().WindowDictN->end() ? "none" : ToUtf8(it->second.Mode);
  }
  std::string RecordOf(std::u16string_view title) {
    auto it = Bar().WindowDict->find(std::u16string(title));
    return it == Bar().WindowDict->end() ? "none" : ToUtf8(it->second.Mode);
  }
};

// F10 in Notepad turns Bangla on and records "B" for it, while the Mail window, never seen before,
// arrives in English and is recorded as "S"; each window then gets its own mode back on every
// switch.
TEST_F(WindowModes, EachWindowGetsBackItsOwnMode) {
  Start();
  const Hwnd a = session.notepad;
  const Hwnd b = desktop.CreateAppWindow(u"Mail", u"MailClass");
  session.Type("{F10}");
  EXPECT_EQ(Mode(), enumMode::UNICODE);
  EXPECT_EQ(RecordOf(a), "B");
  // The count is taken before the first window change so the later comparison can only be met by a
  // hook installed during that change.
  const int installs = desktop.HookInstallations();

  Focus(b);
  EXPECT_EQ(Mode(), enumMode::ASCII) << "a window never seen arrives in English";
  EXPECT_EQ(RecordOf(b), "S");
  EXPECT_GT(desktop.HookInstallations(), installs) << "a window change reinstalls the hook";
  Focus(a);
  EXPECT_EQ(Mode(), enumMode::UNICODE);
  Focus(b);
  EXPECT_EQ(Mode(), enumMode::ASCII);

  Focus(a);
  session.Type("{F10}");  // Bangla off in A forgets A
  EXPECT_EQ(RecordOf(a), "none");
  Focus(b);
  Focus(a);
  // With A's record removed, A is handled like a window never seen, so it returns in English even
  // though it was in Bangla before.
  EXPECT_EQ(Mode(), enumMode::ASCII);
}

// The taskbar is in front when the tray icon is clicked, yet the toggle changes Notepad's record
// and none is made for the taskbar.
TEST_F(WindowModes, ToggledFromTheTaskbarTheModeBelongsToTheWindowUsedBefore) {
  Start();
  const Hwnd taskbar = desktop.CreateAppWindow(u"", u"Shell_TrayWnd", false);
  const Hwnd notify = desktop.CreateChildWindow(taskbar, u"TrayNotifyWnd");
  desktop.SetForeground(taskbar);
  desktop.Advance(WindowCheckInterval);
  Bar().ToggleMode();  // a click on the tray icon
  EXPECT_EQ(Mode(), enumMode::UNICODE);
  EXPECT_EQ(RecordOf(session.notepad), "B");
  EXPECT_EQ(RecordOf(taskbar), "none");
  // The taskbar's notification child and the bar's own window are both ignorable, so neither of
  // them counts as the window whose mode the toggle sets.
  EXPECT_TRUE(Bar().IgnorableWindow(notify));
  EXPECT_TRUE(Bar().IgnorableWindow(Bar().Handle()));
  Focus(session.notepad);
  EXPECT_EQ(Mode(), enumMode::UNICODE);
}

// In tab mode the mode is stored by title, so one window handle can hold a different mode for each
// title it shows.
TEST_F(WindowModes, TabModeRemembersTitles) {
  Set(u"inputmode", u"tab");
  Start();
  const Hwnd browser = session.notepad;
  desktop.SetTitle(browser, u"News - Browser");
  desktop.Advance(WindowCheckInterval);
  session.Type("{F10}");
  EXPECT_EQ(RecordOf(u"News - Browser"), "B");

  desktop.SetTitle(browser, u"Mail - Browser");  // another tab of the same window
  desktop.Advance(WindowCheckInterval);
  EXPECT_EQ(Mode(), enumMode::ASCII);
  desktop.SetTitle(browser, u"News - Browser");
  desktop.Advance(WindowCheckInterval);
  EXPECT_EQ(Mode(), enumMode::UNICODE);
  // Even a title that only extends a stored one, "(2)" here, has no record of its own and arrives
  // in English.
  desktop.SetTitle(browser, u"News - Browser (2)");  // navigation: a new target
  desktop.Advance(WindowCheckInterval);
  EXPECT_EQ(Mode(), enumMode::ASCII);
}

TEST_F(WindowModes, TabModeHidesTheCandidateWindowWhenItLeavesBangla) {
  Set(u"inputmode", u"tab");
  Start();
  session.Type("{F10}");
  // The candidate window is filled first, so the checks below can show that the title change
  // emptied and hid it.
  RunningCandidateWindow()->DataUpdate(u"ami");
  desktop.SetTitle(session.notepad, u"Other");
  desktop.Advance(WindowCheckInterval);
  EXPECT_EQ(RunningCandidateWindow()->AlphaBlendValue(), 0);
  EXPECT_TRUE(RunningCandidateWindow()->DataInput.Text().empty());
}

// In default mode a window change keeps Bangla on but still clears and hides the candidate window,
// and no mode is stored by handle or by title.
TEST_F(WindowModes, DefaultModeKeepsOneModeEverywhere) {
  Set(u"inputmode", u"default");
  Start();
  const Hwnd b = desktop.CreateAppWindow(u"Mail", u"MailClass");
  session.Type("{F10}");
  RunningCandidateWindow()->DataUpdate(u"ami");
  Focus(b);
  EXPECT_EQ(Mode(), enumMode::UNICODE);
  EXPECT_EQ(RunningCandidateWindow()->AlphaBlendValue(), 0) << "the candidate window is hidden";
  EXPECT_TRUE(RunningCandidateWindow()->DataInput.Text().empty());
  EXPECT_TRUE(Bar().WindowDictN->empty());
  EXPECT_TRUE(Bar().WindowDict->empty());
}

TEST_F(WindowModes, TheSwitchButtonOrTheTrayIconShowsTheMode) {
  Start();
  session.Type("{F10}");
  EXPECT_EQ(Bar().ModeSwitch_State, ButtonState::State2);
  EXPECT_EQ(Bar().SwitchIcoTone, Rgb(21, 255, 12));
  session.Type("{F10}");
  EXPECT_EQ(Bar().ModeSwitch_State, ButtonState::State1);
  EXPECT_EQ(Bar().SwitchIcoTone, Rgb(239, 77, 77));

  // Once the bar is hidden and shown on the tray, its button is no longer updated; instead tray
  // icon 0 marks Bangla and icon 1 marks English.
  Bar().Hide();
  Bar().ShowOnTray();
  session.Type("{F10}");
  EXPECT_EQ(Bar().Tray.IconIndex(), 0);
  EXPECT_EQ(Bar().ModeSwitch_State, ButtonState::State1) << "the hidden bar's button is left alone";
  session.Type("{F10}");
  EXPECT_EQ(Bar().Tray.IconIndex(), 1);
}

// The foreground window is destroyed before the check interval runs, so no live window is in
// front; the toggle still turns the layout's keyboard mode to Bangla, while the bar's own mode
// stays English.
TEST_F(WindowModes, AVanishedForegroundWindowIsSkipped) {
  Start();
  const Hwnd gone = desktop.CreateAppWindow(u"Gone", u"GoneClass");
  desktop.SetForeground(gone);
  desktop.DestroyAppWindow(gone);
  desktop.Advance(WindowCheckInterval);
  Bar().ToggleMode();
  EXPECT_EQ(Mode(), enumMode::ASCII) << "nothing is recorded or shown for no window";
  EXPECT_EQ(Bar().KeyLayout->KeyboardMode(), enumMode::UNICODE);
}

}  // namespace
}  // namespace quilo
