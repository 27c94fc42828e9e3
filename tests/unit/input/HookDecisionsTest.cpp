// The hook procedure's order of decisions, without a desktop: a fake keyboard holds the keys and a
// fake target stands for the shell.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "FakeTyping.h"
#include "input/Keyboard.h"
#include "input/LowLevelKeyboardHook.h"
#include "input/VKeys.h"
#include "text/Utf16.h"

namespace quilo {
namespace {

using Calls = std::vector<std::string>;

// Records what the hook hands on; swallows the keys it is told to, as an engine does.
class FakeKeyTarget : public TKeyTarget {
 public:
  // Each call to the target is logged in the order it arrives, so a test can compare the exact
  // sequence the hook handed on.
  Calls calls;
  std::set<int> swallow;
  enumMode mode = enumMode::ASCII;
  std::u16string layout = u"Quilo";

  // Block comes from the swallow set, which stands in for an engine's choice for each key; the
  // text returned is always empty.
  std::u16string TransferKeyDown(int KeyCode, bool& Block) override {
    calls.push_back("down " + Hex(KeyCode));
    Block = swallow.contains(KeyCode);
    return {};
  }
  void TransferKeyUp(int KeyCode, bool& Block) override {
    calls.push_back("up " + Hex(KeyCode));
    Block = swallow.contains(KeyCode);
  }
  void ToggleMode() override { calls.push_back("toggle"); }
  void SwitchLayout(const std::u16string& name) override { calls.push_back("layout " + ToUtf8(name)); }
  enumMode GetEncoding() const override { return mode; }
  const std::u16string& GetMyCurrentLayout() const override { return layout; }

  static std::string Hex(int vk) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X", vk);
    return text;
  }
};

class HookDecisions : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the fake keyboard is already installed when
  // the hook is installed. Clearing the hook state first keeps held-key flags from an earlier test
  // out of this one.
  HookDecisions() {
    ResetKeyboardHookState();
    testing::DefaultSettings();
    KeyTarget = &target;
    InstallKeyboardHook();
  }
  // KeyTarget is cleared here because the target member is destroyed after this body runs, and the
  // shared pointer must not be left pointing at it.
  ~HookDecisions() override {
    KeyTarget = nullptr;
    ResetKeyboardHookState();
  }

  // "swallowed" or "passed", as the hook procedure answers the event.
  std::string Event(int vk, bool down, DWORD flags = 0, DWORD time = 0) {
    KBDLLHOOKSTRUCT event{};
    event.vkCode = static_cast<DWORD>(vk);
    event.flags = flags;
    event.time = time;
    // "passed" means the procedure returned 0 after exactly one CallNextHookEx, and "swallowed"
    // means it returned 1 with no such call; any other combination reads "both" and fails every
    // comparison.
    const int before = keyboard.passedOn;
    const LRESULT result =
        KeyboardHookProc(HC_ACTION, down ? WM_KEYDOWN : WM_KEYUP, reinterpret_cast<LPARAM>(&event));
    if (result == 1 && keyboard.passedOn == before) return "swallowed";
    return result == 0 && keyboard.passedOn == before + 1 ? "passed" : "both";
  }
  // Injected events are rendered only as down or up with the virtual-key code, which is all the
  // Alt re-press checks need.
  Calls Injected() const {
    Calls events;
    for (const INPUT& input : keyboard.injected)
      events.push_back(((input.ki.dwFlags & KEYEVENTF_KEYUP) ? "up " : "down ") + FakeKeyTarget::Hex(input.ki.wVk));
    return events;
  }

  testing::FakeKeyboard keyboard;
  FakeKeyTarget target;
};

