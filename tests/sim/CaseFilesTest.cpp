// Whole-system cases: every file in tests/sim/cases holds lines "KEYS -> expected field text".
// Each case starts the program afresh on the simulated desktop (empty registry but for the
// file's @set lines), types KEYS into an empty Notepad-like field, runs the exit sequence and
// compares the field. See tests/sim/cases/README.md for the file format.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/sim/KeysNotation.h"
#include "harness/SimSession.h"
#include "harness/UiSnapshot.h"
#include "harness/UserActions.h"
#include "text/Utf16.h"
#include "storage/reg_rw.h"
#include "TempFolder.h"

namespace quilo {
namespace {

namespace fs = std::filesystem;

std::string Unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    switch (text[++i]) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 's': out += ' '; break;
      case 'u':  // \uXXXX: one UTF-16 unit, for the invisible joiners
        out += ToUtf8(std::u16string(1, static_cast<char16_t>(std::stoi(std::string(text.substr(i + 1, 4)), nullptr, 16))));
        i += 4;
        break;
      default: out += text[i]; break;
    }
  }
  return out;
}

// Trailing spaces and carriage returns are removed, the latter left by getline on CRLF files. Only
// spaces are removed at the front, and tabs are kept at both ends.
std::string Trim(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.pop_back();
  std::size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  return text.substr(start);
}

// The @set pairs collected so far in the file; each case writes them, in order, to its own fresh
// registry.
struct CaseFile {
  fs::path path;
  std::vector<std::pair<std::string, std::string>> settings;
};

// Runs the case; returns the interface as flat NAME=VALUE pairs, "field" the text in the field.
std::map<std::string, std::string> RunCase(const CaseFile& file, const std::string& keys, const std::string& overlay) {
  // A new session in the case's own overlay folder, so nothing one case learns or saves reaches
  // the next.
  harness::SimSession session(QUILO_DATA_DIR, overlay);
  for (const auto& [name, value] : file.settings)
    session.desktop.SetRegString(SettingsKey, FromUtf8(name), FromUtf8(value));
  // Keys are typed only if the program started; otherwise the snapshot shows the program that did
  // not start.
  if (session.Start() == StartResult::Running) session.Type(keys);
  harness::UiSnapshot snapshot = harness::TakeScreen(session);
  // Several windows: their texts in window order, joined by " | ".
  const std::vector<std::u16string> texts = session.Texts();
  // With a single window, the field that TakeScreen recorded is kept as it is.
  if (texts.size() > 1) {
    snapshot.field.clear();
    for (std::size_t i = 0; i < texts.size(); ++i) snapshot.field += (i == 0 ? "" : " | ") + ToUtf8(texts[i]);
  }
  // Exit comes before TakeStored so that values written by the exit sequence are included.
  session.Exit();
  harness::TakeStored(session, snapshot);
  return harness::Flatten(snapshot);
}

// "NAME=VALUE; NAME=VALUE" of a "KEYS => ..." case.
std::vector<std::pair<std::string, std::string>> Checks(const std::string& text) {
  // Pieces are split on "; ". The loop also runs when start equals the size, so empty text, or a
  // trailing "; ", yields a check with an empty name. For example, "a=1; b" gives (a, "1") and (b,
  // "<no =>").
  std::vector<std::pair<std::string, std::string>> checks;
  std::size_t start = 0;
  while (start <= text.size()) {
    auto end = text.find("; ", start);
    if (end == std::string::npos) end = text.size();
    const std::string check = Trim(text.substr(start, end - start));
    const auto eq = check.find('=');
    // A piece without '=' keeps its name and expects "<no =>", a value the program's state does
    // not hold here, so the case is reported as failing.
    checks.emplace_back(Trim(check.substr(0, eq)), eq == std::string::npos ? "<no =>" : Unescape(check.substr(eq + 1)));
    start = end + 2;
  }
  return checks;
}

TEST(CaseFiles, EveryCaseTypesItsExpectedText) {
  // Only .txt files are read, sorted so that cases run, and are numbered, in a stable order.
  const fs::path folder = fs::path(QUILO_SOURCE_DIR) / "tests" / "sim" / "cases";
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());

  const std::string overlayRoot = testing::FreshFolder();
  int caseNumber = 0;
  for (const auto& path : files) {
    CaseFile file{path, {}};
    std::ifstream in(path);
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
      const std::string where = path.filename().string() + ":" + std::to_string(lineNumber);
      // Only a '#' in the first column starts a comment; blank and space-only lines are skipped.
      if (Trim(line).empty() || line[0] == '#') continue;
      // A setting applies to every later case in the same file until @reset. The value is
      // everything after the first '=', so it may itself contain '='.
      if (line.starts_with("@set ")) {
        const std::string pair = Trim(line.substr(5));
        const auto eq = pair.find('=');
        // ASSERT leaves the whole test, so a malformed @set stops every remaining file.
        ASSERT_NE(eq, std::string::npos) << where;
        file.settings.emplace_back(pair.substr(0, eq), pair.substr(eq + 1));
        continue;
      }
      if (Trim(line) == "@reset") {
        file.settings.clear();
        continue;
      }
      const auto arrow = line.find(" -> ");
      const auto uiArrow = line.find(" => ");
      if (arrow == std::string::npos && uiArrow == std::string::npos) {
        ADD_FAILURE() << where << ": expected 'KEYS -> text' or 'KEYS => NAME=VALUE; ...'";
        continue;
      }
      // The arrow that comes first decides the kind. "k -> a => b" is a text case expecting "a =>
      // b"; "k => x=a -> b" is a UI case.
      const bool uiCase = arrow == std::string::npos || (uiArrow != std::string::npos && uiArrow < arrow);
      const auto split = uiCase ? uiArrow : arrow;
      const std::string keys = Trim(line.substr(0, split));
      // Adding 4 skips the arrow and its two spaces. A text case's expected field is unescaped but
      // not trimmed.
      const auto checks = uiCase ? Checks(line.substr(split + 4))
                                 : std::vector<std::pair<std::string, std::string>>{{"field", Unescape(line.substr(split + 4))}};
      // caseNumber counts across all files, so overlay folders never collide.
      const std::string overlay = overlayRoot + "/" + std::to_string(++caseNumber);
      fs::create_directories(overlay);
      try {
        const auto state = RunCase(file, keys, overlay);
        for (const auto& [name, expected] : checks) {
          const auto it = state.find(name);
          // A name missing from the flattened state fails, rather than being compared with an
          // empty value.
          if (it == state.end())
            ADD_FAILURE() << where << ": " << keys << ": no " << name << " on the screen or in the registry";
          else
            EXPECT_EQ(it->second, expected) << where << ": " << keys << ": " << name;
        }
      } catch (const sim::KeysError& error) {
        // An exception from one case is reported with its file and line, and the loop goes on to
        // the next line.
        ADD_FAILURE() << where << ": " << error.what();
      } catch (const harness::UserActionError& error) {
        ADD_FAILURE() << where << ": " << keys << ": " << error.what();
      }
    }
  }
}

}  // namespace
}  // namespace quilo
