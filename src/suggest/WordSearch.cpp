/*
 * Searches the in-memory word tables for Bangla words that match a phonetic regular expression,
 * then reworks the list: the ra-phala joiner, suffixed forms built from cached stems, ranking by
 * edit distance, and the fixed-layout completion list. The first letter of the English core
 * chooses the tables through TablesForInitial. The regex search first brings a TWordIndex of
 * sorted word positions up to date. It then walks that index with ScanSorted, skipping any group
 * whose shared prefix CouldMatchAfter rejects. SortUnique is the common last step, leaving each
 * result list sorted and free of duplicates.
 */
#include "suggest/WordSearch.h"

#include <algorithm>
#include <numeric>

#include "text/TextCase.h"
#include "suggest/Levenshtein.h"
#include "suggest/RegexMatcher.h"
#include "suggest/WordDatabase.h"
#include "suggest/WordTables.h"

namespace quilo {
namespace {

// Independent vowels, vowel signs and the vocalic letters and signs.
bool IsVowelOrSign(char16_t c) {
  return (c >= u'\u0985' && c <= u'\u098C') || c == u'\u098F' || c == u'\u0990' || c == u'\u0993' ||
         c == u'\u0994' || (c >= u'\u09BE' && c <= u'\u09C4') || c == u'\u09C7' || c == u'\u09C8' ||
         c == u'\u09CB' || c == u'\u09CC' || (c >= u'\u09E0' && c <= u'\u09E3');
}

// Vowel signs a ya may be needed before; the o-sign is deliberately not one of them.
bool IsVowelSign(char16_t c) {
  return (c >= u'\u09BE' && c <= u'\u09C4') || c == u'\u09C7' || c == u'\u09C8' || c == u'\u09CC' ||
         c == u'\u09E2' || c == u'\u09E3';
}

// Stem + Bangla suffix, with the joins that keep the word well formed.
std::u16string JoinSuffix(const std::u16string& Stem, const std::u16string& Suffix) {
  // Stem must not be empty; AddSuffixForms skips empty stems before calling.
  const char16_t last = Stem.back();
  // Example: a stem ending in the aa sign U+09BE, followed by a suffix starting with the e sign
  // U+09C7, gets U+09DF inserted between them.
  if (IsVowelOrSign(last) && !Suffix.empty() && IsVowelSign(Suffix.front()))
    return Stem + u'\u09DF' + Suffix;  // ya between two vowels
  // Khanda ta is not in IsVowelOrSign, so the first test never takes such a stem; here it is
  // written as ta.
  if (last == u'\u09CE') return Stem.substr(0, Stem.size() - 1) + u'\u09A4' + Suffix;  // khanda ta -> ta
  if (last == u'\u0982') return Stem.substr(0, Stem.size() - 1) + u'\u0999' + Suffix;  // anusvara -> nga
  return Stem + Suffix;
}

// Tests the words Order points to, which share their first Depth code units, in sorted order:
// a group of words that share one more unit is passed over when no text beginning with that
// longer prefix can match.
void ScanSorted(const TWordList& Words, std::span<const std::uint32_t> Order, size_t Depth,
                const RegexMatcher& Whole, TWordList& List) {
  constexpr size_t FewWords = 4;  // cheaper to test them than to group them
  // Groups of at most FewWords are tested directly instead of being split further.
  if (Order.size() <= FewWords) {
    for (std::uint32_t at : Order)
      if (Whole.MatchesValidText(Words[at])) List.push_back(Words[at]);
    return;
  }
  for (size_t i = 0; i < Order.size();) {
    const std::u16string& word = Words[Order[i]];
    // In sorted order a word equal to the shared prefix comes before its extensions. It has no
    // unit at Depth to group on, so it is tested as a whole word.
    if (word.size() == Depth) {
      if (Whole.MatchesValidText(word)) List.push_back(word);
      ++i;
      continue;
    }
    const char16_t next = word[Depth];
    // Sorting makes the words with the same unit at Depth contiguous, so the group runs from i up
    // to end.
    size_t end = i + 1;
    while (end < Order.size() && Words[Order[end]].size() > Depth && Words[Order[end]][Depth] == next) ++end;
    const bool insidePair = next >= 0xD800 && next <= 0xDBFF;  // a prefix never ends inside a surrogate pair
    // Example at Depth 0 for ^ab$: the group starting with "b" is dropped after one
    // CouldMatchAfter("b") call, while the "a" group recurses at Depth 1. A prefix ending on a
    // high surrogate is not a valid subject for CouldMatchAfter, so such groups always recurse.
    if (insidePair || Whole.CouldMatchAfter(std::u16string_view(word).substr(0, Depth + 1)))
      ScanSorted(Words, Order.subspan(i, end - i), Depth + 1, Whole, List);
    i = end;
  }
}

}  // namespace

// Ties the WordTable enumerators to the order of WordTables, so wtX indexes the matching list in
// WordLists.
static_assert(wtTableCount == WordTableCount && WordTables[wtY].Name == "Y" && WordTables[wtKhandatta].Name == "Khandatta");

std::span<const int> TablesForInitial(char16_t EnglishInitial) {
  // The static vectors outlive every returned span.
  static const std::array<std::vector<int>, 26> byLetter{{
      /* a */ {wtA, wtAA, wtE, wtOI, wtO, wtNYA, wtY},
      /* b */ {wtB, wtBH},
      /* c */ {wtC, wtCH, wtK},
      /* d */ {wtD, wtDh, wtDd, wtDdh},
      /* e */ {wtI, wtII, wtE, wtY},
      /* f */ {wtPh},
      /* g */ {wtG, wtGh, wtJ},
      /* h */ {wtH},
      /* i */ {wtAA, wtI, wtII, wtY},
      /* j */ {wtJ, wtJh, wtZ},
      /* k */ {wtK, wtKh},
      /* l */ {wtL},
      /* m */ {wtH, wtM},
      /* n */ {wtN, wtNGA, wtNYA, wtNN},
      /* o */ {wtA, wtU, wtUU, wtOI, wtO, wtOU, wtY},
      /* p */ {wtP, wtPh},
      /* q */ {wtK},
      /* r */ {wtRRI, wtH, wtR, wtRr, wtRrh},
      /* s */ {wtS, wtSh, wtSs},
      /* t */ {wtT, wtTH, wtTT, wtTTH, wtKhandatta},
      /* u */ {wtU, wtUU, wtY},
      /* v */ {wtBH},
      /* w */ {wtO},
      /* x */ {wtE, wtK},
      /* y */ {wtI, wtY},
      /* z */ {wtH, wtJ, wtJh, wtZ},
  }};
  // Upper and lower case select the same tables; for example 'K' becomes 'k' and gives {wtK,
  // wtKh}.
  const char16_t c = AsciiLower(EnglishInitial);
  // Digits, punctuation and non-ASCII letters select no table, so both searches return an empty
  // list.
  if (c < u'a' || c > u'z') return {};
  return byLetter[c - u'a'];
}

void SortUnique(TWordList& List) {
  std::sort(List.begin(), List.end());
  // std::unique removes only adjacent duplicates, so the sort must come first.
  List.erase(std::unique(List.begin(), List.end()), List.end());
}

void SearchWordLists(TWordTables Tables, const std::u16string& Core,
                     const std::function<bool(const std::u16string&)>& Matches, TWordList& List) {
  List.clear();
  if (Core.empty()) return;
  for (int table : TablesForInitial(Core.front())) {
    // Skips indices beyond a shorter Tables span.
    if (table >= static_cast<int>(Tables.size())) continue;
    for (const auto& word : Tables[table])
      if (Matches(word)) List.push_back(word);
  }
  // One initial selects several tables, and tables may hold duplicates, so the merged list is
  // deduplicated.
  SortUnique(List);
}

void TWordIndex::Update(TWordTables Tables) {
  sorted_.resize(Tables.size());
  for (size_t t = 0; t < Tables.size(); ++t) {
    auto& order = sorted_[t];
    // A table is re-sorted only when its size differs from that of its stored order.
    if (order.size() == Tables[t].size()) continue;
    order.resize(Tables[t].size());
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    // The order holds indices instead of copies, so the comparison reaches the words through
    // Tables.
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return Tables[t][a] < Tables[t][b]; });
  }
}