// Raw input reports a release the hook may have missed; it comes later than the hook's calls.
TEST_F(HookDecisions, ARawAltReleaseClearsOnlyAPressTheHookSawBeforeIt) {
  // The raw release clears the held flag only when its time is later than the press the hook saw;
  // at 1100 against 1000 it clears the flag, and at 1000 against 1100 the flag stays set.
  struct Case {
    int vk;
    DWORD pressed, released;
    bool held;
  } cases[] = {
      {VK_LMENU, 1000, 1100, false},  // the user let go
      {VK_LMENU, 1100, 1000, true},   // an older release, reported after a new press
      {VK_RMENU, 1000, 1100, false},
      {VK_RMENU, 1100, 1000, true},
  };
  for (const Case& c : cases) {
    Event(c.vk, true, 0, c.pressed);
    AltReleasedAt(c.vk, c.released);
    EXPECT_EQ(LeftAltHeld || RightAltHeld, c.held) << c.vk << " " << c.pressed << " " << c.released;
    // A real release, later than both times, clears the flags so the next case starts with no Alt
    // held.
    Event(c.vk, false, 0, c.released + 200);
  }
}

// A release missed while the hook was away is not pressed again by the injection helpers.
TEST_F(HookDecisions, InstallingTheHookReadsTheHeldCtrlKeysBack) {
  // Only right Ctrl is down on the keyboard; the hook saw a left Ctrl press, and installing the
  // hook again replaces that flag with what the keyboard reports.
  keyboard.down = {VK_RCONTROL};
  Event(VK_LCONTROL, true);
  EXPECT_TRUE(LeftCtrlHeld);
  InstallKeyboardHook();
  EXPECT_FALSE(LeftCtrlHeld);
  EXPECT_TRUE(RightCtrlHeld);
  EXPECT_TRUE(CtrlHeld);
}

