// What the program watches besides its keyboard hook: mouse presses, and the desktop coming back.
#include <gtest/gtest.h>

#include "ProgramTest.h"

namespace quilo {
namespace {

class HookWatch : public testing::ProgramTest {};

TEST_F(HookWatch, UnlockOrResumeInstallsALostHookAgain) {
  Start();
  EXPECT_TRUE(desktop.InputWatched());
  desktop.LoseHook();
  desktop.SessionBack();
  EXPECT_TRUE(desktop.HookInstalled());
  session.Type("{F10}k");
  EXPECT_EQ(Text(), "ক");
}

// A press over the program's own windows keeps the word open; over any other window it ends it.
TEST_F(HookWatch, OnlyPressesOutsideTheProgramEndTheWord) {
  Set(u"keyboardlayout", u"Quilo Phonetic");
  Start();
  const Hwnd other = desktop.CreateAppWindow(u"Mail", u"MailClass");
  struct Case {
    const char* over;
    Hwnd window;
    const char* text;
  } cases[] = {
      {"the bar", Bar().Handle(), "খ"},
      {"another program's window", other, "কহ"},
      {"no window", 0, "কহ"},
  };
  session.Type("{F10}");
  for (const Case& c : cases) {
    session.Type("k");
    desktop.PressMouseOver(c.window);
    session.Type("h");
    EXPECT_EQ(Text(), c.text) << c.over;
    session.Type("{SPACE}");
    desktop.Field()->SetText(u"");
  }
}

}  // namespace
}  // namespace quilo
