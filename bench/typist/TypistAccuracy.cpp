// The typist's benchmark: everyday words and sentences typed through the whole system, as a
// Bangla typist spells them, in both dictionary modes. It reports how often the first candidate
// (the text that lands on screen) is the accepted Bangla, how often that is among the first five
// candidates, and which outputs are malformed, and writes every miss to a file. A measure, not a
// test: it never fails on a figure.
//
//   quilo_typist [--smoke] [--misses FILE] [--set NAME=VALUE]...
//
// --set stores a setting for both runs (--set postcorrection=false measures the plain rules and
// the dictionary alone).
//
// words.tsv: `bangla<TAB>spelling spelling ...` (the Bangla side may give accepted variants as
// `a|b`); sentences.tsv: `typed sentence<TAB>bangla sentence`, one typed variant a line, word
// for word (variants likewise).
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "phonetic/BanglaChars.h"
#include "harness/SimSession.h"
#include "text/Utf16.h"
#include "storage/reg_rw.h"
#include "suggest/ACompletion.h"

namespace {

using namespace quilo;
namespace fs = std::filesystem;

// One word to type and the Bangla texts accepted for it.
struct TTrial {
  std::string Spelling;
  std::vector<std::u16string> Accepted;
  int Sentence = -1;  // index into the sentences, or -1 for the word list
};

struct TList {
  std::vector<TTrial> Trials;
  std::vector<std::string> Sentences;  // as typed
};

std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, by);)
    if (!part.empty()) parts.push_back(part);
  return parts;
}

// The accepted Bangla texts of "a|b".
std::vector<std::u16string> Variants(const std::string& bangla) {
  std::vector<std::u16string> accepted;
  for (const auto& variant : Split(bangla, '|')) accepted.push_back(FromUtf8(variant));
  return accepted;
}

// Lines that hold data: not empty, not a "#" comment, split at the one tab.
std::vector<std::pair<std::string, std::string>> ReadPairs(const fs::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::vector<std::pair<std::string, std::string>> pairs;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto tab = line.find('\t');
    if (tab == std::string::npos) throw std::runtime_error(path.string() + ": no tab in: " + line);
    pairs.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  return pairs;
}

TList ReadList(const fs::path& folder, bool smoke) {
  TList list;
  for (const auto& [bangla, spellings] : ReadPairs(folder / "words.tsv")) {
    for (const auto& spelling : Split(spellings, ' ')) list.Trials.push_back({spelling, Variants(bangla)});
  }
  if (smoke) list.Trials.resize(5);
  for (const auto& [typed, bangla] : ReadPairs(folder / "sentences.tsv")) {
    const auto words = Split(typed, ' ');
    const auto expected = Split(bangla, ' ');
    if (words.size() != expected.size()) throw std::runtime_error("word counts differ: " + typed);
    for (size_t i = 0; i < words.size(); ++i) {
      list.Trials.push_back({words[i], Variants(expected[i]), static_cast<int>(list.Sentences.size())});
    }
    list.Sentences.push_back(typed);
    if (smoke && list.Sentences.size() == 2) break;
  }
  return list;
}

// The spelling as keys: every character is its own key; "{" has a name of its own.
std::string Keys(const std::string& spelling) {
  std::string keys;
  for (char c : spelling) keys += c == '{' ? std::string("{LBRACE}") : std::string(1, c);
  return keys;
}

bool IsAccepted(const TTrial& trial, const std::u16string& text) {
  for (const auto& accepted : trial.Accepted)
    if (text == accepted) return true;
  return false;
}

struct TFigures {
  int Words = 0, First = 0, FirstFive = 0, Malformed = 0;
  int SentenceWords = 0, SentenceFirst = 0, SentencesRight = 0;
};

// Types every trial with the given pmode and counts; misses go to Misses.
using TSettingList = std::vector<std::pair<std::u16string, std::u16string>>;

