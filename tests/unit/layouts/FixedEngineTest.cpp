// The fixed-layout processor's key handling with the built-in layout on a fake typing context:
// no program, no desktop.
#include <gtest/gtest.h>

#include <string>

#include "FakeTyping.h"
#include "input/VKeys.h"
#include "layouts/KBLayParser.h"
#include "layouts/kbdllex.h"
#include "platform/sim/KeysNotation.h"
#include "suggest/WordDatabase.h"
#include "text/Utf16.h"

namespace quilo {
namespace {

class FixedEngine : public ::testing::Test {
 protected:
  FixedEngine() {
    testing::DefaultSettings();
    UnloadWordDatabase();
    ResetHeldModifiers();
    context.layout = u"Quilo";
    EXPECT_TRUE(LoadLayout(u"Quilo"));
  }
  ~FixedEngine() override { NewLayoutTables(); }

  // Types KEYS with the fake keyboard holding the modifiers; a Backspace that passes erases as
  // the application would. True when every press other than a modifier was swallowed.
  bool Type(std::string_view keys, KeyBoardLL* processor = nullptr) {
    KeyBoardLL& typing = processor != nullptr ? *processor : engine;
    bool swallowed = true;
    for (const sim::KeyStroke& stroke : sim::ParseKeys(keys)) {
      bool block = false;
      if (stroke.down) {
        typing.ProcessVKeyDown(stroke.vk, block);
        if (!IsModifierOrLockKey(stroke.vk)) swallowed = swallowed && block;
        if (!block && stroke.vk == VK_BACK) context.injector.TapKey(VK_BACK);
        keyboard.down.insert(stroke.vk);
      } else {
        typing.ProcessVKeyUP(stroke.vk, block);
        keyboard.down.erase(stroke.vk);
      }
    }
    return swallowed;
  }
  std::string Field() const { return ToUtf8(context.injector.field); }

  testing::FakeKeyboard keyboard;
  testing::FakeContext context;
  KeyBoardLL engine{context};
};

TEST_F(FixedEngine, KeysTypeTheLayoutsTextInSpellingOrder) {
  struct Case {
    const char* keys;
    const char* field;
  };
  const Case cases[] = {
      {"k", "ক"},        // a key's own text
      {"ck", "কে"},      // e-kar typed first lands after its consonant
      {"cka", "ক্রে"},    // ra-phala typed after the pair takes the sign behind it
      {"kZ", "র্ক"},      // reph typed after goes before
      {"gf", "আ"},       // a combination rewrites hasanta + vowel sign
      {"K", "খ"},        // Shift
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    context.injector = {};
    KeyBoardLL fresh{context};
    EXPECT_TRUE(Type(c.keys, &fresh));
    EXPECT_EQ(Field(), c.field);
  }
}

TEST_F(FixedEngine, TheWordBeingTypedIsShownForCompletion) {
  Type("kVb");
  EXPECT_EQ(Field(), "কলম");
  EXPECT_EQ(ToUtf8(context.view.text), "কলম");
  EXPECT_TRUE(context.view.visible);
  Type("{BS}");
  EXPECT_EQ(ToUtf8(context.view.text), "কল");
  Type("{SPACE}");
  EXPECT_EQ(context.view.text, u"");
  EXPECT_FALSE(context.view.visible);

  Settings().autocompletionwindow = u"false";
  Type("k");
  EXPECT_FALSE(context.view.visible);
}

TEST_F(FixedEngine, KeysPassInEnglishModeAndWithCtrlOrTheWindowsKey) {
  context.mode = enumMode::ASCII;
  EXPECT_FALSE(Type("k"));
  context.mode = enumMode::UNICODE;
  EXPECT_FALSE(Type("{Ctrl+C}"));
  EXPECT_FALSE(Type("{Win+K}"));
  EXPECT_EQ(Field(), "");
}

TEST_F(FixedEngine, TheNumberPadTypesBanglaDigitsUnlessSwitchedOff) {
  EXPECT_TRUE(Type("{NUM5}"));
  EXPECT_EQ(Field(), "৫");
  Settings().numberpad = u"false";
  EXPECT_FALSE(Type("{NUM5}"));
  EXPECT_EQ(Field(), "৫");
}

TEST_F(FixedEngine, ABackspaceKeepsACombinationFromReachingBackOverIt) {
  Type("g{BS}f");  // hasanta, erased by the application, then a-kar: no আ from the erased sign
  EXPECT_EQ(Field(), "া");
  Type("{SPACE}gf");
  EXPECT_EQ(Field(), "াআ");
}

}  // namespace
}  // namespace quilo
