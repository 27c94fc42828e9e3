// The hook procedure's order of decisions, seen from the simulated desktop: which events reach
// the field, which are swallowed, and what the hook injects.
#include <gtest/gtest.h>

#include "input/Keyboard.h"
#include "input/LowLevelKeyboardHook.h"
#include "input/VKeys.h"
#include "layouts/kbdllex.h"
#include "ProgramTest.h"
#include "suggest/ACompletion.h"

namespace quilo {
namespace {

using testing::HookLog;
using testing::InjectedLog;
using Strings = std::vector<std::string>;

class Hook : public testing::ProgramTest {};

TEST_F(Hook, InjectedPacketAndNumLockEventsPassWithoutTouchingState) {
  Start();
  session.Type("{F10}");  // Bangla mode: the pass-through must not depend on the mode
  desktop.ClearLogs();
  // Snapshot of the tracked modifiers, compared after the injected events to show they changed
  // nothing.
  const Shortcut before = KeyState;

  TapKey(VK_RMENU);  // an injected right Alt is not the user's AltGr
  SendUnicodeChar(u'\u0995');
  desktop.PressKey(VK_NUMLOCK);
  desktop.ReleaseKey(VK_NUMLOCK);

  // A5 is the right Alt, E7 the packet key that Unicode characters arrive with, and 90 Num Lock;
  // each event passes, and the first four are marked injected.
  EXPECT_EQ(HookLog(desktop), (Strings{"A5 sysdown injected passed", "A5 up injected passed", "E7 down injected passed",
                                       "E7 up injected passed", "90 down passed", "90 up passed"}));
  EXPECT_FALSE(RightAltHeld);
  EXPECT_EQ(KeyState, before);
  // These injections are the test's own; the hook adds none.
  EXPECT_EQ(InjectedLog(desktop), (Strings{"down A5", "up A5", "unicode 0995, unicode-up 0995"}));
}

TEST_F(Hook, SwitchingKeyPressAndReleaseAreSwallowedOnlyWithoutModifiers) {
  Start();
  session.Type("{F10}");
  // F10 is 79 in the log; both its press and its release are swallowed when no modifier is held.
  EXPECT_EQ(HookLog(desktop), (Strings{"79 down swallowed", "79 up swallowed"}));
  EXPECT_EQ(Bar().GetEncoding(), enumMode::UNICODE);

  for (const char* keys : {"{Shift+F10}", "{RShift+F10}", "{Ctrl+F10}", "{RCtrl+F10}", "{Alt+F10}", "{RAlt+F10}"}) {
    desktop.ClearLogs();
    session.Type(keys);
    for (const auto& line : HookLog(desktop)) {
      // Only the F10 lines are checked, since the modifier events have verdicts of their own.
      if (line.starts_with("79")) {
        EXPECT_TRUE(line.ends_with("passed")) << keys << ": " << line;
      }
    }
  }
  // None of the modified presses toggled, and a plain F10 still does.
  EXPECT_EQ(Bar().GetEncoding(), enumMode::UNICODE);
  session.Type("{F10}");
  EXPECT_EQ(Bar().GetEncoding(), enumMode::ASCII);
}

TEST_F(Hook, OnlyTheConfiguredSwitchingKeyToggles) {
  Set(u"switchingkey", u"CTRL+SPACE");
  Start();
  session.Type("{F10}");
  // F10 no longer toggles once the switching key is Ctrl+Space.
  EXPECT_EQ(Bar().GetEncoding(), enumMode::ASCII);
  desktop.ClearLogs();
  session.Type("{Ctrl+SPACE}");
  // A2 is the left Ctrl; it passes both ways, while the Space press and release are swallowed.
  EXPECT_EQ(HookLog(desktop), (Strings{"A2 down passed", "20 down swallowed", "20 up swallowed", "A2 up passed"}));
  EXPECT_EQ(Bar().GetEncoding(), enumMode::UNICODE);
  // Ctrl+Shift+Space types nothing; the left Alt is released for the field at once, so
  // Alt+Space types a space like the plain Space does.
  session.Type("{Ctrl+Shift+SPACE}{Alt+SPACE}{SPACE}");
  EXPECT_EQ(Bar().GetEncoding(), enumMode::UNICODE);
  EXPECT_EQ(Text(), "  ");
}

TEST_F(Hook, AnyTwoModifiersWithPSelectThePhoneticLayout) {
  for (const char* keys : {"{Ctrl+Shift+P}", "{Ctrl+Alt+P}", "{Alt+Shift+P}"}) {
    SCOPED_TRACE(keys);
    harness::SimSession run(QUILO_DATA_DIR, testing::FreshFolder());
    ASSERT_EQ(run.Start(), StartResult::Running);
    // Text left in the candidate input, which the layout change must clear.
    RunningCandidateWindow()->DataInput.SetText(u"pending");
    run.desktop.ClearLogs();
    run.Type(keys);
    EXPECT_EQ(ToUtf8(RunningBar()->KeyLayout->CurrentKeyboardLayout()), "Quilo Phonetic");
    EXPECT_EQ(ToUtf8(Settings().keyboardlayout), "Quilo Phonetic");
    EXPECT_EQ(ToUtf8(RunningBar()->LayoutListIco.Caption), "Quilo Phonetic");
    EXPECT_TRUE(RunningCandidateWindow()->DataInput.Text().empty());
    for (const auto& line : HookLog(run.desktop)) {
      // 50 is P; its events are swallowed, so the field stays empty.
      if (line.starts_with("50")) {
        EXPECT_TRUE(line.ends_with("swallowed")) << line;
      }
    }
    EXPECT_EQ(run.desktop.FieldText(), u"");
    run.Exit();
  }
}

TEST_F(Hook, ARegisteredLetterSelectsItsLayoutAndOthersPass) {
  Set(u"keyboardlayout", u"Quilo Phonetic");
  Start();
  // Registered straight into the map, with no layout file behind it.
  LayoutShortcuts[Shortcut{true, true, false, 'K'}] = u"Quilo";
  const int installs = desktop.HookInstallations();

  // Returns the verdict after the first line that starts with the event, e.g. "4B down swallowed"
  // gives "swallowed", or "never seen" if no line matches.
  const auto verdictOf = [this](const std::string& event) {
    for (const auto& line : HookLog(desktop))
      if (line.starts_with(event)) return line.substr(event.size() + 1);
    return std::string("never seen");
  };
  session.Type("{Ctrl+Alt+J}");
  EXPECT_EQ(ToUtf8(Bar().GetMyCurrentLayout()), "Quilo Phonetic");
  // Ctrl+Alt+J is not registered here, so its press reaches the field.
  EXPECT_EQ(verdictOf("4A down"), "passed");

  session.Type("{Ctrl+Alt+K}");
  EXPECT_EQ(ToUtf8(Bar().GetMyCurrentLayout()), "Quilo");
  EXPECT_EQ(ToUtf8(Settings().keyboardlayout), "Quilo");
  EXPECT_EQ(verdictOf("4B down"), "swallowed");
  // Every layout change removes and installs the hook again.
  EXPECT_GT(desktop.HookInstallations(), installs);
  EXPECT_TRUE(desktop.HookInstalled());
  // After the change the next key starts a new word.
  EXPECT_TRUE(Bar().KeyLayout->NativeTyping().NewWordPending);
}

TEST_F(Hook, RightAltIsHiddenFromApplicationsWhileHeld) {
  Start();
  desktop.PressKey(VK_RMENU);
  EXPECT_TRUE(RightAltHeld);
  EXPECT_TRUE(KeyState.Alt);
  // The hook injects releases of A5 and of 12, the generic Alt, so applications see no Alt held
  // while the program still tracks it.
  EXPECT_EQ(InjectedLog(desktop), (Strings{"up A5", "up 12"}));
  EXPECT_EQ(HookLog(desktop), (Strings{"A5 sysdown swallowed", "A5 up injected passed", "12 up injected passed"}));
  EXPECT_EQ(desktop.GetKeyState(VK_MENU) & 0x80, 0);

  desktop.ClearLogs();
  desktop.ReleaseKey(VK_RMENU);
  EXPECT_FALSE(RightAltHeld);
  EXPECT_FALSE(KeyState.Alt);
  // The real release passes, and nothing is injected for it.
  EXPECT_EQ(HookLog(desktop), (Strings{"A5 up passed"}));
}

TEST_F(Hook, LeftAltReachesTheApplicationFollowedByInjectedReleases) {
  Start();
  desktop.PressKey(VK_LMENU);
  EXPECT_TRUE(LeftAltHeld);
  // Unlike the right Alt, the press itself passes; the same two releases are then injected.
  EXPECT_EQ(HookLog(desktop), (Strings{"A4 sysdown passed", "A4 up injected passed", "12 up injected passed"}));
  EXPECT_EQ(desktop.GetKeyState(VK_MENU) & 0x80, 0);
  desktop.ReleaseKey(VK_LMENU);
  EXPECT_FALSE(LeftAltHeld);
}

TEST_F(Hook, ModifierKeysAreTrackedAndPassed) {
  struct Case {
    int vk;
    bool* held;
    bool ctrl;
  };
  Start();
  // Left, right and generic Ctrl each set their own flag and KeyState.Ctrl, and are released with
  // nothing injected.
  for (const Case& c : {Case{VK_LCONTROL, &LeftCtrlHeld, true}, Case{VK_RCONTROL, &RightCtrlHeld, true},
                        Case{VK_CONTROL, &CtrlHeld, true}}) {
    desktop.ClearLogs();
    desktop.PressKey(c.vk);
    EXPECT_TRUE(*c.held) << c.vk;
    EXPECT_EQ(KeyState.Ctrl, c.ctrl);
    desktop.ReleaseKey(c.vk);
    EXPECT_FALSE(*c.held) << c.vk;
    EXPECT_FALSE(KeyState.Ctrl);
    EXPECT_TRUE(InjectedLog(desktop).empty());
  }
  // A generic Alt press is swallowed and released for the applications.
  desktop.ClearLogs();
  desktop.PressKey(VK_MENU);
  EXPECT_TRUE(AltHeld);
  EXPECT_EQ(InjectedLog(desktop), (Strings{"up 12"}));
  desktop.ReleaseKey(VK_MENU);
  EXPECT_FALSE(AltHeld);
}

TEST_F(Hook, HeldAltKeysArePressedAgainAfterKeysOfFixedLayoutsInBanglaMode) {
  Start();  // "Quilo" is the layout at a first start
  desktop.PressKey(VK_RMENU);
  desktop.ClearLogs();
  session.Type("k");
  // The program starts in English mode, so the held right Alt is not pressed again.
  EXPECT_TRUE(InjectedLog(desktop).empty()) << "English mode restores nothing";
  desktop.ReleaseKey(VK_RMENU);

  session.Type("{F10}");
  desktop.PressKey(VK_RMENU);
  desktop.ClearLogs();
  desktop.PressKey(VK_HOME);  // a key the fixed layout lets through
  // In Bangla mode with a fixed layout, a key that passes is followed by the right Alt pressed
  // again.
  EXPECT_EQ(InjectedLog(desktop), (Strings{"down A5"}));
  desktop.ReleaseKey(VK_HOME);
  desktop.ClearLogs();
  desktop.PressKey(VK_LSHIFT);
  EXPECT_TRUE(InjectedLog(desktop).empty()) << "nor after a Shift key";
  desktop.ReleaseKey(VK_LSHIFT);
  desktop.ReleaseKey(VK_RMENU);

  // Ctrl+Alt+P switches to the phonetic layout, where no press of A5 may follow.
  session.Type("{Ctrl+Alt+P}");
  desktop.PressKey(VK_RMENU);
  desktop.ClearLogs();
  desktop.PressKey('K');
  for (const auto& call : InjectedLog(desktop)) EXPECT_NE(call, "down A5") << "nor with the phonetic layout";
}

TEST_F(Hook, AFailedInstallationLeavesKeysUntouched) {
  // Set before Start, so the first installation already fails.
  desktop.FailHookInstallation(true);
  Start();
  EXPECT_FALSE(HookInstalled);
  session.Type("{F10}ab");
  // Without the hook, F10 cannot toggle, and a and b reach the field as typed.
  EXPECT_EQ(Bar().GetEncoding(), enumMode::ASCII);
  EXPECT_EQ(Text(), "ab");
  EXPECT_TRUE(desktop.HookCalls().empty());
}

}  // namespace
}  // namespace quilo
