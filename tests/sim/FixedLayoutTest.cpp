// Fixed layouts on the simulated desktop, where the case files cannot look: layout files made
// for the test, the layout shortcuts of the scan, the hook's verdicts and the completion list.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "layouts/KBLayParser.h"
#include "harness/SimSession.h"
#include "shell/Quilo.h"
#include "shell/GUIBar.h"
#include "storage/ContainerKinds.h"
#include "storage/Encp.h"
#include "text/Utf16.h"
#include "storage/reg_rw.h"
#include "suggest/ACompletion.h"
#include "suggest/WordDatabase.h"
#include "InjectedInput.h"
#include "TempFolder.h"

namespace quilo {
namespace {

namespace fs = std::filesystem;
using harness::SimSession;

// Builds the XML text of a layout file from pieces; by default it has no combinations, the Bangla
// language and Options false.
struct Document {
  Document(std::string keys, std::string combinations = "", std::string language = "Bangla (Bangladesh)",
           std::string options = "false")
      : keys(std::move(keys)), combinations(std::move(combinations)), language(std::move(language)),
        options(std::move(options)) {}

  std::string keys;
  std::string combinations;
  std::string language;
  std::string options;
  // Ctrl+Alt with keyCode 74; the Ctrl+Alt+J typed in the shortcut test reaches the layouts that
  // keep this default.
  std::string shortcut = "<Ctrl>true</Ctrl><Shift>false</Shift><Alt>true</Alt><keyCode>74</keyCode>";
  // Display name written to the Name element; the shortcut test expects it for a file that keeps
  // this default.
  std::string name = "Test layout";

