#include "suggest/WordSearch.h"

#include <algorithm>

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

char16_t AsciiLower(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

std::u16string AsciiLower(std::u16string s) {
  for (auto& c : s) c = AsciiLower(c);
  return s;
}

// Stem + Bangla suffix, with the joins that keep the word well formed.
std::u16string JoinSuffix(const std::u16string& Stem, const std::u16string& Suffix) {
  const char16_t last = Stem.back();
  if (IsVowelOrSign(last) && !Suffix.empty() && IsVowelSign(Suffix.front()))
    return Stem + u'\u09DF' + Suffix;  // ya between two vowels
  if (last == u'\u09CE') return Stem.substr(0, Stem.size() - 1) + u'\u09A4' + Suffix;  // khanda ta -> ta
  if (last == u'\u0982') return Stem.substr(0, Stem.size() - 1) + u'\u0999' + Suffix;  // anusvara -> nga
  return Stem + Suffix;
}

// The longest text (in code units) that the alternatives from Pos up to the closing parenthesis
// or the end can match; nullopt for syntax the search expressions do not use.
std::optional<size_t> LongestAlternative(std::u16string_view Pattern, size_t& Pos) {
  const auto surrogate = [](char16_t c) { return c >= 0xD800 && c <= 0xDFFF; };
  size_t longest = 0, current = 0;
  while (Pos < Pattern.size() && Pattern[Pos] != u')') {
    const char16_t c = Pattern[Pos++];
    if (surrogate(c)) return std::nullopt;  // keeps "one character, one code unit" true
    if (c == u'|') {
      longest = std::max(longest, current);
      current = 0;
    } else if (c == u'?') {
      // optional: its longest match still counts
    } else if (c == u'(') {
      const auto inner = LongestAlternative(Pattern, Pos);
      if (!inner || Pos >= Pattern.size()) return std::nullopt;
      ++Pos;  // the closing parenthesis
      current += *inner;
    } else if (c == u'[') {
      const size_t close = Pattern.find(u']', Pos);
      if (close == std::u16string_view::npos || close == Pos) return std::nullopt;
      const auto members = Pattern.substr(Pos, close - Pos);
      if (members.front() == u'^' || members.find(u'\\') != std::u16string_view::npos ||
          std::any_of(members.begin(), members.end(), surrogate))
        return std::nullopt;
      Pos = close + 1;
      ++current;
    } else if (std::u16string_view(u"*+{}.\\^$]").find(c) != std::u16string_view::npos) {
      return std::nullopt;
    } else {
      ++current;
    }
  }
  return std::max(longest, current);
}

}  // namespace

std::optional<size_t> MaxMatchLength(std::u16string_view Pattern) {
  size_t pos = 0;
  const auto longest = LongestAlternative(Pattern, pos);
  if (pos != Pattern.size()) return std::nullopt;  // an unbalanced parenthesis
  return longest;
}

static_assert(wtTableCount == WordTableCount && WordTables[wtY].Name == "Y" && WordTables[wtKhandatta].Name == "Khandatta");

std::optional<WordTable> TableOfInitial(char16_t Initial) {
  const int table = WordTableOfInitial(Initial);
  if (table < 0) return std::nullopt;
  return static_cast<WordTable>(table);
}

std::span<const int> TablesForInitial(char16_t EnglishInitial) {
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
  const char16_t c = AsciiLower(EnglishInitial);
  if (c < u'a' || c > u'z') return {};
  return byLetter[c - u'a'];
}

void SortUnique(TWordList& List) {
  std::sort(List.begin(), List.end());
  List.erase(std::unique(List.begin(), List.end()), List.end());
}

void SearchWordLists(TWordTables Tables, const std::u16string& Core,
                     const std::function<bool(const std::u16string&)>& Matches, TWordList& List) {
  List.clear();
  if (Core.empty()) return;
  for (int table : TablesForInitial(Core.front())) {
    if (table >= static_cast<int>(Tables.size())) continue;
    for (const auto& word : Tables[table])
      if (Matches(word)) List.push_back(word);
  }
  SortUnique(List);
}

void SearchWordLists(TWordTables Tables, const std::u16string& Core, const std::u16string& Pattern,
                     TWordList& List, bool Jit) {
  const RegexMatcher whole(u"^" + Pattern + u"$", Jit);
  // Most words are longer than anything a one- or two-letter spelling can match: skip them unasked.
  const size_t longest = MaxMatchLength(Pattern).value_or(std::u16string::npos);
  SearchWordLists(
      Tables, Core,
      [&](const std::u16string& word) { return word.size() <= longest && whole.MatchesValidText(word); }, List);
}

void ApplyRaJoiner(TWordList& List, const std::u16string& Joiner) {
  if (List.size() < 2) return;
  static const std::u16string nonJoined = u"\u09B0\u200C\u09CD\u09AF";
  const std::u16string joined = u"\u09B0" + Joiner + u"\u09CD\u09AF";
  for (auto& word : List) {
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
  for (size_t k = 2; k <= L; ++k) {
    const size_t stemLength = k - 1;
    if (stemLength > Cache.size()) break;
    const std::u16string* bangla = Suffix(AsciiLower(Core.substr(k - 1)));
    if (bangla == nullptr) continue;
    for (const auto& stem : Cache[stemLength - 1].Results)
      if (!stem.empty()) forms.push_back(JoinSuffix(stem, *bangla));
  }
  List.insert(List.end(), forms.begin(), forms.end());
  SortUnique(List);
}

void SortByDistance(const std::u16string& Reference, TWordList& List) {
  std::vector<std::pair<int, std::u16string>> ranked;
  ranked.reserve(List.size());
  for (auto& word : List) ranked.emplace_back(LevenshteinDistance(Reference, word), std::move(word));
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < List.size(); ++i) List[i] = std::move(ranked[i].second);
}

TWordList CompletionCandidates(TWordTables Tables, const std::u16string& Prefix) {
  TWordList found;
  if (Prefix.empty()) return found;
  const auto table = TableOfInitial(Prefix.front());
  if (!table || *table == wtKhandatta || *table >= static_cast<int>(Tables.size())) return found;
  for (const auto& word : Tables[*table])
    if (word.size() / 2 <= Prefix.size() && word.find(Prefix) != std::u16string::npos) found.push_back(word);
  SortUnique(found);
  if (found.size() >= 8) found.resize(6);
  return found;
}

}  // namespace quilo
