// One key of a phonetic word builds an expression, compiles it and runs it over a word table.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "phonetic/clsPhoneticRegExBuilder.h"
#include "suggest/RegexMatcher.h"

namespace {

const std::u16string kSpellings[] = {u"ami", u"bangladesh", u"shongkhya", u"bishwobiddaloy", u"prodhanmontri"};

void BM_BuildExpression(benchmark::State& state) {
  quilo::TEnglishToRegEx builder;
  const std::u16string& english = kSpellings[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(builder.Convert(english));
}
BENCHMARK(BM_BuildExpression)->DenseRange(0, 4);

// Compile the anchored expression and test it against a table of a thousand words.
void BM_SearchWordTable(benchmark::State& state) {
  quilo::TEnglishToRegEx builder;
  const std::u16string pattern = u"^" + builder.Convert(kSpellings[state.range(0)]) + u"$";
  const bool jit = state.range(1) != 0;
  std::vector<std::u16string> table;
  const std::u16string stems[] = {u"বাংলা", u"সংখ্যা", u"আমি", u"বিশ্ববিদ্যাল\u09DF", u"প্রধানমন্ত্রী"};
  for (int i = 0; i < 1000; ++i) table.push_back(stems[i % 5] + std::u16string(1, char16_t(u'ক' + i % 30)));
  for (auto _ : state) {
    quilo::RegexMatcher matcher(pattern, jit);
    int hits = 0;
    for (const auto& word : table) hits += matcher.Matches(word);
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_SearchWordTable)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}});

}  // namespace
