// The phonetic engine's key handling on a fake typing context: no program, no desktop.
#include <gtest/gtest.h>

#include <string>

#include "FakeTyping.h"
#include "input/VKeys.h"
#include "suggest/PostcorrectionEx.h"
#include "suggest/WordDatabase.h"
#include "suggest/clsE2BCharBased.h"
#include "text/Utf16.h"

namespace quilo {
namespace {

class PhoneticEngine : public ::testing::Test {
 protected:
  // Resets the process-wide state before each test, so one test's database, post corrections or
  // held Ctrl cannot change the next; the layout name is set on the context the engine reads.
  PhoneticEngine() {
    testing::DefaultSettings();
    UnloadWordDatabase();
    PostCorrectionList().clear();
    ResetHeldModifiers();
    context.layout = u"Quilo Phonetic";
  }

  // Presses and releases each key; true when every press was swallowed.
  bool Keys(std::initializer_list<int> keys) {
    // A key counts as swallowed only when both its down and its up are blocked, and one passed key
    // makes the whole result false: in English mode Keys({'A'}) returns false.
    bool swallowed = true;
    for (int vk : keys) {
      bool down = false, up = false;
      engine.ProcessVKeyDown(vk, down);
      engine.ProcessVKeyUP(vk, up);
      swallowed = swallowed && down && up;
    }
    return swallowed;
  }
  std::string Field() const { return ToUtf8(context.injector.field); }

  testing::FakeKeyboard keyboard;
  testing::FakeContext context;
  // Declared after context, because members are built in declaration order and the engine is
  // constructed from the context.
  TE2BCharBased engine{context};
};

TEST_F(PhoneticEngine, EachLetterRetypesOnlyWhatChanged) {
  EXPECT_TRUE(Keys({'A', 'M', 'I'}));
  EXPECT_EQ(Field(), "আমি");
  // No backspaces are needed because each letter only extends the text: "a" gives আ, "m" gives আম,
  // "i" gives আমি, so only the new part is typed each time.
  EXPECT_EQ(context.injector.backspaces, 0);
  EXPECT_EQ(ToUtf8(context.view.text), "ami");
  EXPECT_TRUE(context.view.visible);
  ASSERT_FALSE(context.view.items.empty());
  EXPECT_EQ(ToUtf8(context.view.items[0]), "আমি");
  EXPECT_EQ(context.view.selected, 0);

  // Backspace removes the last roman letter, turning "ami" into "am", and the field is retyped to
  // match as "আম".
  EXPECT_TRUE(Keys({VK_BACK}));
  EXPECT_EQ(Field(), "আম");
  EXPECT_EQ(ToUtf8(context.view.text), "am");
}

TEST_F(PhoneticEngine, SpaceEndsTheWordAndTheNextWordErasesNothingBeforeIt) {
  Keys({'K', 'I'});
  // Starts as true so the check below proves that the engine clears it.
  bool block = true;
  engine.ProcessVKeyDown(VK_SPACE, block);
  EXPECT_FALSE(block) << "the application types the space";
  EXPECT_FALSE(context.view.visible);
  // The engine does not type the space itself, so the test types it the way the application would.
  context.injector.SendUnicodeText(u" ");
  Keys({'K'});
  EXPECT_EQ(Field(), "কি ক");
  EXPECT_EQ(context.injector.backspaces, 0);
}

TEST_F(PhoneticEngine, ArrowsAndClicksPutAnotherCandidateInPlace) {
  Keys({'A', 'M', 'I'});
  ASSERT_GE(context.view.items.size(), 2u);
  const std::string second = ToUtf8(context.view.items[1]);  // the English spelling, with "showlet"
  EXPECT_EQ(second, "ami");
  EXPECT_TRUE(Keys({VK_DOWN}));
  EXPECT_EQ(Field(), second);
  EXPECT_EQ(context.view.selected, 1);
  EXPECT_TRUE(Keys({VK_UP}));
  EXPECT_EQ(Field(), "আমি");
  engine.PickCandidate(1);
  EXPECT_EQ(Field(), second);
  engine.PickCandidate(99);  // no such row: nothing changes
  EXPECT_EQ(Field(), second);
}

TEST_F(PhoneticEngine, KeysPassUntouchedInEnglishModeAndWithCtrl) {
  context.mode = enumMode::ASCII;
  EXPECT_FALSE(Keys({'A'}));
  context.mode = enumMode::UNICODE;
  keyboard.down = {VK_LCONTROL};
  EXPECT_FALSE(Keys({'C'}));
  EXPECT_EQ(Field(), "");
  EXPECT_TRUE(context.view.items.empty());
}

TEST_F(PhoneticEngine, EscapeEndsAShownWordAndIsSwallowed) {
  Keys({'K'});
  bool block = false;
  engine.ProcessVKeyDown(VK_ESCAPE, block);
  EXPECT_TRUE(block);
  EXPECT_FALSE(context.view.visible);
  engine.ProcessVKeyDown(VK_ESCAPE, block);
  EXPECT_FALSE(block) << "with no word the application gets it";
  Keys({'K'});
  EXPECT_EQ(Field(), "কক");
}

TEST_F(PhoneticEngine, TheNumberPadPeriodStaysAPeriod) {
  Keys({'K', 'I', VK_OEM_PERIOD});
  EXPECT_EQ(Field(), "কি।");
  bool block = false;
  // The space is passed on but nothing types it here, so the second word follows the dari
  // directly, giving "কি।কি.".
  engine.ProcessVKeyDown(VK_SPACE, block);
  Keys({'K', 'I', VK_DECIMAL});
  EXPECT_EQ(Field(), "কি।কি.");
}

}  // namespace
}  // namespace quilo