std::span<const std::uint32_t> TWordIndex::Sorted(int Table) const {
  // An out-of-range table gives an empty span, which ScanSorted treats as no words.
  if (Table < 0 || Table >= static_cast<int>(sorted_.size())) return {};
  return sorted_[Table];
}

void SearchWordLists(TWordTables Tables, TWordIndex& Index, const std::u16string& Core,
                     const std::u16string& Pattern, TWordList& List, bool Jit) {
  List.clear();
  if (Core.empty()) return;
  Index.Update(Tables);
  // Anchoring at both ends makes a match cover the whole word and makes partial matching on a
  // prefix meaningful. prefixes=true prepares the partial-mode JIT that ScanSorted uses.
  const RegexMatcher whole(u"^" + Pattern + u"$", Jit, true);
  for (int table : TablesForInitial(Core.front())) {
    if (table >= static_cast<int>(Tables.size())) continue;
    ScanSorted(Tables[table], Index.Sorted(table), 0, whole, List);
  }
  SortUnique(List);
}

void ApplyRaJoiner(TWordList& List, const std::u16string& Joiner) {
  // A list of one word, or none, is left untouched.
  if (List.size() < 2) return;
  static const std::u16string nonJoined = u"\u09B0\u200C\u09CD\u09AF";
  const std::u16string joined = u"\u09B0" + Joiner + u"\u09CD\u09AF";
  for (auto& word : List) {
    // The search resumes after the inserted text, so a replacement is never scanned again.
    for (size_t at = word.find(nonJoined); at != std::u16string::npos;
         at = word.find(nonJoined, at + joined.size()))
      word.replace(at, nonJoined.size(), joined);
  }
}