// Injected keys, Unicode packets and Num Lock pass before the target sees them. Ctrl+Alt+P and
// Alt+Shift+P switch to the phonetic layout, and a registered shortcut switches to its own layout.
// The switching key alone is handed down and then toggles, but with Shift or Ctrl held it only
// passes. Other keys pass or are swallowed as the target decides, and Ctrl and Alt never reach the
// target.
TEST_F(HookDecisions, EachEventIsDecidedInOrder) {
  struct Case {
    const char* what;
    std::set<int> held;  // keys the system reports down
    int vk;
    bool down;
    DWORD flags;
    std::string verdict;
    Calls calls;  // what reached the shell
  };
  const Case cases[] = {
      {"injected key", {}, 'A', true, LLKHF_INJECTED, "passed", {}},
      {"Unicode packet", {}, VK_PACKET, true, 0, "passed", {}},
      {"Num Lock", {}, VK_NUMLOCK, true, 0, "passed", {}},
      {"Ctrl+Alt+P", {VK_LCONTROL, VK_LMENU}, 'P', true, 0, "swallowed", {"layout Quilo Phonetic"}},
      {"Alt+Shift+P", {VK_LSHIFT, VK_LMENU}, 'P', true, 0, "swallowed", {"layout Quilo Phonetic"}},
      {"Ctrl+P alone", {VK_LCONTROL}, 'P', true, 0, "passed", {"down 50"}},
      {"registered Ctrl+Shift+K", {VK_LCONTROL, VK_LSHIFT}, 'K', true, 0, "swallowed", {"layout Mine"}},
      {"unregistered Ctrl+Alt+J", {VK_LCONTROL, VK_LMENU}, 'J', true, 0, "passed", {"down 4A"}},
      {"two modifiers with a digit", {VK_LCONTROL, VK_LMENU}, '1', true, 0, "passed", {"down 31"}},
      {"switching key down", {}, VK_F10, true, 0, "swallowed", {"down 79", "toggle"}},
      {"switching key up", {}, VK_F10, false, 0, "swallowed", {"up 79"}},
      {"Shift+switching key", {VK_LSHIFT}, VK_F10, true, 0, "passed", {"down 79"}},
      {"Ctrl+switching key", {VK_RCONTROL}, VK_F10, true, 0, "passed", {"down 79"}},
      {"another function key", {}, VK_F10 - 1, true, 0, "passed", {"down 78"}},
      {"a key the engine swallows", {}, 'X', true, 0, "swallowed", {"down 58"}},
      {"a key the engine passes", {}, 'A', true, 0, "passed", {"down 41"}},
      {"left Ctrl", {}, VK_LCONTROL, true, 0, "passed", {}},
      {"right Alt", {}, VK_RMENU, true, 0, "swallowed", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // These are set again on each pass so every case sees the one registered Ctrl+Shift+K shortcut
    // and a target that swallows only X.
    LayoutShortcuts = {{Shortcut{true, false, true, 'K'}, u"Mine"}};
    target.calls.clear();
    target.swallow = {'X'};
    keyboard.down = c.held;
    EXPECT_EQ(Event(c.vk, c.down, c.flags), c.verdict);
    EXPECT_EQ(target.calls, c.calls);
    // The modifier flags the hook recorded for one case are cleared so they cannot turn the next
    // case into a shortcut.
    ResetHeldModifiers();
  }
}

// Ctrl+Space passes until the switching-key setting names it; after that it is handed down to the
// target as 20 and then toggles.
TEST_F(HookDecisions, CtrlSpaceTogglesOnlyWhenItIsTheSwitchingKey) {
  keyboard.down = {VK_LCONTROL};
  EXPECT_EQ(Event(VK_SPACE, true), "passed");
  Settings().switchingkey = u"CTRL+SPACE";
  target.calls.clear();
  EXPECT_EQ(Event(VK_SPACE, true), "swallowed");
  EXPECT_EQ(target.calls, (Calls{"down 20", "toggle"}));
  keyboard.down = {};
  EXPECT_EQ(Event(VK_SPACE, true), "passed");  // Space alone types a space
}

// Right Alt is swallowed and left Alt is passed, but both are followed by injected releases of
// that Alt key and of the generic Alt (12), so applications see Alt up while the hook's flags keep
// it held.
TEST_F(HookDecisions, AltKeysAreHiddenFromApplicationsAndStillCountForShortcuts) {
  EXPECT_EQ(Event(VK_RMENU, true), "swallowed");
  EXPECT_TRUE(RightAltHeld);
  EXPECT_EQ(Injected(), (Calls{"up A5", "up 12"}));
  keyboard.injected.clear();
  EXPECT_EQ(Event(VK_LMENU, true), "passed");
  EXPECT_EQ(Injected(), (Calls{"up A4", "up 12"}));
  // The system now reports Alt up; the held flags still make Alt+Shift+P a shortcut.
  keyboard.down = {VK_LSHIFT};
  target.calls.clear();
  EXPECT_EQ(Event('P', true), "swallowed");
  EXPECT_EQ(target.calls, (Calls{"layout Quilo Phonetic"}));
  EXPECT_EQ(KeyState, (Shortcut{false, true, true, 'P'}));
  // The real releases pass on and clear both Alt flags.
  EXPECT_EQ(Event(VK_LMENU, false), "passed");
  EXPECT_EQ(Event(VK_RMENU, false), "passed");
  EXPECT_FALSE(LeftAltHeld || RightAltHeld);
}

// Right Alt is pressed again only after a key that is not a modifier passes in Bangla mode on the
// fixed layout "Quilo"; Shift, English mode and the phonetic layout each inject nothing.
TEST_F(HookDecisions, HeldAltIsPressedAgainAfterAKeyOfAFixedLayoutInBanglaMode) {
  struct Case {
    enumMode mode;
    const char* layout;
    int vk;
    Calls injected;
  };
  const Case cases[] = {
      {enumMode::UNICODE, "Quilo", VK_HOME, {"down A5"}},
      {enumMode::UNICODE, "Quilo", VK_LSHIFT, {}},
      {enumMode::ASCII, "Quilo", VK_HOME, {}},
      {enumMode::UNICODE, "Quilo Phonetic", VK_HOME, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    target.mode = c.mode;
    target.layout = FromUtf8(c.layout);
    RightAltHeld = true;
    keyboard.injected.clear();
    EXPECT_EQ(Event(c.vk, true), "passed");
    EXPECT_EQ(Injected(), c.injected);
  }
}

// With no target set, both the switching key and the layout shortcut pass untouched.
TEST_F(HookDecisions, WithoutATargetEveryKeyPasses) {
  KeyTarget = nullptr;
  EXPECT_EQ(Event(VK_F10, true), "passed");
  keyboard.down = {VK_LCONTROL, VK_LMENU};
  EXPECT_EQ(Event('P', true), "passed");
}

}  // namespace
}  // namespace quilo
