/*
 * Transliterates phonetic English typing into Bangla text. Convert may first return an emoji key
 * unchanged, then normalises case with CorrectCase. With AutoCorrect it may replace the whole
 * word, or only its core between leading and trailing punctuation, with a PostCorrection spelling.
 * Transliterate walks pEnglishText with a 1-based cursor pos and dispatches on the current
 * character. Each handler appends to RS and advances pos by the number of characters it consumed.
 * PrevT, NextT and At read neighbouring characters as one-character strings, empty outside the
 * text. LiteralPeriodPending is not reset by Transliterate.
 */
#include "phonetic/clsEnglishToBangla.h"

#include <algorithm>

#include "phonetic/BanglaChars.h"
#include "text/TextCase.h"

namespace quilo {

namespace {

bool IsAsciiLetterOrDigit(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// ASCII signs that always count as punctuation around a word. The dollar (taka), caret
// (candrabindu), comma, colon and backtick are left out: they can belong to the word.
bool IsPlainPunctuation(char16_t c) {
  return (c >= 0x21 && c <= 0x23) || (c >= 0x25 && c <= 0x2B) || (c >= 0x2D && c <= 0x2F) ||
         (c >= 0x3B && c <= 0x40) || (c >= 0x5B && c <= 0x5D) || c == 0x5F || (c >= 0x7B && c <= 0x7E);
}

}  // namespace

TEnglishToBangla::TEnglishToBangla(TTransliterationOptions options)
    : Options(std::move(options)), DetermineZWNJ_ZWJ(1, ZWJ) {}

std::u16string TEnglishToBangla::Convert(const std::u16string& EnglishT) {
  if (EnglishT.empty()) return {};

  if (AutoCorrect) {
    std::u16string K = EnglishT;
    // With the Dot option, periods become '|' only in the emoji lookup key.
    if (Options.Dot)
      for (char16_t& c : K)
        if (c == u'.') c = u'|';
    const std::u16string* emoji = Options.Emoji ? Options.Emoji(K) : nullptr;
    // Only an emoji entry equal to the key itself short-circuits. The key is returned with any dot
    // replacement applied, and nothing is transliterated.
    if (emoji != nullptr && *emoji == K) return K;
  }

  // Case is normalised first, so PostCorrection lookups see the case-corrected text.
  const std::u16string W = CorrectCase(EnglishT, Options.CharWithDot);
  if (!AutoCorrect) {
    pEnglishText = W;
    return Transliterate();
  }

  const auto correction = [this](const std::u16string& word) {
    return Options.PostCorrection ? Options.PostCorrection(word) : nullptr;
  };
  // A whole-word match replaces W, punctuation included, and no split happens.
  if (const std::u16string* whole = correction(W)) {
    pEnglishText = *whole;  // already an English spelling: scanned as stored
    return Transliterate();
  }

  const TPunctuationSplit split = SplitPunctuation(W);
  if (const std::u16string* core = correction(split.Core)) {
    // Each piece is scanned on its own so no rule looks across the seams.
    std::u16string result;
    for (const std::u16string* piece : {&split.Prefix, core, &split.Suffix}) {
      // For the core, emptiness is tested on split.Core, not on the replacement text.
      if (piece == core ? split.Core.empty() : piece->empty()) continue;
      pEnglishText = *piece;
      result += Transliterate();
    }
    return result;
  }

  // Nothing matched, so W is scanned in one pass with its punctuation.
  pEnglishText = W;
  return Transliterate();
}

std::u16string TEnglishToBangla::CorrectCase(std::u16string_view inputT, bool CharWithDot) {
  // The letters in kKept keep their case because Transliterate dispatches some capitals, such as
  // I, O, U and Z, to different rules. Every other character is lower-cased. J is kept only with
  // CharWithDot.
  static constexpr std::u16string_view kKept = u"DGNRSTYZdgjnrstyzIOUiou";
  std::u16string out;
  out.reserve(inputT.size());
  for (char16_t c : inputT) {
    if (kKept.find(c) != std::u16string_view::npos || (c == u'J' && CharWithDot))
      out += c;
    else
      out += AsciiLower(c);
  }
  return out;
}

TPunctuationSplit TEnglishToBangla::SplitPunctuation(std::u16string_view s) {
  const size_t n = s.size();
  auto at = [&](size_t i) -> char16_t { return i < n ? s[i] : u'\0'; };  // 0-based, NUL outside

  size_t prefix = 0;
  for (; prefix < n; ++prefix) {
    const size_t i = prefix;
    const char16_t c = s[i];
    // A comma joins the prefix unless another comma follows, which keeps ",," (the visible hasant)
    // in the word. A colon joins only before a backtick, and a backtick only after a period or
    // colon.
    const bool in = IsPlainPunctuation(c) || (c == u',' && at(i + 1) != u',') || (c == u':' && at(i + 1) == u'`') ||
                    (c == u'`' && i > 0 && (s[i - 1] == u'.' || s[i - 1] == u':'));
    if (!in) break;
  }

  size_t suffix = 0;
  // The bound n - prefix stops the suffix from overlapping the prefix, so all-punctuation text
  // leaves the core and suffix empty.
  while (suffix < n - prefix) {
    const size_t i = n - 1 - suffix;
    const char16_t c = s[i];
    // Here the comma test looks backward. "ami," puts the comma in the suffix, but "ami,," leaves
    // both commas in the core.
    const bool in = IsPlainPunctuation(c) || (c == u',' && (i == 0 || s[i - 1] != u',')) ||
                    (c == u'`' && i > 0 && (s[i - 1] == u':' || s[i - 1] == u'.')) ||
                    (c == u':' && i + 1 < n && s[i + 1] == u'`');
    if (!in) break;
    ++suffix;
  }

  return {std::u16string(s.substr(0, prefix)), std::u16string(s.substr(prefix, n - prefix - suffix)),
          std::u16string(s.substr(n - suffix))};
}

bool TEnglishToBangla::Vowel(std::u16string_view T) {
  // Only the first character is tested, in either case.
  return !T.empty() && std::u16string_view(u"aeiou").find(AsciiLower(T[0])) != std::u16string_view::npos;
}

bool TEnglishToBangla::Consonent(std::u16string_view T) {
  if (T.empty()) return false;
  const char16_t c = AsciiLower(T[0]);
  // Any ASCII letter other than a, e, i, o, u counts, including w and y. Digits and empty text do
  // not.
  return c >= u'b' && c <= u'z' && c != u'e' && c != u'i' && c != u'o' && c != u'u';
}

bool TEnglishToBangla::Number(std::u16string_view T) { return !T.empty() && T[0] >= u'0' && T[0] <= u'9'; }

// pEnglishText[pos - 2] is the character before the current one. In "a-b", 'b' at pos 3 follows
// '-' and so begins a word.
bool TEnglishToBangla::Begining() const { return pos == 1 || !IsAsciiLetterOrDigit(pEnglishText[pos - 2]); }

// True at a word start or after anything that is not a consonant: a vowel, digit, sign or nothing.
bool TEnglishToBangla::IndependentContext() const { return !Consonent(PrevT()) || Begining(); }

bool TEnglishToBangla::Cnv(std::u16string_view Compare, const std::u16string& IfTrue) {
  // substr clips at the end of the text, so a pattern longer than the rest fails to match. pos - 1
  // must not exceed the text length.
  if (std::u16string_view(pEnglishText).substr(pos - 1, Compare.size()) != Compare) return false;
  RS += IfTrue;
  pos += int(Compare.size());
  return true;
}

bool TEnglishToBangla::CnvList(const TPatternList& list) {
  // The first match wins, so longer patterns must come before their prefixes, as "oo" comes before
  // "o".
  for (const TPattern& rule : list)
    if (Cnv(rule.Pattern, rule.Output)) return true;
  return false;
}

void TEnglishToBangla::AddRs(const std::u16string& T) { AddRsEx(T, 1); }

// p counts input characters consumed, independent of the output length.
void TEnglishToBangla::AddRsEx(const std::u16string& T, int p) {
  RS += T;
  pos += p;
}

std::u16string TEnglishToBangla::At(int i) const {
  if (i < 1 || i > int(pEnglishText.size())) return {};
  return std::u16string(1, pEnglishText[i - 1]);
}

std::u16string TEnglishToBangla::PrevT() const { return At(pos - 1); }

std::u16string TEnglishToBangla::PrevTEx(int Position) const { return At(pos - Position); }

std::u16string TEnglishToBangla::NextT() const { return At(pos + 1); }

// Starts skipstart characters past the one after the cursor. For example, pos 2 with skipstart 0
// and iLength 2 reads characters 3 and 4. At least one character is taken.
std::u16string TEnglishToBangla::NextTEx(int iLength, int skipstart) const {
  const int start = pos + skipstart + 1;  // 1-based
  if (start < 1 || start > int(pEnglishText.size())) return {};
  return pEnglishText.substr(start - 1, std::max(iLength, 1));
}

// Each handler must advance pos by at least one, or this loop never ends.
std::u16string TEnglishToBangla::Transliterate() {
  ln = int(pEnglishText.size());
  pos = 1;
  RS.clear();
  while (pos <= ln) {
    const char16_t c = pEnglishText[pos - 1];
    switch (c) {
      case u'a': case u'A': ConvertA(); break;
      case u'e': case u'E': ConvertE(); break;
      case u'i': ConvertIU(LetterI, SignI); break;
      case u'I': ConvertIU(LetterII, SignII); break;
      case u'u': ConvertIU(LetterU, SignU); break;
      case u'U': ConvertIU(LetterUU, SignUU); break;
      case u'o': ConvertLowerO(); break;
      case u'O': ConvertUpperO(); break;
      case u'b': case u'v': ConvertBV(); break;
      case u'c': ConvertC(); break;
      case u'd': case u'D': ConvertD(); break;
      case u'f': case u'p': ConvertPF(); break;
      case u'g': case u'G': ConvertG(); break;
      case u'h': ConvertH(); break;
      case u'j': case u'J': ConvertJ(); break;
      case u'k': ConvertK(); break;
      case u'l': ConvertL(); break;
      case u'm': ConvertM(); break;
      case u'n': case u'N': ConvertN(); break;
      case u'q': AddRs({LetterKA}); break;
      case u'r': case u'R': ConvertR(); break;
      case u's': case u'S': ConvertS(); break;
      case u't': case u'T': ConvertT(); break;
      case u'w': ConvertW(); break;
      case u'x': ConvertX(); break;
      case u'y': ConvertY(); break;
      case u'Y': AddRs({LetterYYA}); break;
      case u'z': AddRs({LetterYA}); break;
      case u'Z': YaPhala(); break;
      case u'$': AddRs({RupeeSign}); break;
      case u',':
        // Consumes both commas and writes a virama followed by ZWNJ.
        if (NextT() == u",") AddRsEx({SignVirama, ZWNJ}, 2);  // a visible hasant
        else AddRs(u",");
        break;
      case u':':
        // A backtick after ':' or '^' escapes it, so the literal sign is written and both
        // characters are consumed.
        if (NextT() == u"`") AddRsEx(u":", 2);
        else AddRs({SignVisarga});
        break;
      case u'^':
        if (NextT() == u"`") AddRsEx(u"^", 2);
        else AddRs({SignCandrabindu});
        break;
      case u'`': ++pos; break;  // a separator: emits nothing
      case u'.': ConvertPeriod(); break;
      default:
        if (c >= u'0' && c <= u'9') AddRs({char16_t(Digit0 + (c - u'0'))});
        else AddRs(std::u16string(1, c));
    }
  }
  return RS;
}

void TEnglishToBangla::ConvertPeriod() {
  // A pending literal period turns every form into plain full stops, except the decimal
  // point, which leaves the flag for the period still to come.
  const bool literal = LiteralPeriodPending;
  // Order matters: "..." is tried before "..", and ".." before ".". ".`" writes one period and
  // swallows the backtick. Without a pending literal, ".." writes two dandas.
  if (Cnv(u"...", u"...") || Cnv(u".`", u".") || Cnv(u"..", literal ? u".." : std::u16string{Danda, Danda})) {
    LiteralPeriodPending = false;
  } else if (Number(NextT())) {
    Cnv(u".", u".");
  } else {
    Cnv(u".", literal ? u"." : std::u16string{Danda});
    LiteralPeriodPending = false;
  }
}

}  // namespace quilo