void AddSuffixForms(const std::u16string& Core, const TPhoneticCacheArray& Cache,
                    const TSuffixLookup& Suffix, TWordList& List) {
  SortUnique(List);
  const size_t L = Core.size();
  if (L < 2) return;
  TWordList forms;
  // Each split puts the first k-1 letters into the stem and the rest into the English suffix.
  // Example: Core "kore" (L=4) gives stem length 1 with "ore", 2 with "re" and 3 with "e".
  for (size_t k = 2; k <= L; ++k) {
    const size_t stemLength = k - 1;
    // Bounds the cache index.
    if (stemLength > Cache.size()) break;
    // Stem words come from the cache entry for the stem's length, which holds the results of the
    // last core of that many letters.
    const std::u16string* bangla = Suffix(AsciiLower(Core.substr(k - 1)));
    if (bangla == nullptr) continue;
    for (const auto& stem : Cache[stemLength - 1].Results)
      if (!stem.empty()) forms.push_back(JoinSuffix(stem, *bangla));
  }
  // Forms go after the found words, and the whole list is sorted and deduplicated again.
  List.insert(List.end(), forms.begin(), forms.end());
  SortUnique(List);
}

void SortByDistance(const std::u16string& Reference, TWordList& List) {
  std::vector<std::pair<int, std::u16string>> ranked;
  ranked.reserve(List.size());
  // Words are moved out of List and moved back in rank order, so List keeps its size.
  for (auto& word : List) ranked.emplace_back(LevenshteinDistance(Reference, word), std::move(word));
  // The stable sort keeps the incoming order among words at equal distance.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < List.size(); ++i) List[i] = std::move(ranked[i].second);
}

TWordList CompletionCandidates(TWordTables Tables, const std::u16string& Prefix) {
  TWordList found;
  if (Prefix.empty()) return found;
  const int table = WordTableOfInitial(Prefix.front());
  // The khanda ta table, and initials without a table, give no candidates.
  if (table < 0 || table == wtKhandatta || table >= static_cast<int>(Tables.size())) return found;
  // A word passes if it contains Prefix anywhere and is at most about twice its length. Example:
  // with a 3-unit Prefix, words of up to 7 units pass, since 7/2 is 3.
  for (const auto& word : Tables[table])
    if (word.size() / 2 <= Prefix.size() && word.find(Prefix) != std::u16string::npos) found.push_back(word);
  SortUnique(found);
  // Example: 7 hits are all kept, while 8 or more are cut to the first 6 in sorted order.
  if (found.size() >= 8) found.resize(6);
  return found;
}

}  // namespace quilo
