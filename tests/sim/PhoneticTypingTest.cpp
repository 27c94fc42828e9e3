// Phonetic typing on the simulated desktop, where the case files cannot look: the exact
// Backspaces and characters the engine injects, and which keys the hook swallows.
#include <gtest/gtest.h>

#include "harness/SimSession.h"
#include "text/Utf16.h"
#include "storage/reg_rw.h"
#include "InjectedInput.h"
#include "TempFolder.h"

namespace quilo {
namespace {

using harness::SimSession;

class PhoneticTyping : public ::testing::Test {
 protected:
  void SetUp() override {
    session.desktop.SetRegString(SettingsKey, u"keyboardlayout", u"Quilo Phonetic");
    ASSERT_EQ(session.Start(), StartResult::Running);
    session.Type("{F10}");
  }
  void TearDown() override { session.Exit(); }

  // Types `before`, then reports what typing `keys` injected and whether its first key press was swallowed.
  std::pair<std::u16string, bool> After(std::string_view before, std::string_view keys) {
    session.Type(before);
    session.desktop.ClearLogs();
    session.Type(keys);
    const auto& calls = session.desktop.HookCalls();
    const auto firstPhysical = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return !c.injected; });
    return {testing::InjectedText(session.desktop), firstPhysical != calls.end() && firstPhysical->swallowed};
  }

  SimSession session{QUILO_DATA_DIR, testing::FreshFolder()};
};

TEST_F(PhoneticTyping, OnlyTheDifferingEndIsErasedAndRetyped) {
  struct Case {
    const char* before;
    const char* keys;
    std::u16string injected;
    bool swallowed;
  } cases[] = {
      {"am", "i", u"ি", true},                        // আম -> আমি: one sign added
      {"ami", "{BS}", u"<BS>", true},                  // আমি -> আম: one sign erased, the key swallowed
      {"k", "h", u"<BS>খ", true},                      // ক -> খ: the letter replaced
      {"x", "{BS}", u"<BS><BS><BS>", false},           // এক্স: three erased, the key itself erases the last
      {"k", "{BS}", u"", false},                       // ক: the key alone erases it
      {"ami", "{INS}", u"", true},
      {"ami", "{SPACE}", u"", false},
  };
  for (const auto& c : cases) {
    const auto [injected, swallowed] = After(c.before, c.keys);
    EXPECT_EQ(ToUtf8(injected), ToUtf8(c.injected)) << c.before << " then " << c.keys;
    EXPECT_EQ(swallowed, c.swallowed) << c.before << " then " << c.keys;
    session.Type("{SPACE}");
  }
}

TEST_F(PhoneticTyping, LettersAndTheirReleasesAreSwallowedModifiersPass) {
  session.desktop.ClearLogs();
  session.Type("{Shift+A}");
  for (const auto& call : session.desktop.HookCalls()) {
    if (call.injected) continue;
    const bool letter = call.vk == 'A';
    EXPECT_EQ(call.swallowed, letter) << "vk " << call.vk << " message " << call.message;
  }
  EXPECT_EQ(ToUtf8(session.Text()), "আ");
}

}  // namespace
}  // namespace quilo

namespace quilo {
namespace {

// Types `keys` in a fresh start of the program on `overlay` (what the program writes) and exits.
std::string TypeInSession(const std::string& overlay, const std::vector<std::pair<std::u16string, std::u16string>>& settings,
                          std::string_view keys) {
  harness::SimSession session(QUILO_DATA_DIR, overlay);
  session.desktop.SetRegString(SettingsKey, u"keyboardlayout", u"Quilo Phonetic");
  for (const auto& [name, value] : settings) session.desktop.SetRegString(SettingsKey, name, value);
  EXPECT_EQ(session.Start(), StartResult::Running);
  session.Type(keys);
  const std::string text = ToUtf8(session.Text());
  session.Exit();
  return text;
}

TEST(PhoneticLearning, ChosenCandidateSurvivesARestartWhenSaved) {
  struct Case {
    const char16_t* savechoosenword;
    const char16_t* postcorrection;
    const char* afterRestart;
  } cases[] = {
      {u"true", u"true", "ami "},   // learned, saved at exit, read at the next start
      {u"false", u"true", "আমি "},  // not saved
      {u"true", u"false", "আমি "},  // saved, but learned choices are not applied
  };
  for (const auto& c : cases) {
    const std::string overlay = testing::FreshFolder();
    const std::vector<std::pair<std::u16string, std::u16string>> settings{
        {u"savechoosenword", c.savechoosenword}, {u"postcorrection", c.postcorrection}};
    EXPECT_EQ(TypeInSession(overlay, settings, "{F10}ami{DOWN}{SPACE}"), "ami ");
    EXPECT_EQ(TypeInSession(overlay, settings, "{F10}ami{SPACE}"), c.afterRestart)
        << ToUtf8(c.savechoosenword) << " " << ToUtf8(c.postcorrection);
  }
}

// Every key puts its word on screen once: the Backspaces and characters it injects are exactly
// the edit from the text before the key to the text after it, whichever rule chose the selection.
TEST(PhoneticSelection, EachKeyInjectsOnlyTheEditOfTheWord) {
  const char16_t* modes[] = {u"dictionary", u"character", u"normal"};
  const char* words[] = {"shundo", "ami", "banglay", "manusher", "kt"};
  for (const char16_t* pmode : modes) {
    SimSession session(QUILO_DATA_DIR, testing::FreshFolder());
    session.desktop.SetRegString(SettingsKey, u"keyboardlayout", u"Quilo Phonetic");
    session.desktop.SetRegString(SettingsKey, u"pmode", pmode);
    session.desktop.SetRegString(SettingsKey, u"postcorrection", u"false");
    ASSERT_EQ(session.Start(), StartResult::Running);
    session.Type("{F10}");
    for (const char* word : words) {
      for (const char* c = word; *c != 0; ++c) {
        const std::u16string before = session.Text();
        session.desktop.ClearLogs();
        session.Type(std::string(1, *c));
        const std::u16string after = session.Text();
        std::size_t shared = 0;
        while (shared < before.size() && shared < after.size() && before[shared] == after[shared]) ++shared;
        std::u16string edit;
        for (std::size_t i = shared; i < before.size(); ++i) edit += u"<BS>";
        edit += after.substr(shared);
        EXPECT_EQ(ToUtf8(testing::InjectedText(session.desktop)), ToUtf8(edit))
            << ToUtf8(pmode) << ": " << std::string(word, c + 1);
      }
      session.Type("{SPACE}");
    }
    session.Exit();
  }
}

}  // namespace
}  // namespace quilo