  // Pieces are pasted in without escaping, so each must already be valid XML text; the element
  // order is Data, Shortcut, KeyData, Combinations.
  std::string Xml() const {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Layout><Data><Name>" + name + "</Name><Options>" + options +
           "</Options><Language>" + language + "</Language><Encoding>Unicode</Encoding></Data><Shortcut>" +
           shortcut + "</Shortcut><KeyData>" + keys + "</KeyData><Combinations>" + combinations +
           "</Combinations></Layout>";
  }
};

// e.g. Key("A", "a") gives <Key Value="A"><Normal>a</Normal><Shift></Shift></Key>; attributes must
// begin with a space, as the Normal_Option strings do.
std::string Key(const std::string& name, const std::string& normal, const std::string& shift = "",
                const std::string& attributes = "") {
  return "<Key Value=\"" + name + "\"" + attributes + "><Normal>" + normal + "</Normal><Shift>" + shift +
         "</Shift></Key>";
}

std::string Combination(const std::string& sequence, const std::string& output) {
  return "<Combination><Sequence>" + sequence + "</Sequence><Output>" + output + "</Output></Combination>";
}

// Writes the XML into the "Keyboard Layouts" subfolder as a container file with the tag and key of
// the Layout kind; the wrong-tag test shows that another kind's tag ends the program.
void WriteLayout(const std::string& dataFolder, const std::string& fileName, const std::string& xml) {
  const fs::path folder = fs::path(dataFolder) / "Keyboard Layouts";
  // Does nothing when the folder already exists, so several files can go into one data folder.
  fs::create_directories(folder);
  const TContainerFormat format = ContainerFormat(TContainerKind::Layout);
  SaveContainerFile(folder / fileName, std::span(reinterpret_cast<const uint8_t*>(xml.data()), xml.size()),
                    format.tag, format.key);
}

// Starts the program on `dataFolder` with `layout` current and Bangla typing on.
void Start(SimSession& session, const std::u16string& layout) {
  // The registry value is read during Start, so it must be written first.
  session.desktop.SetRegString(SettingsKey, u"keyboardlayout", layout);
  ASSERT_EQ(session.Start(), StartResult::Running);
  // F10 is the default switching key; without it the keys would reach the field in English mode.
  session.Type("{F10}");
}

TEST(FixedLayoutFiles, TypeWhatTheirTablesSay) {
  // The leading space lets Key append it straight after the Value attribute.
  const std::string pending = " Normal_Option=\"Pending\"";
  // Three combinations, the count at which a layout loads its combinations in the cases below.
  const std::string three = Combination("xx", "y") + Combination("ab", "c") + Combination("ba", "d");
  struct Case {
    const char* what;
    Document layout;
    const char* keys;
    std::string expected;
  };
  // Traces: in the first case k, k and K give x, x and X, J's empty text swallows j, RAlt+K has no
  // AltGr text, and a and b stay apart because combinations are ignored, giving "xxXab"; in the
  // repeated-key case a and A give 1 and 2, while b passes as typed.
  const Case cases[] = {
      {"another language: table text only, no options, no combinations; an empty text swallows the key",
       {Key("K", "x", "X", pending) + Key("J", "", "J") + Key("A", "a") + Key("B", "b"), three, "English", "true"},
       "kkjK{RAlt+K}ab",
       "xxXab"},
      {"one or two combinations load none",
       {Key("A", "a") + Key("B", "b"), Combination("ab", "c") + Combination("ba", "d")},
       "ab",
       "ab"},
      {"three combinations load all", {Key("A", "a") + Key("B", "b"), three}, "abba", "cd"},
      {"a combination completed with Ctrl+Alt as AltGr erases with plain Backspaces",
       {Key("A", "a") + "<Key Value=\"K\"><Normal>k</Normal><Shift>K</Shift><AltGr>x</AltGr></Key>",
        Combination("ax", "y") + Combination("ab", "c") + Combination("ba", "d")},
       "a{Ctrl+Alt+K}{RAlt+K}",
       "yx"},
      {"a key the layout lacks passes to the field and typing goes on", {Key("K", "x")}, "kqk", "xqx"},
      {"a repeated key keeps its first texts; the keys after it are left out and pass",
       {Key("A", "1", "2") + Key("A", "3", "4") + Key("B", "5", "6"), "", "Bangla (Bangladesh)", "true"},
       "aAb",
       "12b"},
      {"CharEx without a digit takes nothing back",
       {Key("C", "\xE0\xA7\x87", "", pending) + Key("K", "\xE0\xA6\x95") +
            Key("A", "\xE0\xA7\x8D\xE0\xA6\xB0", "", " Normal_Option=\"CharEx\""),
        "", "Bangla (Bangladesh)", "true"},
       "ckak",
       "\xE0\xA6\x95\xE0\xA7\x87\xE0\xA7\x8D\xE0\xA6\xB0\xE0\xA6\x95"},  // কে্রক
  };
  // Each case gets its own folder and session, so no layout or typed text carries over.
  for (const Case& c : cases) {
    const std::string folder = testing::FreshFolder();
    // The file name without its extension, "Test", is the name Start selects.
    WriteLayout(folder, "Test.kbl", c.layout.Xml());
    SimSession session(QUILO_DATA_DIR, folder);
    Start(session, u"Test");
    session.Type(c.keys);
    EXPECT_EQ(ToUtf8(session.Text()), c.expected) << c.what;
    // No box also shows that the layout loaded, since a failed load reports one.
    EXPECT_TRUE(session.desktop.MessageBoxes().empty()) << c.what;
    session.Exit();
  }
}

TEST(FixedLayoutFiles, ThatDoNotLoadFallBackToQuiloWithAMessage) {
  // A missing file, and a file whose repeated key fails the last column.
  const std::string folder = testing::FreshFolder();
  // Nowhere has no file in the folder, while Twice exists but is refused.
  WriteLayout(folder, "Twice.kbl", Document{Key("A", "1") + Key("A", "2")}.Xml());
  for (const std::u16string name : {u"Nowhere", u"Twice"}) {
    SimSession session(QUILO_DATA_DIR, folder);
    Start(session, name);
    // k then b give কম on the Quilo layout, which shows the fallback took effect before typing.
    session.Type("kb");
    EXPECT_EQ(ToUtf8(session.Text()), "কম");
    EXPECT_EQ(RunningBar()->GetMyCurrentLayout(), u"Quilo");
    ASSERT_EQ(session.desktop.MessageBoxes().size(), 1u);
    const auto& box = session.desktop.MessageBoxes()[0];
    EXPECT_EQ(box.text, u"Could not load " + name + u"\n\nLayout switched back to Quilo.");
    EXPECT_EQ(box.caption, u"Quilo");
    EXPECT_EQ(box.type, MB_ICONERROR | MB_OK);
    session.Exit();
  }
}

TEST(FixedLayoutFiles, WithAWrongTagEndTheProgram) {
  const std::string folder = testing::FreshFolder();
  const fs::path file = fs::path(folder) / "Keyboard Layouts" / "Foreign.kbl";
  fs::create_directories(file.parent_path());
  const std::string xml = Document{Key("A", "a")}.Xml();
  // The tag and key of another container kind, so the file exists but is refused.
  const TContainerFormat other = ContainerFormat(TContainerKind::PostCorrections);
  SaveContainerFile(file, std::span(reinterpret_cast<const uint8_t*>(xml.data()), xml.size()), other.tag,
                    other.key);
  SimSession session(QUILO_DATA_DIR, folder);
  session.desktop.SetRegString(SettingsKey, u"keyboardlayout", u"Foreign");
  // A missing or refused layout in the test above falls back with a message, but this start ends
  // the program.
  EXPECT_EQ(session.Start(), StartResult::Terminated);
}

TEST(LayoutShortcuts, ComeFromTheScannedFilesTheLaterWinning) {
  const std::string folder = testing::FreshFolder();
  Document first{Key("K", "1")}, second{Key("K", "2")}, builtIn{Key("K", "3")};
  first.name = "First";
  second.name = "Second";
  builtIn.shortcut = "<Ctrl>true</Ctrl><Shift>false</Shift><Alt>true</Alt><keyCode>66</keyCode>";
  WriteLayout(folder, "A first.kbl", first.Xml());
  WriteLayout(folder, "B second.kbl", second.Xml());
  // Truncated XML; the file is still listed, and shown by its file name with the extension.
  WriteLayout(folder, "C broken.kbl", "<Layout>");
  WriteLayout(folder, "D takes B.kbl", builtIn.Xml());

  SimSession session(QUILO_DATA_DIR, folder);
  Start(session, u"Quilo Phonetic");
  // Listed without the .kbl extension, in the order the files were named.
  EXPECT_EQ(LayoutFileNames, (std::vector<std::u16string>{u"A first", u"B second", u"C broken", u"D takes B"}));
  // Each is the file's Name element, except the broken file's file name and the default "Test
  // layout" of the file that kept it.
  EXPECT_EQ(LayoutDisplayNames,
            (std::vector<std::u16string>{u"First", u"Second", u"C broken.kbl", u"Test layout"}));

  // First and Second share the default Ctrl+Alt+J, and k typing 2 shows that the later-scanned
  // Second won; Ctrl+Alt+B then picks the file with keyCode 66, which types 3.
  session.Type("{Ctrl+Alt+J}k{Ctrl+Alt+B}k");
  EXPECT_EQ(ToUtf8(session.Text()), "23");
  // The selection is stored by file name, not by display name.
  EXPECT_EQ(Settings().keyboardlayout, u"D takes B");
  session.Exit();
}

TEST(LayoutShortcuts, WithoutLayoutFilesCtrlAltBSelectsNothing) {
  for (const bool withFile : {false, true}) {
    const std::string folder = testing::FreshDataFolder();
    if (withFile) WriteLayout(folder, "Other.kbl", Document{Key("K", "x")}.Xml());
    SimSession session(folder);
    Start(session, u"Quilo Phonetic");
    session.Type("{Ctrl+Alt+B}");
    // Without layout files Ctrl+Alt+B changes nothing; with one file it selects Quilo.
    EXPECT_EQ(RunningBar()->GetMyCurrentLayout(), withFile ? u"Quilo" : u"Quilo Phonetic") << withFile;
    session.Exit();
  }
}

TEST(FixedLayoutHook, ReleasesAreNeverSwallowedAndCtrlShortcutsPass) {
  SimSession session(QUILO_DATA_DIR, testing::FreshFolder());
  Start(session, u"Quilo");
  // Drops the start-up calls, so only the typed keys are inspected.
  session.desktop.ClearLogs();
  session.Type("kc{Shift+K}{RAlt+K}{Ctrl+C}{Ctrl+Alt+K}{NUM5}{BS}");
  std::vector<bool> cPresses;
  for (const auto& call : session.desktop.HookCalls()) {
    // Calls caused by the hook's own injections are not the user's keys and are skipped.
    if (call.injected) continue;
    if (call.message == WM_KEYUP || call.message == WM_SYSKEYUP)
      EXPECT_FALSE(call.swallowed) << "release of vk " << call.vk;
    else if (call.vk == 'C')
      cPresses.push_back(call.swallowed);
  }
  // C alone is the pending e-kar; with Ctrl it reaches the application.
  EXPECT_EQ(cPresses, (std::vector<bool>{true, false}));
  session.Exit();
}

TEST(FixedLayoutHook, InjectedSequences) {
  struct Case {
    const char* before;
    const char* keys;
    const char16_t* injected;
  };
  for (const Case& c : {
           Case{"k", "Z", u"<LEFT>\u09B0\u09CD<RIGHT>"},  // reph: step back over the consonant
           Case{"k{SPACE}", "Z", u"\u09B0\u09CD"},        // at a word start: where the caret stands
           Case{"c", "k", u"\u0995\u09C7"},               // the pending e-kar follows its consonant
           Case{"ck", "a", u"<BS>\u09CD\u09B0\u09C7"},   // ra-phala takes it back and types it again
           Case{"c", "f", u"\u09BE<BS>\u09CB"},           // e-kar + aa: one Backspace, o-kar
       }) {
    // A new session per case, so a pending sign or an open word from one case never reaches the
    // next.
    SimSession session(QUILO_DATA_DIR, testing::FreshFolder());
    Start(session, u"Quilo");
    session.Type(c.before);
    // Cleared after the keys in before, so only what the keys in keys make the hook inject is
    // compared.
    session.desktop.ClearLogs();
    session.Type(c.keys);
    EXPECT_EQ(ToUtf8(testing::InjectedText(session.desktop)), ToUtf8(c.injected)) << c.before << " then " << c.keys;
    session.Exit();
  }
}

TEST(FixedLayoutCompletion, ArrowsMoveThroughTheDictionaryWordsForTheTypedText) {
  SimSession session(QUILO_DATA_DIR, testing::FreshFolder());
  // Any failure reported while loading fails the test; the database is loaded before Start so the
  // candidate list can draw on it.
  LoadWordDatabase(FromUtf8(QUILO_DATA_DIR "/"), [](const std::u16string&) { FAIL(); });
  Start(session, u"Quilo");
  session.Type("kVb");  // কলম
  EXPECT_EQ(ToUtf8(RunningCandidateWindow()->DataInput.Text()), "কলম");
  EXPECT_TRUE(RunningCandidateWindow()->PreviewWVisible());
  const std::vector<std::u16string> items = RunningCandidateWindow()->DataOut.Items;
  ASSERT_GE(items.size(), 2u);

  // One step down from the first item gives items[1]; two steps up from there reach item 0 and
  // then wrap to the last item.
  session.Type("{DOWN}");
  EXPECT_EQ(session.Text(), items[1]);
  session.Type("{UP}{UP}");
  EXPECT_EQ(session.Text(), items.back());

  // A vowel sign after the chosen word takes nothing of the word back.
  session.Type("{SPACE}gf");
  EXPECT_EQ(session.Text(), items.back() + u" আ");

  // With no list to move through the arrow reaches the application.
  session.desktop.ClearLogs();
  session.Type("{SPACE}{UP}");
  const auto& calls = session.desktop.HookCalls();
  // The first VK_UP call after the clear is the press, whose verdict is checked.
  const auto up = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.vk == VK_UP; });
  ASSERT_NE(up, calls.end());
  EXPECT_FALSE(up->swallowed);
  session.Exit();
  // This test has no fixture TearDown, so it unloads the database itself.
  UnloadWordDatabase();
}

