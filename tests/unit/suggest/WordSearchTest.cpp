#include <gtest/gtest.h>

#include <map>

#include "phonetic/clsPhoneticRegExBuilder.h"
#include "platform/sim/SimDesktop.h"
#include "storage/FILE_IO.h"
#include "text/Utf16.h"
#include "suggest/RegexMatcher.h"
#include "suggest/WordDatabase.h"
#include "suggest/WordSearch.h"
#include "suggest/WordTables.h"

namespace quilo {
namespace {

std::vector<TWordList> Tables(std::map<WordTable, TWordList> filled) {
  std::vector<TWordList> tables(wtTableCount);
  for (auto& [table, words] : filled) tables[table] = words;
  return tables;
}

}  // namespace

TEST(WordSearch, InitialSelectsTablesAndResultIsSortedUnique) {
  const auto tables = Tables({{wtK, {u"কম", u"কাম", u"কম"}},
                              {wtKh, {u"খাম"}},
                              {wtC, {u"চাম"}},
                              {wtH, {u"হাম"}},
                              {wtM, {u"মাম"}}});
  const auto all = [](const std::u16string&) { return true; };
  TWordList list{u"stale"};
  SearchWordLists(tables, u"Kam", all, list);  // the initial is taken in lower case
  EXPECT_EQ(list, (TWordList{u"কম", u"কাম", u"খাম"}));
  SearchWordLists(tables, u"cam", all, list);
  EXPECT_EQ(list, (TWordList{u"কম", u"কাম", u"চাম"}));
  SearchWordLists(tables, u"mam", all, list);
  EXPECT_EQ(list, (TWordList{u"মাম", u"হাম"}));
  for (const auto* core : {u"5ta", u"", u"\u0995"}) {
    SearchWordLists(tables, core, all, list);
    EXPECT_TRUE(list.empty());
  }
  SearchWordLists(tables, u"kam", [](const std::u16string& w) { return w == u"কাম"; }, list);
  EXPECT_EQ(list, (TWordList{u"কাম"}));
}

TEST(WordSearch, PatternMatchesWholeWordsOnlyAndNeverEmpty) {
  // Enough words sharing prefixes that the scan groups them.
  const auto tables = Tables({{wtK, {u"কাকা", u"ক", u"কা", u"কাক", u"", u"খ", u"কাজ", u"কি", u"কাকী", u"কা", u"কু"}},
                              {wtKh, {u"খা", u"খাতা", u"খুব", u"খেলা", u"খাল", u"খ"}}});
  for (bool jit : {true, false}) {
    TWordIndex index;
    TWordList list;
    SearchWordLists(tables, index, u"ka", u"(ক|খ)(া)?", list, jit);
    EXPECT_EQ(list, (TWordList{u"ক", u"কা", u"খ", u"খা"}));
    SearchWordLists(tables, index, u"ka", u"(ক|খ)(া)?(ক|ল)?", list, jit);
    EXPECT_EQ(list, (TWordList{u"ক", u"কা", u"কাক", u"খ", u"খা", u"খাল"}));
    SearchWordLists(tables, index, u"k", u"", list, jit);  // only the empty word would match
    EXPECT_TRUE(list.empty());
    SearchWordLists(tables, index, u"k", u"(", list, jit);  // an expression that does not compile
    EXPECT_TRUE(list.empty());
  }
}

// The scan passes over words whose beginning the expression rejects: over the whole dictionary
// it must find exactly what testing every word finds.
TEST(WordSearch, PrunedScanFindsEveryMatchOfTheDictionary) {
  sim::SimDesktop desktop;
  desktop.SetDataFolder(QUILO_DATA_DIR);
  LoadWordDatabase(GetDataFolder(), [](const std::u16string& text) { FAIL() << ToUtf8(text); });
  TEnglishToRegEx builder;
  TWordIndex index;
  const char* spellings[] = {"a", "ami", "kotha", "bangladesh", "shikkhok", "o", "ekta", "123", "rri", "khondo",
                             "nodi", "b", "bi", "bhalobasha", "prithibi", "shomoy", "kk", "zzz", "jhor", "ng",
                             "t", "tt", "uthan", "yes", "onek", "Ami", "shundor", "chhele", "dhaka", "gram"};
  for (const char* spelling : spellings) {
    const std::u16string core = FromUtf8(spelling);
    const std::u16string pattern = builder.Convert(core);
    TWordList pruned, every;
    SearchWordLists(WordLists, index, core, pattern, pruned);
    const RegexMatcher whole(u"^" + pattern + u"$");
    SearchWordLists(WordLists, core, [&](const std::u16string& w) { return whole.Matches(w); }, every);
    EXPECT_EQ(pruned, every) << spelling;
  }
}

TEST(WordSearch, EveryLetterSelectsExistingTablesAndOthersNone) {
  for (char16_t c = u'a'; c <= u'z'; ++c) {
    EXPECT_FALSE(TablesForInitial(c).empty());
    for (int t : TablesForInitial(c)) EXPECT_LT(t, wtTableCount);
  }
  EXPECT_EQ(TablesForInitial(u't').back(), wtKhandatta);
  EXPECT_TRUE(TablesForInitial(u'1').empty());
  EXPECT_TRUE(TablesForInitial(u'.').empty());
}

TEST(WordSearch, RaJoinerRepairOnlyInListsOfTwoOrMore) {
  const std::u16string nonJoined = u"\u0995\u09B0\u200C\u09CD\u09AF\u09B0\u200C\u09CD\u09AF";
  TWordList single{nonJoined};
  ApplyRaJoiner(single, u"\u200D");
  EXPECT_EQ(single.front(), nonJoined);

  TWordList two{nonJoined, u"\u0995\u09B0\u09CD\u09AF"};
  ApplyRaJoiner(two, u"\u200D");
  EXPECT_EQ(two[0], u"\u0995\u09B0\u200D\u09CD\u09AF\u09B0\u200D\u09CD\u09AF");
  EXPECT_EQ(two[1], u"\u0995\u09B0\u09CD\u09AF");
}

TEST(WordSearch, SuffixFormsJoinCachedStemsWithSuffixes) {
  TPhoneticCacheArray cache;
  // Stems are taken by length as they stand; the cached English word is not compared.
  cache[0] = {u"x", {u"\u0995\u09BF"}};                                   // কি, ends in a vowel sign
  cache[1] = {u"zz", {u"\u09B0\u0982", u"\u09AC\u09BF\u09A6\u09CD\u09AF\u09C1\u09CE"}};  // রং, বিদ্যুৎ
  cache[2] = {u"zzz", {u"\u09AE\u09BE\u09A4\u09BE"}};                     // মাতা
  const std::map<std::u16string, std::u16string> suffixes{
      {u"a", u"\u09BE"},        // া (a vowel sign)
      {u"er", u"\u09C7\u09B0"},  // ের
      {u"o", u"\u09CB"},        // ো (not in the vowel-sign set)
  };
  const TSuffixLookup lookup = [&](const std::u16string& english) -> const std::u16string* {
    auto it = suffixes.find(english);
    return it == suffixes.end() ? nullptr : &it->second;
  };

  TWordList list{u"\u09AA"};
  AddSuffixForms(u"kA", cache, lookup, list);  // suffix looked up in lower case
  EXPECT_EQ(list, (TWordList{u"\u0995\u09BF\u09DF\u09BE", u"\u09AA"}));  // কিয়া, sorted

  list.clear();
  AddSuffixForms(u"roer", cache, lookup, list);  // "er" on stems of 2 letters; "r" is no suffix
  EXPECT_EQ(list, (TWordList{u"\u09AC\u09BF\u09A6\u09CD\u09AF\u09C1\u09A4\u09C7\u09B0",  // বিদ্যুতের
                             u"\u09B0\u0999\u09C7\u09B0"}));                           // রঙের

  list.clear();
  AddSuffixForms(u"mato", cache, lookup, list);  // ো after a vowel sign: no ya
  EXPECT_EQ(list, (TWordList{u"\u09AE\u09BE\u09A4\u09BE\u09CB"}));

  list = {u"b", u"a", u"b"};
  AddSuffixForms(u"k", cache, lookup, list);  // one letter: only sorted
  EXPECT_EQ(list, (TWordList{u"a", u"b"}));
}

TEST(WordSearch, SortByDistanceNearestFirstEqualKeepOrder) {
  TWordList list{u"আমার", u"আমি", u"আমী", u"এমি"};
  SortByDistance(u"আমি", list);
  EXPECT_EQ(list, (TWordList{u"আমি", u"আমী", u"এমি", u"আমার"}));
}

TEST(WordSearch, CompletionFindsWordsContainingThePrefix) {
  // Words of the table of the prefix's first letter that contain it, at most twice as long.
  const auto tables = Tables({{wtK, {u"কমল", u"কলম", u"কলমদানি", u"কলমদানিটা", u"কলমটি", u"কল"}},
                              {wtKhandatta, {u"ৎক"}},
                              {wtA, {u"অমল", u"অমলকান্তি"}}});
  EXPECT_EQ(CompletionCandidates(tables, u"কলম"), (TWordList{u"কলম", u"কলমটি", u"কলমদানি"}));
  EXPECT_EQ(CompletionCandidates(tables, u"অম"), (TWordList{u"অমল"}));
  EXPECT_TRUE(CompletionCandidates(tables, u"ৎ").empty());
  EXPECT_TRUE(CompletionCandidates(tables, u"x").empty());
  EXPECT_TRUE(CompletionCandidates(tables, u"").empty());

  TWordList seven, eight;
  for (char16_t c = u'\u0995'; c < u'\u0995' + 8; ++c) {
    const std::u16string word = std::u16string(u"পা") + c;
    if (seven.size() < 7) seven.push_back(word);
    eight.push_back(word);
  }
  std::reverse(eight.begin(), eight.end());
  EXPECT_EQ(CompletionCandidates(Tables({{wtP, seven}}), u"পা").size(), 7u);
  const auto six = CompletionCandidates(Tables({{wtP, eight}}), u"পা");
  EXPECT_EQ(six, TWordList(seven.begin(), seven.begin() + 6));  // first six in sorted order
}

}  // namespace quilo
