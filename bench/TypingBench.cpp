// Speed of phonetic typing on the full dictionary: loading the word database and the dictionary
// search with and without JIT (one key press through the whole system: KeyPressBench.cpp).
// `quilo_bench --smoke` runs each measurement once on a few words, and every other benchmark of
// the binary briefly (the test suite does this).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "CommonWords.h"
#include "phonetic/clsPhoneticRegExBuilder.h"
#include "platform/sim/SimDesktop.h"
#include "storage/FILE_IO.h"
#include "text/Utf16.h"
#include "suggest/RegexMatcher.h"
#include "suggest/WordDatabase.h"
#include "suggest/WordSearch.h"

namespace {

using namespace quilo;
using Clock = std::chrono::steady_clock;

bool smoke = false;

std::vector<std::u16string> Words() {
  std::vector<std::u16string> words;
  for (const char* w : bench::CommonWords()) words.push_back(FromUtf8(w));
  if (smoke) words.resize(5);
  return words;
}

void LoadDictionary() {
  sim::SimDesktop desktop;
  desktop.SetDataFolder(QUILO_DATA_DIR);
  LoadWordDatabase(GetDataFolder(), [](const std::u16string& message) {
    std::fprintf(stderr, "%s\n", ToUtf8(message).c_str());
    std::exit(1);
  });
}

void BM_LoadWordDatabase(benchmark::State& state) {
  for (auto _ : state) {
    UnloadWordDatabase();
    LoadDictionary();
  }
  size_t words = 0;
  for (const auto& list : WordLists) words += list.size();
  state.counters["words"] = static_cast<double>(words);
}

// Every prefix of every word, as the engine searches them while the word is typed.
void BM_SearchJitVersusInterpreter(benchmark::State& state) {
  LoadDictionary();
  TEnglishToRegEx builder;
  std::vector<std::pair<std::u16string, std::u16string>> searches;  // core, pattern
  for (const auto& word : Words())
    for (size_t n = 1; n <= word.size(); ++n) {
      const std::u16string core = word.substr(0, n);
      searches.emplace_back(core, builder.Convert(core));
    }
  TWordList list;
  TWordIndex index;
  index.Update(WordLists);
  // The search as the engine runs it, and a plain scan that tests every word of the tables.
  const auto search = [&](bool jit) {
    for (const auto& [core, pattern] : searches) SearchWordLists(WordLists, index, core, pattern, list, jit);
  };
  const auto everyWord = [&](bool jit) {
    for (const auto& [core, pattern] : searches) {
      const RegexMatcher whole(u"^" + pattern + u"$", jit);
      SearchWordLists(WordLists, core, [&](const std::u16string& w) { return whole.MatchesValidText(w); }, list);
    }
  };
  double seconds[2][2] = {};  // [search, every word][jit, interpreted]
  for (auto _ : state) {
    for (int kind = 0; kind < 2; ++kind)
      for (int mode = 0; mode < 2; ++mode) {
        const auto start = Clock::now();
        if (kind == 0)
          search(mode == 0);
        else
          everyWord(mode == 0);
        seconds[kind][mode] += std::chrono::duration<double>(Clock::now() - start).count();
      }
  }
  const double runs = static_cast<double>(state.iterations() * searches.size());
  state.counters["jit_us_per_search"] = seconds[0][0] / runs * 1e6;
  state.counters["interpreted_us_per_search"] = seconds[0][1] / runs * 1e6;
  state.counters["jit_speedup"] = seconds[0][1] / seconds[0][0];
  state.counters["every_word_jit_us"] = seconds[1][0] / runs * 1e6;
  state.counters["every_word_interpreted_us"] = seconds[1][1] / runs * 1e6;
  state.counters["every_word_jit_speedup"] = seconds[1][1] / seconds[1][0];
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args;
  static char shortRuns[] = "--benchmark_min_time=0.001";
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--smoke") == 0) {
      smoke = true;
      args.push_back(shortRuns);  // every other benchmark of the binary runs briefly too
    } else {
      args.push_back(argv[i]);
    }
  }
  const int iterations = smoke ? 1 : 20;
  benchmark::RegisterBenchmark("LoadWordDatabase", BM_LoadWordDatabase)
      ->Iterations(iterations)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("SearchJitVersusInterpreter", BM_SearchJitVersusInterpreter)
      ->Iterations(smoke ? 1 : 5)
      ->Unit(benchmark::kMillisecond);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