TEST(FixedLayoutCompletion, CandidateTextFollowsPendingSignsAndReph) {
  SimSession session(QUILO_DATA_DIR, testing::FreshFolder());
  Start(session, u"Quilo");
  // The e-kar is pending, so nothing is shown until its consonant arrives.
  session.Type("c");
  EXPECT_EQ(RunningCandidateWindow()->DataInput.Text(), u"");
  session.Type("k");
  EXPECT_EQ(ToUtf8(RunningCandidateWindow()->DataInput.Text()), "কে");
  session.Type("a");
  EXPECT_EQ(ToUtf8(RunningCandidateWindow()->DataInput.Text()), "ক্রে");
  // Space starts a new word, so the text holds only what follows it.
  session.Type("{SPACE}kjZ");
  EXPECT_EQ(ToUtf8(RunningCandidateWindow()->DataInput.Text()), "কর্ত");
  // Backspace removes the last character from the candidate text.
  session.Type("{BS}");
  EXPECT_EQ(ToUtf8(RunningCandidateWindow()->DataInput.Text()), "কর্");

  // Esc hides a visible window and empties its text, unseen by the application; then it passes.
  ASSERT_TRUE(RunningCandidateWindow()->PreviewWVisible());
  session.desktop.ClearLogs();
  // The first Esc hides the window; the second finds it hidden and passes.
  session.Type("{ESC}{ESC}");
  EXPECT_EQ(RunningCandidateWindow()->DataInput.Text(), u"");
  EXPECT_FALSE(RunningCandidateWindow()->PreviewWVisible());
  std::vector<bool> escPresses;
  for (const auto& call : session.desktop.HookCalls())
    if (!call.injected && call.vk == VK_ESCAPE && call.message == WM_KEYDOWN) escPresses.push_back(call.swallowed);
  EXPECT_EQ(escPresses, (std::vector<bool>{true, false}));
  session.Exit();
}

}  // namespace
}  // namespace quilo
