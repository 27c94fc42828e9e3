// Key-state queries and the exact events the injection helpers send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/Keyboard.h"
#include "input/LowLevelKeyboardHook.h"
#include "input/VKeys.h"
#include "InjectedInput.h"
#include "platform/sim/SimDesktop.h"

namespace quilo {
namespace {

using Calls = std::vector<std::string>;

// The held-key flags are shared variables that the injection helpers read, so they are reset both
// before and after each test.
class Injection : public ::testing::Test {
 protected:
  Injection() { ResetKeyboardHookState(); }
  ~Injection() override { ResetKeyboardHookState(); }

  Calls Log() const { return testing::InjectedLog(desktop); }

  sim::SimDesktop desktop;
};

// Three helper calls produce four records, because SendUnicodeChar sends a down and an up; every
// record is a keyboard event with zero time and zero extra info.
TEST_F(Injection, EveryRecordIsAPlainKeyboardEvent) {
  SendKeyDown('A');
  SendKeyUp(VK_BACK);
  SendUnicodeChar(u'\u09CD');
  std::vector<INPUT> all;
  for (const auto& call : desktop.SendInputCalls()) all.insert(all.end(), call.begin(), call.end());
  ASSERT_EQ(all.size(), 4u);
  for (const INPUT& input : all) {
    EXPECT_EQ(input.type, INPUT_KEYBOARD);
    EXPECT_EQ(input.ki.time, 0u);
    EXPECT_EQ(input.ki.dwExtraInfo, 0u);
  }
  EXPECT_EQ(all[0].ki.wScan, 0x1E);  // the scan code of A
  EXPECT_EQ(all[0].ki.dwFlags, 0u);
  EXPECT_EQ(all[1].ki.dwFlags, KEYEVENTF_KEYUP);
  EXPECT_EQ(all[2].ki.wVk, 0);
  EXPECT_EQ(all[2].ki.wScan, 0x09CD);
  EXPECT_EQ(all[2].ki.dwFlags, KEYEVENTF_UNICODE);
  EXPECT_EQ(all[3].ki.dwFlags, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
}

// Each UTF-16 unit gets its own SendInput call holding a down and an up, so the emoji goes out as
// two calls, one per surrogate.
TEST_F(Injection, UnicodeTextGoesOneUnitPerCall) {
  SendUnicodeText(u"\u0995\u09BE\U0001F600");
  EXPECT_EQ(Log(), (Calls{"unicode 0995, unicode-up 0995", "unicode 09BE, unicode-up 09BE",
                          "unicode D83D, unicode-up D83D", "unicode DE00, unicode-up DE00"}));
  EXPECT_EQ(desktop.FieldText(), u"");  // no window in front: nothing typed anywhere

  desktop.ClearLogs();
  // An empty string sends nothing, and while SuppressOutput is set the text is dropped as well.
  SendUnicodeText(u"");
  SuppressOutput = true;
  SendUnicodeText(u"\u0995\u0996\u0997");
  EXPECT_TRUE(Log().empty());
}

// A count of zero or less still sends one Backspace. The keys that are released before the
// Backspaces and pressed again after them follow the keys the desktop reports down, not the hook's
// flags: right Ctrl (A3) comes before left Ctrl (A2) in both steps.
TEST_F(Injection, BackspacesReleaseHeldCtrlKeysAroundThem) {
  struct Case {
    bool right, left;  // the user holds the key
    bool flagged;      // the hook's flags say so, whatever the user holds
    int n;
    Calls expected;
  };
  const Case cases[] = {
      {false, false, false, 0, {"down 08", "up 08"}},
      {false, false, false, -3, {"down 08", "up 08"}},
      {false, false, false, 2, {"down 08", "up 08", "down 08", "up 08"}},
      {true, false, true, 2, {"up A3", "down 08", "up 08", "down 08", "up 08", "down A3"}},
      {true, true, true, 1, {"up A3", "up A2", "down 08", "up 08", "down A3", "down A2"}},
      // A release the hook never saw: the system knows the key is up, so it is not pressed again.
      {false, false, true, 1, {"down 08", "up 08"}},
      // A press it never saw: the held key is released around the Backspaces all the same.
      {false, true, false, 1, {"up A2", "down 08", "up 08", "down A2"}},
  };
  for (const Case& c : cases) {
    if (c.right) desktop.PressKey(VK_RCONTROL);
    if (c.left) desktop.PressKey(VK_LCONTROL);
    desktop.ClearLogs();
    RightCtrlHeld = LeftCtrlHeld = c.flagged;
    SendBackspaces(c.n);
    EXPECT_EQ(Log(), c.expected) << "n=" << c.n << " right=" << c.right << " left=" << c.left;
    // Both Ctrl keys are released whether or not they were pressed, so each case starts with none
    // held.
    desktop.ReleaseKey(VK_RCONTROL);
    desktop.ReleaseKey(VK_LCONTROL);
  }
}

// With no Alt flag set nothing is sent; with both set, right Alt (A5) is pressed before left Alt
// (A4).
TEST_F(Injection, HeldAltKeysArePressedAgainRightFirst) {
  RestoreAltKeys();
  EXPECT_TRUE(Log().empty());
  RightAltHeld = LeftAltHeld = true;
  RestoreAltKeys();
  EXPECT_EQ(Log(), (Calls{"down A5", "down A4"}));
}

class KeyStateQueries : public Injection {
 protected:
  void Hold(std::initializer_list<int> keys) {
    for (int vk : keys) desktop.PressKey(vk);
  }
};

// Caps Lock cancels a held Shift, and once Shift is released Caps Lock alone gives the shifted
// case while IsShiftDown turns false.
TEST_F(KeyStateQueries, ShiftedCaseIsShiftOrCapsLockButNotBoth) {
  EXPECT_FALSE(IsShiftedCase());
  Hold({VK_RSHIFT});
  EXPECT_TRUE(IsShiftedCase());
  Hold({VK_CAPITAL});
  EXPECT_FALSE(IsShiftedCase());
  desktop.ReleaseKey(VK_RSHIFT);
  EXPECT_TRUE(IsShiftedCase());
  EXPECT_FALSE(IsShiftDown());
}

// Each held Shift key is released around the caret key, left (A0) before right (A1), and pressed
// again afterwards in the same order.
TEST_F(KeyStateQueries, CaretKeysGoWithoutTheHeldShiftKeys) {
  TapCaretKey(VK_LEFT);
  EXPECT_EQ(Log(), (Calls{"down 25", "up 25"}));
  desktop.ClearLogs();
  Hold({VK_LSHIFT});
  TapCaretKey(VK_LEFT);
  EXPECT_EQ(Log(), (Calls{"up A0", "down 25", "up 25", "down A0"}));
  desktop.ClearLogs();
  Hold({VK_RSHIFT});
  TapCaretKey(VK_RIGHT);
  EXPECT_EQ(Log(), (Calls{"up A0", "up A1", "down 27", "up 27", "down A0", "down A1"}));
}

// The queries only read the desktop's key state, so KeyState keeps its default value.
TEST_F(KeyStateQueries, QueriesReadTheSystemAndRecordNothing) {
  Hold({VK_LSHIFT, VK_RCONTROL});
  EXPECT_TRUE(IsShiftDown());
  EXPECT_TRUE(IsCtrlDown());
  EXPECT_FALSE(IsAltDown());
  EXPECT_EQ(KeyState, Shortcut{});
  desktop.ReleaseKey(VK_LSHIFT);
  desktop.ReleaseKey(VK_RCONTROL);
  EXPECT_FALSE(IsShiftDown());
  EXPECT_FALSE(IsCtrlDown());
}

// All four flags are assigned on each pass, so no case inherits another's. A generic Alt flag
// blocks IsCtrlWithoutAlt without counting as AltGr, while Ctrl with left Alt, or right Alt alone,
// does count as AltGr.
TEST_F(KeyStateQueries, CtrlAndAltCombinationsFollowTheHeldFlags) {
  struct Case {
    bool ctrlDown, rightAlt, leftAlt, alt, leftCtrl;
    bool ctrlWithoutAlt, leftAltWithoutCtrl, altGr;
  };
  const Case cases[] = {
      {true, false, false, false, true, true, false, false},   // Ctrl alone
      {true, false, true, false, true, false, false, true},    // Ctrl + left Alt: AltGr
      {false, true, false, false, false, false, false, true},  // right Alt
      {false, false, true, false, false, false, true, false},  // left Alt alone
      {true, false, false, true, false, false, false, false},  // Ctrl + generic Alt
  };
  for (const Case& c : cases) {
    if (c.ctrlDown) desktop.PressKey(VK_LCONTROL);
    RightAltHeld = c.rightAlt;
    LeftAltHeld = c.leftAlt;
    AltHeld = c.alt;
    LeftCtrlHeld = c.leftCtrl;
    EXPECT_EQ(IsCtrlWithoutAlt(), c.ctrlWithoutAlt);
    EXPECT_EQ(IsLeftAltWithoutCtrl(), c.leftAltWithoutCtrl);
    EXPECT_EQ(IsAltGrDown(), c.altGr);
    desktop.ReleaseKey(VK_LCONTROL);
  }
}

// VK_PACKET counts along with the modifier and lock keys; Scroll Lock, the Apps key, 0x9F and 0xA6
// do not.
TEST_F(KeyStateQueries, ModifierAndLockKeys) {
  for (int vk : {VK_SHIFT, VK_CONTROL, VK_MENU, VK_CAPITAL, VK_LWIN, VK_RWIN, VK_NUMLOCK, VK_LSHIFT, VK_RSHIFT,
                 VK_LCONTROL, VK_RCONTROL, VK_LMENU, VK_RMENU, VK_PACKET})
    EXPECT_TRUE(IsModifierOrLockKey(vk)) << vk;
  for (int vk : {int{'A'}, VK_SPACE, VK_BACK, VK_F10, VK_SCROLL, VK_APPS, 0x9F, 0xA6})
    EXPECT_FALSE(IsModifierOrLockKey(vk)) << vk;
  EXPECT_FALSE(IsWinKeyDown());
  Hold({VK_RWIN});
  EXPECT_TRUE(IsWinKeyDown());
}

}  // namespace
}  // namespace quilo
