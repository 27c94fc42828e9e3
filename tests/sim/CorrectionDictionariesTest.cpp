// The dictionaries that shape phonetic typing, on the whole system: the user's learned choices
// across a restart, the meanings offered for "/english", and the suffix forms of our list.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "harness/SimSession.h"
#include "shell/Quilo.h"
#include "text/Utf16.h"
#include "storage/reg_rw.h"
#include "suggest/ACompletion.h"
#include "TempFolder.h"

namespace quilo {
namespace {

namespace fs = std::filesystem;
using harness::SimSession;

// Phonetic layout current, Bangla typing on.
void StartTyping(SimSession& session, const std::u16string& savechoosenword = u"true") {
  // Both values are written before Start, so they are in place when the program reads its
  // settings; F10 then turns Bangla typing on.
  session.desktop.SetRegString(SettingsKey, u"keyboardlayout", u"Quilo Phonetic");
  session.desktop.SetRegString(SettingsKey, u"savechoosenword", savechoosenword);
  ASSERT_EQ(session.Start(), StartResult::Running);
  session.Type("{F10}");
}

// This reads the running candidate window, so it is only valid while a session is running.
const std::vector<std::u16string>& Candidates() { return RunningCandidateWindow()->DataOut.Items; }

bool Offered(const std::u16string& word) {
  return std::find(Candidates().begin(), Candidates().end(), word) != Candidates().end();
}

TEST(LearnedWords, ChoiceMadeWithDownIsTypedFirstAfterARestart) {
  const std::string overlay = testing::FreshFolder();
  std::u16string chosen;
  {
    SimSession session(QUILO_DATA_DIR, overlay);
    StartTyping(session);
    session.Type("ami");
    const std::u16string first = session.Text();
    session.Type("{DOWN}");
    chosen = session.Text();
    // A choice the same as the first word would make the restart check prove nothing.
    ASSERT_NE(chosen, first);
    session.Type("{SPACE}");
    session.Exit();
  }
  ASSERT_TRUE(fs::exists(fs::path(overlay) / "harborLanternGlow.dat"));
  SimSession session(QUILO_DATA_DIR, overlay);
  StartTyping(session);
  session.Type("ami");
  EXPECT_EQ(ToUtf8(session.Text()), ToUtf8(chosen));
  session.Exit();
}

TEST(LearnedWords, NothingIsWrittenWhenChoicesAreNotSaved) {
  const std::string overlay = testing::FreshFolder();
  SimSession session(QUILO_DATA_DIR, overlay);
  StartTyping(session, u"false");
  session.Type("ami{DOWN}{SPACE}");
  session.Exit();
  EXPECT_FALSE(fs::exists(fs::path(overlay) / "harborLanternGlow.dat"));
}

TEST(LearnedWords, AnUnreadableFileIsKeptAsItWas) {
  const std::string overlay = testing::FreshFolder();
  const fs::path file = fs::path(overlay) / "harborLanternGlow.dat";
  // The content begins with the container tag but cannot be read.
  std::ofstream(file, std::ios::binary) << "PCR0 damaged";
  SimSession session(QUILO_DATA_DIR, overlay);
  StartTyping(session);
  EXPECT_TRUE(session.desktop.MessageBoxes().empty());  // the user's file never shows a message
  session.Type("ami{DOWN}{SPACE}");
  session.Exit();
  std::ifstream in(file, std::ios::binary);
  // Even after a choice was learned, the file's bytes are unchanged.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "PCR0 damaged");
}

std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// With an overlay the data folder is only read: a learned-word file there is used, and the
// choices learned since are saved in the overlay.
TEST(LearnedWords, AFileInAReadOnlyDataFolderIsReadAndLeftAsItWas) {
  // Three folders: learned produces a real learned-word file, data is a data folder holding a copy
  // of it, and overlay receives the new writes.
  const fs::path root = testing::FreshFolder();
  const fs::path learned = root / "learned", data = root / "data", overlay = root / "overlay";
  for (const auto& folder : {learned, data, overlay}) fs::create_directories(folder);
  std::u16string chosen;
  {
    SimSession session(QUILO_DATA_DIR, learned.string());
    StartTyping(session);
    session.Type("ami{DOWN}");
    chosen = session.Text();
    session.Type("{SPACE}");
    session.Exit();
  }
  // Only regular files are copied; subfolders are left out.
  for (const auto& entry : fs::directory_iterator(QUILO_DATA_DIR))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), data / entry.path().filename());
  fs::copy_file(learned / "harborLanternGlow.dat", data / "harborLanternGlow.dat");
  const std::string before = FileBytes(data / "harborLanternGlow.dat");

  SimSession session(data.string(), overlay.string());
  StartTyping(session);
  session.Type("ami");
  EXPECT_EQ(ToUtf8(session.Text()), ToUtf8(chosen));
  session.Type("{SPACE}tumi{DOWN}{SPACE}");
  session.Exit();
  // The data folder's copy keeps its bytes; the overlay's file differs because it also holds the
  // choice made for "tumi".
  EXPECT_EQ(FileBytes(data / "harborLanternGlow.dat"), before);
  ASSERT_TRUE(fs::exists(overlay / "harborLanternGlow.dat"));
  EXPECT_NE(FileBytes(overlay / "harborLanternGlow.dat"), before);
}

TEST(Meanings, SlashWordOffersItsMeaningWithoutTypingIt) {
  SimSession session(QUILO_DATA_DIR, testing::FreshFolder());
  StartTyping(session);
  session.Type("/water");
  ASSERT_GE(Candidates().size(), 2u);
  // Index 1 must hold the meaning, and the field must not: the meaning is offered without being
  // typed.
  EXPECT_EQ(Candidates()[1], u"পানি");
  EXPECT_NE(session.Text(), u"পানি");
  session.Exit();
}

// Each case of tests/data/suffix_words.tsv typed letter by letter offers its inflected word.
TEST(SuffixForms, TypedStemWithSuffixOffersTheInflectedWord) {
  std::ifstream cases(std::string(QUILO_SOURCE_DIR) + "/tests/data/suffix_words.tsv");
  ASSERT_TRUE(cases);
  SimSession session(QUILO_DATA_DIR, testing::FreshFolder());
  StartTyping(session);
  int tried = 0;
  for (std::string line; std::getline(cases, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto first = line.find('\t'), second = line.find('\t', first + 1);
    // The file has three tab-separated columns: the first is ignored, the second is the keys to
    // type and the third is the word that must be offered.
    const std::string typed = line.substr(first + 1, second - first - 1);
    const std::u16string expected = FromUtf8(line.substr(second + 1));
    session.Type(typed);
    EXPECT_TRUE(Offered(expected)) << typed << " should offer " << line.substr(second + 1);
    // Escape ends each case before the next one is typed.
    session.Type("{ESC}");
    ++tried;
  }
  // At least 40 cases must run, so a file that was emptied or misread cannot pass trivially.
  EXPECT_GE(tried, 40);
  session.Exit();
}

}  // namespace
}  // namespace quilo
