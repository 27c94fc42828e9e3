// The simulated desktop calls the hook as Windows does and types like Notepad.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/sim/SimDesktop.h"

namespace quilo::sim {
namespace {

// One hook call: the key, the message passed as wParam, and the low-level flags.
struct Seen {
  DWORD vk;
  UINT message;
  DWORD flags;
};

// These are globals because the hook is a plain function with no context pointer. The Desktop
// constructor resets them before each test.
std::vector<Seen> seen;
bool swallowB = false;
bool injectInHook = false;

// Records every call. When injection is on, X's key-down is swallowed and replaced by a Unicode
// down and up of U+0995 sent through SendInput. When swallowB is set, B is swallowed. Everything
// else goes on down the chain.
LRESULT RecordingHook(int nCode, WPARAM wParam, LPARAM lParam) {
  const auto* event = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
  seen.push_back({event->vkCode, static_cast<UINT>(wParam), event->flags});
  if (injectInHook && event->vkCode == 'X' && wParam == WM_KEYDOWN) {
    // The count taken before SendInput shows whether the injected events were delivered
    // re-entrantly, inside this call.
    const std::size_t calls = seen.size();
    std::array<INPUT, 2> events{};
    for (auto& e : events) e.type = INPUT_KEYBOARD;
    events[0].ki.wScan = u'\u0995';
    events[0].ki.dwFlags = KEYEVENTF_UNICODE;
    events[1].ki.wScan = u'\u0995';
    events[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
    // SendInput reports how many events it queued, here both.
    const UINT queued = platform::Os().SendInput(events, sizeof(INPUT));
    EXPECT_EQ(queued, 2u);
    EXPECT_EQ(seen.size(), calls) << "injected events wait until the hook call returns";
    return 1;
  }
  // A nonzero return swallows the event, and only HC_ACTION calls are eligible.
  if (nCode == HC_ACTION && swallowB && event->vkCode == 'B') return 1;
  return platform::Os().CallNextHookEx(0, nCode, wParam, lParam);
}

// Each test gets a fresh desktop with one window in the foreground, so taps reach its edit field.
class Desktop : public ::testing::Test {
 protected:
  Desktop() {
    seen.clear();
    swallowB = injectInHook = false;
    field = desktop.CreateAppWindow(u"Notepad", u"Notepad");
    desktop.SetForeground(field);
  }
  void Tap(int vk) {
    desktop.PressKey(vk);
    desktop.ReleaseKey(vk);
  }
  SimDesktop desktop;
  Hwnd field = 0;
};

// Alt without Ctrl turns F's messages into WM_SYS ones, and the Alt release itself is a plain
// WM_KEYUP. Once Ctrl is down, right Alt and F give plain WM_KEYDOWN.
TEST_F(Desktop, HookSeesSysMessagesWhileAltIsDownWithoutCtrl) {
  ASSERT_NE(desktop.SetWindowsHookExW(WH_KEYBOARD_LL, RecordingHook, 0, 0), 0u);
  desktop.PressKey(VK_LMENU);
  Tap('F');
  desktop.ReleaseKey(VK_LMENU);
  desktop.PressKey(VK_LCONTROL);
  desktop.PressKey(VK_RMENU);
  Tap('F');
  const std::vector<UINT> messages{WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_KEYUP,
                                   WM_KEYDOWN,    WM_KEYDOWN,    WM_KEYDOWN,  WM_KEYUP};
  ASSERT_EQ(seen.size(), messages.size());
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i].message, messages[i]) << i;
  // seen[1] is F going down while Alt is held, and seen[2] is its release.
  EXPECT_EQ(seen[1].flags & LLKHF_ALTDOWN, LLKHF_ALTDOWN);
  EXPECT_EQ(seen[2].flags & LLKHF_UP, LLKHF_UP);
  // seen[5] is the right Alt press, which carries the extended flag.
  EXPECT_EQ(seen[5].flags & LLKHF_EXTENDED, LLKHF_EXTENDED);  // right Alt
}

// Shift+B is swallowed, so the field receives nothing and B never counts as down. A types "a". X
// is swallowed, but the injected U+0995 arrives after the hook returns.
TEST_F(Desktop, SwallowedEventsChangeNothingAndInjectedOnesComeBackMarked) {
  desktop.SetWindowsHookExW(WH_KEYBOARD_LL, RecordingHook, 0, 0);
  swallowB = injectInHook = true;
  desktop.PressKey(VK_LSHIFT);
  Tap('B');
  desktop.ReleaseKey(VK_LSHIFT);
  Tap('A');
  Tap('X');
  EXPECT_EQ(desktop.FieldText(), u"a\u0995");
  ASSERT_GE(seen.size(), 3u);
  // The injected down is expected third from last, before its own release and X's release.
  const Seen& packet = seen[seen.size() - 3];
  EXPECT_EQ(packet.vk, static_cast<DWORD>(VK_PACKET));
  EXPECT_EQ(packet.flags & LLKHF_INJECTED, LLKHF_INJECTED);
  EXPECT_EQ(desktop.GetKeyState('B') & 0x80, 0);
}

// Unshifted, the keys type "a;1". Right Shift gives "A:!". With Caps Lock on, B types "B", and
// Shift reverses it to "b".
TEST_F(Desktop, TheFieldTypesLikeNotepad) {
  for (int vk : {int{'A'}, VK_OEM_1, int{'1'}}) Tap(vk);
  desktop.PressKey(VK_RSHIFT);
  for (int vk : {int{'A'}, VK_OEM_1, int{'1'}}) Tap(vk);
  desktop.ReleaseKey(VK_RSHIFT);
  Tap(VK_CAPITAL);
  Tap('B');
  desktop.PressKey(VK_LSHIFT);
  Tap('B');
  desktop.ReleaseKey(VK_LSHIFT);
  Tap(VK_CAPITAL);
  EXPECT_EQ(desktop.FieldText(), u"a;1A:!Bb");

  // Home, then Delete removes 'a'. End, Left and Back remove 'B'. Right returns to the end, and
  // Return and Tab append CR LF and a tab.
  for (int vk : {VK_HOME, VK_DELETE, VK_END, VK_LEFT, VK_BACK, VK_RIGHT, VK_RETURN, VK_TAB}) Tap(vk);
  EXPECT_EQ(desktop.FieldText(), u";1A:!b\r\n\t");
  // Chords with Ctrl or Win type nothing, so the text is unchanged.
  desktop.PressKey(VK_LCONTROL);
  Tap('V');
  desktop.ReleaseKey(VK_LCONTROL);
  desktop.PressKey(VK_LWIN);
  Tap('E');
  desktop.ReleaseKey(VK_LWIN);
  EXPECT_EQ(desktop.FieldText(), u";1A:!b\r\n\t");
}

TEST_F(Desktop, BackspaceRemovesASurrogatePairWhole) {
  desktop.Field()->SetText(u"a\U0001F600");
  Tap(VK_BACK);
  EXPECT_EQ(desktop.FieldText(), u"a");
}

// With Num Lock off the number pad sends navigation keys, told from the separate ones by the
// missing extended flag; with Num Lock on, its digits.
TEST_F(Desktop, NumberPadFollowsNumLock) {
  ASSERT_NE(desktop.SetWindowsHookExW(WH_KEYBOARD_LL, RecordingHook, 0, 0), 0u);
  // The expected values show that this first tap turns Num Lock off, so the pad's 1 and decimal
  // keys arrive as End and Delete without the extended flag. The last toggle turns it back on.
  Tap(VK_NUMLOCK);
  Tap(VK_NUMPAD0 + 1);
  Tap(VK_END);
  Tap(VK_DECIMAL);
  Tap(VK_NUMLOCK);
  Tap(VK_NUMPAD0 + 1);
  std::vector<std::pair<DWORD, bool>> downs;
  for (const Seen& s : seen)
    if (s.message == WM_KEYDOWN && s.vk != VK_NUMLOCK) downs.emplace_back(s.vk, (s.flags & LLKHF_EXTENDED) != 0);
  EXPECT_EQ(downs, (std::vector<std::pair<DWORD, bool>>{
                       {VK_END, false}, {VK_END, true}, {VK_DELETE, false}, {VK_NUMPAD0 + 1, false}}));
}

// Paths and value names ignore case. An integer value does not read as a string. A value can be
// deleted only once. A path never written opens as 0.
TEST_F(Desktop, RegistryNamesIgnoreCaseAndValuesKeepTheirType) {
  desktop.SetRegString(u"Software\\Quilo", u"Theme", u"x");
  EXPECT_EQ(desktop.RegString(u"software\\quilo", u"theme"), u"x");
  const auto key = desktop.OpenKey(u"SOFTWARE\\QUILO", false);
  ASSERT_NE(key, 0u);
  EXPECT_TRUE(desktop.WriteInteger(key, u"n", 3));
  EXPECT_EQ(desktop.ReadString(key, u"n"), std::nullopt);
  EXPECT_TRUE(desktop.ValueExists(key, u"N"));
  EXPECT_TRUE(desktop.DeleteValue(key, u"n"));
  EXPECT_FALSE(desktop.DeleteValue(key, u"n"));
  desktop.CloseKey(key);
  EXPECT_EQ(desktop.OpenKey(u"software\\other", false), 0u);
}

// While any handle is open, a second creation reports that the mutex already exists. Closing both
// handles frees the name.
TEST_F(Desktop, ANamedMutexIsTakenOnce) {
  const auto first = desktop.CreateMutexW(true, u"Quilo");
  EXPECT_FALSE(first.alreadyExists);
  const auto second = desktop.CreateMutexW(true, u"Quilo");
  EXPECT_TRUE(second.alreadyExists);
  desktop.CloseHandle(second.handle);
  desktop.CloseHandle(first.handle);
  EXPECT_FALSE(desktop.CreateMutexW(true, u"Quilo").alreadyExists);
}

}  // namespace
}  // namespace quilo::sim
