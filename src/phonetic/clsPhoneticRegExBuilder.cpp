/*
 * Turns English spelling into a regular-expression text by scanning it left to right with a
 * 1-based pos. Convert lower-cases the ASCII letters and deletes the signs in kRemoved, then
 * BuildPattern sends each letter to ConvertLetter, each digit to its digit group, and any other
 * code unit through unchanged. ConvertLetter tries that letter's chain in kChains order and emits
 * the fragment of the first pattern that matches. Emit then appends a suffix chosen from the
 * neighbouring consonants and from whether text follows. The constructor builds the fragments
 * first and stores a pointer to each pattern's fragment, so the scan does no lookups.
 */
#include "phonetic/clsPhoneticRegExBuilder.h"

#include <utility>

#include "phonetic/BanglaChars.h"
#include "phonetic/Phonetic_RegExp_Constants.h"
#include "phonetic/clsEnglishToBangla.h"
#include "text/TextCase.h"

namespace quilo {
namespace {

// Longer patterns come before their prefixes.
const std::array<std::vector<std::u16string_view>, 26> kChains = {{
    /* a */ {u"aa", u"au", u"az", u"ai", u"a"},
    /* b */ {u"bdh", u"bhl", u"bh", u"bb", u"bd", u"bv", u"b"},
    /* c */ {u"chchh", u"cch", u"chh", u"cng", u"ch", u"ck", u"cc", u"cn", u"c"},
    /* d */ {u"dhm", u"dhn", u"dbh", u"ddh", u"dgh", u"db", u"dd", u"dg", u"dh", u"d"},
    /* e */ {u"ey", u"ee", u"e"},
    /* f */ {u"ff", u"f"},
    /* g */ {u"ggh", u"gdh", u"ghn", u"gh", u"gg", u"g"},
    /* h */ {u"hl", u"hh", u"hm", u"hn", u"h"},
    /* i */ {u"ia", u"i"},
    /* j */ {u"jng", u"jjh", u"jj", u"jh", u"j"},
    /* k */ {u"kshm", u"kkhm", u"kshn", u"kkhn", u"ksh", u"kkh", u"kxm", u"kxn", u"kh", u"kk", u"ks", u"kx", u"k"},
    /* l */ {u"lkh", u"lgh", u"lph", u"ldh", u"lbh", u"ll", u"lk", u"lg", u"lp", u"ld", u"lb", u"l"},
    /* m */ {u"mbh", u"mph", u"mth", u"mm", u"mb", u"mp", u"mt", u"m"},
    /* n */ {u"ngksh", u"ngkkh", u"ngch", u"nggh", u"ngkx", u"ngjh", u"ngkh", u"nsh", u"ndh", u"nkh",
             u"nth",   u"ngj",   u"ngm",  u"ngg",  u"ngx",  u"ngk",  u"ngh",  u"nch", u"njh", u"ngc",
             u"nc",    u"nn",    u"ng",   u"nk",   u"nj",   u"nd",   u"nt",   u"n"},
    /* o */ {u"oo", u"oi", u"ou", u"o"},
    /* p */ {u"phl", u"ph", u"pp", u"p"},
    /* q */ {u"qq", u"q"},
    /* r */ {u"rri", u"ri", u"rh", u"r"},
    /* s */ {u"shsh", u"ssh", u"shm", u"shn", u"ss", u"sh", u"s"},
    /* t */ {u"thth", u"tth", u"tt", u"th", u"t"},
    /* u */ {u"uu", u"u"},
    /* v */ {u"vv", u"v"},
    /* w */ {u"w"},
    /* x */ {u"xm", u"xn", u"x"},
    /* y */ {u"y"},
    /* z */ {u"zzh", u"zh", u"zz", u"z"},
}};

// Every character here is deleted before the scan, including the backslash and the
// regular-expression metacharacters.
constexpr std::u16string_view kRemoved = u"\\|()[]{}^$*+?.~!@#%&-_='\";<>/,:`";

bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// ((Bangla digit)|(ASCII digit)|(number word)); for 6 the ASCII digit comes first.
std::u16string DigitGroup(char16_t bangla, char16_t ascii, std::u16string_view word, bool asciiFirst = false) {
  // With asciiFirst, 6 becomes ((6)|(Digit6)|(word)) instead of ((Digit6)|(6)|(word)).
  std::u16string first{bangla}, second{ascii};
  if (asciiFirst) std::swap(first, second);
  return u"((" + first + u")|(" + second + u")|(" + std::u16string(word) + u"))";
}

}  // namespace

TEnglishToRegEx::TEnglishToRegEx() {
  BuildFragments();
  const PhoneticFragments& fragments = Fragments();
  for (std::size_t letter = 0; letter < kChains.size(); ++letter) {
    // Each candidate keeps the fragment that Fragments().Of returns for its pattern, in chain
    // order.
    for (std::u16string_view pattern : kChains[letter]) chains_[letter].push_back({pattern, &fragments.Of(pattern)});
  }
  digitGroups_ = {
      DigitGroup(Digit0, u'0', std::u16string{LetterSHA, SignUU, LetterNA, SignVirama, LetterYA}),
      DigitGroup(Digit1, u'1', std::u16string{LetterE, LetterKA}),
      DigitGroup(Digit2, u'2', std::u16string{LetterDA, SignU, LetterI}),
      DigitGroup(Digit3, u'3', std::u16string{LetterTA, SignI, LetterNA}),
      DigitGroup(Digit4, u'4', std::u16string{LetterCA, SignAA, LetterRA}),
      DigitGroup(Digit5, u'5', std::u16string{LetterPA, SignAA, SignCandrabindu, LetterCA}),
      DigitGroup(Digit6, u'6', std::u16string{LetterCHA, LetterYYA}, /*asciiFirst=*/true),
      DigitGroup(Digit7, u'7', std::u16string{LetterSA, SignAA, LetterTA}),
      DigitGroup(Digit8, u'8', std::u16string{LetterAA, LetterTTA}),
      DigitGroup(Digit9, u'9', std::u16string{LetterNA, LetterYYA}),
  };
  // Before any Convert, pos is 0; BuildPattern sets it to 1.
  ln = 0;
  pos = 0;
}

std::u16string TEnglishToRegEx::Convert(std::u16string_view EnglishT) {
  // An input made only of removed signs still reaches BuildPattern, with ln 0, and yields an empty
  // RS.
  if (EnglishT.empty()) return {};
  pEnglishText = EscapeSpecialCharacters(CorrectCase(EnglishT));
  return BuildPattern();
}

std::u16string TEnglishToRegEx::CorrectCase(std::u16string_view inputT) {
  return AsciiLower(inputT);
}

std::u16string TEnglishToRegEx::EscapeSpecialCharacters(std::u16string_view inputT) {
  std::u16string out;
  for (char16_t c : inputT) {
    if (kRemoved.find(c) == std::u16string_view::npos) out += c;
  }
  return out;
}

std::u16string TEnglishToRegEx::BuildPattern() {
  // The state is reset on each call so that nothing from the last Convert leaks into RS.
  ln = static_cast<int>(pEnglishText.size());
  pos = 1;
  RS.clear();
  while (pos <= ln) {
    const char16_t c = At(pos);
    // Only ASCII letters get here, because CorrectCase has lower-cased them; letters of other
    // scripts fall to the last branch.
    if (c >= u'a' && c <= u'z') {
      ConvertLetter(c);
    } else if (IsAsciiDigit(c)) {
      // For example, '7' selects digitGroups_[7], the group built for Digit7.
      AddFragment(digitGroups_[c - u'0']);
    } else if (IsHighSurrogate(c) && IsLowSurrogate(At(pos + 1))) {
      // One character in two code units: splitting it would leave a pattern PCRE rejects.
      AddFragment(pEnglishText.substr(pos - 1, 2), 2);
    } else {
      // Spaces and non-ASCII characters are copied literally, one code unit each.
      AddFragment(std::u16string(1, c));
    }
  }
  return RS;
}

void TEnglishToRegEx::ConvertLetter(char16_t letter) {
  // Every chain ends with the bare letter, which always matches at pos, so pos always advances and
  // the loop ends.
  for (const Candidate& candidate : chains_[letter - u'a']) {
    // A lone o starting a word stands for a vowel; inside a word it may stand for nothing.
    const bool wordStartO = candidate.pattern == u"o" && Begining();
    if (MatchFragment(candidate.pattern, wordStartO ? Fragments().WordStartO : *candidate.fragment)) return;
  }
}

bool TEnglishToRegEx::MatchFragment(std::u16string_view pattern, const std::u16string& fragment) {
  // substr stops at the end of the text, so a pattern longer than the rest of the text fails the
  // comparison.
  if (std::u16string_view(pEnglishText).substr(pos - 1, pattern.size()) != pattern) return false;
  const int next = pos + static_cast<int>(pattern.size());
  // For example, in "kt" the "k" candidate matches and next is 2; if Consonent accepts both k and
  // t, the optional virama follows. Otherwise the phala and sign follow, because 2 <= ln.
  Emit(fragment, TEnglishToBangla::Consonent(pattern.substr(pattern.size() - 1)) && ConsonantAt(next), next <= ln);
  pos = next;
  return true;
}

void TEnglishToRegEx::AddFragment(std::u16string_view text, int width) {
  const int next = pos + width;
  // A digit or a literal is no consonant itself, so the join is decided by the characters on both
  // sides of it.
  Emit(text, ConsonantAt(pos - 1) && ConsonantAt(next), next <= ln);
  pos = next;
}

// There are three cases: between consonants only the optional virama is added; before more text,
// the optional phala and then the optional sign; at the end, only the optional sign.
void TEnglishToRegEx::Emit(std::u16string_view fragment, bool joinsConsonants, bool hasNext) {
  const PhoneticFragments& f = Fragments();
  RS += fragment;
  if (joinsConsonants) {
    RS += f.OptionalVirama;
  } else if (hasNext) {
    RS += f.OptionalPhala;
    RS += f.OptionalSign;
  } else {
    RS += f.OptionalSign;
  }
}

// 0 is neither a letter nor a digit, so the tests on out-of-range positions fail.
char16_t TEnglishToRegEx::At(int i) const { return i >= 1 && i <= ln ? pEnglishText[i - 1] : u'\0'; }

bool TEnglishToRegEx::ConsonantAt(int i) const {
  return i >= 1 && i <= ln && TEnglishToBangla::Consonent(std::u16string_view(pEnglishText).substr(i - 1, 1));
}

bool TEnglishToRegEx::Begining() const {
  const char16_t before = At(pos - 1);
  // A word starts at the first character or after any character that is not an ASCII letter or
  // digit, such as a space.
  return pos == 1 || !(IsAsciiLetter(before) || IsAsciiDigit(before));
}

}  // namespace quilo
