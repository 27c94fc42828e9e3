#pragma once
// Finding and ordering the dictionary words offered for a word: the phonetic search over the
// word tables, the ra-phala repair, inflected forms, ranking by edit distance, and the
// completion list of the fixed layouts.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace quilo {

using TWordList = std::vector<std::u16string>;

// Search results by English word length: entry n (index n - 1) holds the last core of n letters.
struct TPhoneticCache {
  std::u16string EStr;
  TWordList Results;
};
inline constexpr int PhoneticCacheSize = 50;
using TPhoneticCacheArray = std::array<TPhoneticCache, PhoneticCacheSize>;

// The word tables in database order, and the Bangla suffix of an English suffix (nullptr: none).
using TWordTables = std::span<const TWordList>;
using TSuffixLookup = std::function<const std::u16string*(const std::u16string& English)>;

// Positions (database order) of the tables that a word's first English letter selects.
std::span<const int> TablesForInitial(char16_t EnglishInitial);

// Makes List sorted ascending without duplicates.
void SortUnique(TWordList& List);

// Fills List, sorted and unique, with the words of the tables selected by Core's first letter
// for which Matches is true.
void SearchWordLists(TWordTables Tables, const std::u16string& Core,
                     const std::function<bool(const std::u16string&)>& Matches, TWordList& List);

// The positions of each table's words in ascending order, so that a search can pass over every
// word that begins with a prefix the expression already rejects.
class TWordIndex {
 public:
  // Sorts the tables that are new or have changed size since the last call.
  void Update(TWordTables Tables);
  std::span<const std::uint32_t> Sorted(int Table) const;

 private:
  std::vector<std::vector<std::uint32_t>> sorted_;
};

// SearchWordLists with the words that Pattern, anchored at both ends, matches (not empty).
// Brings Index up to date for Tables first. Without Jit the expression is interpreted.
void SearchWordLists(TWordTables Tables, TWordIndex& Index, const std::u16string& Core,
                     const std::u16string& Pattern, TWordList& List, bool Jit = true);

// Ra + ZWNJ + virama + ya becomes ra + Joiner + virama + ya, in lists of two or more words.
void ApplyRaJoiner(TWordList& List, const std::u16string& Joiner);

// Stem + Bangla suffix, with the joins that keep the word well formed (a ya between two vowels,
// khanda ta and anusvara written out in full before the suffix).
std::u16string JoinSuffix(const std::u16string& Stem, const std::u16string& Suffix);

// Adds the forms of the cached stems of Core's prefixes joined with the Bangla suffixes that
// Core's endings spell. A stem of one letter makes no forms: too many endings follow one.
void AddSuffixForms(const std::u16string& Core, const TPhoneticCacheArray& Cache,
                    const TSuffixLookup& Suffix, TWordList& List);

// Orders List by edit distance to Reference, nearest first; at equal distance the words of
// Found (the dictionary words found, as against forms built from a stem) come first.
void SortByDistance(const std::u16string& Reference, TWordList& List, TWordList Found);

// Dictionary words containing the Bangla text typed so far with a fixed layout: all of them
// when fewer than 8, else the first 6 in sorted order.
TWordList CompletionCandidates(TWordTables Tables, const std::u16string& Prefix);

}  // namespace quilo