TFigures Run(const TList& list, const std::u16string& pmode, const TSettingList& settings, std::ostream& misses) {
  const fs::path scratch = fs::temp_directory_path() / ("quilo-typist-" + std::to_string(getpid()));
  fs::create_directories(scratch);
  TFigures figures;
  {
    harness::SimSession session(QUILO_DATA_DIR, scratch.string());
    session.desktop.SetRegString(SettingsKey, u"keyboardlayout", u"Quilo Phonetic");
    for (const auto& [name, value] : settings) session.desktop.SetRegString(SettingsKey, name, value);
    session.desktop.SetRegString(SettingsKey, u"pmode", pmode);
    if (session.Start() != StartResult::Running) throw std::runtime_error("the program did not start");
    session.Type("{F10}");
    std::vector<bool> sentenceRight(list.Sentences.size(), true);
    for (const auto& trial : list.Trials) {
      session.Type(Keys(trial.Spelling));
      const std::u16string typed = session.Text();
      const auto& items = AutoCompEx->DataOut.Items;
      bool inFirstFive = false;
      for (size_t i = 0; i < items.size() && i < 5; ++i) inFirstFive = inFirstFive || IsAccepted(trial, items[i]);
      const bool right = IsAccepted(trial, typed);
      const bool malformed = FindMalformed(typed) != std::u16string_view::npos;
      if (trial.Sentence < 0) {
        ++figures.Words;
        figures.First += right;
        figures.FirstFive += inFirstFive;
      } else {
        ++figures.SentenceWords;
        figures.SentenceFirst += right;
        if (!right) sentenceRight[static_cast<size_t>(trial.Sentence)] = false;
      }
      figures.Malformed += malformed;
      if (!right || malformed) {
        misses << ToUtf8(pmode) << '\t' << trial.Spelling << '\t' << ToUtf8(typed) << '\t' << ToUtf8(trial.Accepted[0])
               << '\t' << (malformed ? "malformed" : inFirstFive ? "in first five" : "not in first five") << '\n';
      }
      session.Type("{SPACE}");
      *session.desktop.Field(session.notepad) = {};  // a fresh field for the next word
    }
    for (bool right : sentenceRight) figures.SentencesRight += right;
    session.Exit();
  }
  fs::remove_all(scratch);
  return figures;
}

double Percent(int part, int whole) { return whole == 0 ? 0 : 100.0 * part / whole; }

void Report(const std::u16string& pmode, const TFigures& f, size_t sentences) {
  const int all = f.Words + f.SentenceWords;
  const int allFirst = f.First + f.SentenceFirst;
  std::printf("pmode %s:\n", ToUtf8(pmode).c_str());
  std::printf("  words:      %d spellings, first candidate right %d (%.1f %%), among the first five %d (%.1f %%)\n",
              f.Words, f.First, Percent(f.First, f.Words), f.FirstFive, Percent(f.FirstFive, f.Words));
  std::printf("  sentences:  %zu, typed exactly %d; their words %d, first candidate right %d (%.1f %%)\n", sentences,
              f.SentencesRight, f.SentenceWords, f.SentenceFirst, Percent(f.SentenceFirst, f.SentenceWords));
  std::printf("  altogether: first candidate right %d of %d (%.1f %%); malformed outputs %d\n", allFirst, all,
              Percent(allFirst, all), f.Malformed);
}

}  // namespace

int main(int argc, char** argv) {
  bool smoke = false;
  std::string missesPath = fs::path(QUILO_DATA_DIR).parent_path() / "typist-misses.tsv";
  TSettingList settings;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--smoke") == 0) {
      smoke = true;
    } else if (std::strcmp(argv[i], "--misses") == 0 && i + 1 < argc) {
      missesPath = argv[++i];
    } else if (std::strcmp(argv[i], "--set") == 0 && i + 1 < argc && std::strchr(argv[i + 1], '=') != nullptr) {
      const std::string setting = argv[++i];
      const auto equals = setting.find('=');
      settings.emplace_back(FromUtf8(setting.substr(0, equals)), FromUtf8(setting.substr(equals + 1)));
    } else {
      std::fprintf(stderr, "usage: quilo_typist [--smoke] [--misses FILE] [--set NAME=VALUE]...\n");
      return 2;
    }
  }
  try {
    const TList list = ReadList(QUILO_TYPIST_LIST, smoke);
    std::ofstream misses(missesPath);
    misses << "pmode\tspelling\tfirst candidate\texpected\n";
    for (const std::u16string pmode : {u"character", u"dictionary"})
      Report(pmode, Run(list, pmode, settings, misses), list.Sentences.size());
    std::printf("misses: %s\n", missesPath.c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quilo_typist: %s\n", error.what());
    return 1;
  }
  return 0;
}
