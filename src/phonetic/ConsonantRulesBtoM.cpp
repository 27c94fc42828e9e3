// Consonants b to m: fixed ordered pattern lists, no context. A longer pattern always
// comes before any shorter one that is its prefix.
#include "phonetic/BanglaChars.h"
#include "phonetic/clsEnglishToBangla.h"

namespace quilo {
namespace {

// A short name, so each conjunct in the tables below reads consonant, H, consonant.
constexpr char16_t H = SignVirama;

}  // namespace

// b and v share one list. Both v and "bh" give BHA, so "vl" writes the same conjunct as "bhl".
void TEnglishToBangla::ConvertBV() {
  // Built once, on the first call, as a function-local static; every later call reuses it.
  static const TPatternList rules = {
      {u"bdh", {LetterBA, H, LetterDHA}},
      {u"bhl", {LetterBHA, H, LetterLA}},
      {u"bj", {LetterBA, H, LetterJA}},
      {u"bd", {LetterBA, H, LetterDA}},
      {u"bb", {LetterBA, H, LetterBA}},
      {u"bl", {LetterBA, H, LetterLA}},
      {u"bh", {LetterBHA}},
      {u"vl", {LetterBHA, H, LetterLA}},
      {u"b", {LetterBA}},
      {u"v", {LetterBHA}},
  };
  // The bool result is ignored here. Of these functions, only ConvertJ uses it, to decide whether
  // the upper-case J fallback runs.
  CnvList(rules);
}

void TEnglishToBangla::ConvertC() {
  // Only "cNG", with upper-case NG, writes the CA + NYA conjunct. "cc" doubles CA, while "cch"
  // joins CA to CHA.
  static const TPatternList rules = {
      {u"cNG", {LetterCA, H, LetterNYA}},
      {u"cch", {LetterCA, H, LetterCHA}},
      {u"cc", {LetterCA, H, LetterCA}},
      {u"ch", {LetterCHA}},
      {u"c", {LetterCA}},
  };
  CnvList(rules);
}

void TEnglishToBangla::ConvertD() {
  // Upper-case D gives the retroflex DDA and "Dh" its aspirate DDHA. "dv" and "dbh" both give DA +
  // BHA.
  static const TPatternList rules = {
      {u"dhn", {LetterDHA, H, LetterNA}},
      {u"dhm", {LetterDHA, H, LetterMA}},
      {u"dgh", {LetterDA, H, LetterGHA}},
      {u"ddh", {LetterDA, H, LetterDHA}},
      {u"dbh", {LetterDA, H, LetterBHA}},
      {u"dv", {LetterDA, H, LetterBHA}},
      {u"dm", {LetterDA, H, LetterMA}},
      {u"DD", {LetterDDA, H, LetterDDA}},
      {u"Dh", {LetterDDHA}},
      {u"dh", {LetterDHA}},
      {u"dg", {LetterDA, H, LetterGA}},
      {u"dd", {LetterDA, H, LetterDA}},
      {u"D", {LetterDDA}},
      {u"d", {LetterDA}},
  };
  CnvList(rules);
}

void TEnglishToBangla::ConvertG() {
  // Every rule comes in lower- and upper-case g with the same output. Any two-g spelling, whether
  // "gg", "GG", "Gg" or "gG", writes JA + NYA rather than a doubled GA.
  static const TPatternList rules = {
      {u"ghn", {LetterGHA, H, LetterNA}},
      {u"Ghn", {LetterGHA, H, LetterNA}},
      {u"gdh", {LetterGA, H, LetterDHA}},
      {u"Gdh", {LetterGA, H, LetterDHA}},
      {u"gN", {LetterGA, H, LetterNNA}},
      {u"GN", {LetterGA, H, LetterNNA}},
      {u"gn", {LetterGA, H, LetterNA}},
      {u"Gn", {LetterGA, H, LetterNA}},
      {u"gm", {LetterGA, H, LetterMA}},
      {u"Gm", {LetterGA, H, LetterMA}},
      {u"gl", {LetterGA, H, LetterLA}},
      {u"Gl", {LetterGA, H, LetterLA}},
      {u"gg", {LetterJA, H, LetterNYA}},
      {u"GG", {LetterJA, H, LetterNYA}},
      {u"Gg", {LetterJA, H, LetterNYA}},
      {u"gG", {LetterJA, H, LetterNYA}},
      {u"gh", {LetterGHA}},
      {u"Gh", {LetterGHA}},
      {u"g", {LetterGA}},
      {u"G", {LetterGA}},
  };
  CnvList(rules);
}

void TEnglishToBangla::ConvertH() {
  // Upper-case N after h gives the retroflex NNA conjunct; lower-case n gives the dental NA.
  static const TPatternList rules = {
      {u"hN", {LetterHA, H, LetterNNA}},
      {u"hn", {LetterHA, H, LetterNA}},
      {u"hm", {LetterHA, H, LetterMA}},
      {u"hl", {LetterHA, H, LetterLA}},
      {u"h", {LetterHA}},
  };
  CnvList(rules);
}

void TEnglishToBangla::ConvertJ() {
  // "jNG", with upper-case NG, is the only way to reach JA + NYA from this list.
  static const TPatternList rules = {
      {u"jjh", {LetterJA, H, LetterJHA}},
      {u"jNG", {LetterJA, H, LetterNYA}},
      {u"jh", {LetterJHA}},
      {u"jj", {LetterJA, H, LetterJA}},
      {u"j", {LetterJA}},
  };
  // The fallback runs only when no lower-case rule matched. With CharWithDot set, J writes JA
  // followed by the nukta; otherwise it writes a bare JA.
  if (CnvList(rules)) return;
  // An upper-case J reaches here only when kept by the dotted-letter setting, or from a
  // post-correction value.
  if (Options.CharWithDot) Cnv(u"J", {LetterJA, SignNukta});
  else Cnv(u"J", {LetterJA});
}

void TEnglishToBangla::ConvertK() {
  // Three spellings reach the KA + SSA conjunct: "kkh", "kSh" and "kx". Their four-letter forms
  // add NNA or MA. Lower-case "ksh" has no virama and writes KA then SHA as two separate letters.
  static const TPatternList rules = {
      {u"kkhN", {LetterKA, H, LetterSSA, H, LetterNNA}},
      {u"kShN", {LetterKA, H, LetterSSA, H, LetterNNA}},
      {u"kkhm", {LetterKA, H, LetterSSA, H, LetterMA}},
      {u"kShm", {LetterKA, H, LetterSSA, H, LetterMA}},
      {u"kxN", {LetterKA, H, LetterSSA, H, LetterNNA}},
      {u"kxm", {LetterKA, H, LetterSSA, H, LetterMA}},
      {u"kkh", {LetterKA, H, LetterSSA}},
      {u"kSh", {LetterKA, H, LetterSSA}},
      {u"ksh", {LetterKA, LetterSHA}},
      {u"kx", {LetterKA, H, LetterSSA}},
      {u"kk", {LetterKA, H, LetterKA}},
      {u"kT", {LetterKA, H, LetterTTA}},
      {u"kt", {LetterKA, H, LetterTA}},
      {u"km", {LetterKA, H, LetterMA}},
      {u"kl", {LetterKA, H, LetterLA}},
      {u"ks", {LetterKA, H, LetterSA}},
      {u"kh", {LetterKHA}},
      {u"k", {LetterKA}},
  };
  CnvList(rules);
}

void TEnglishToBangla::ConvertL() {
  // "lkh", "lgh" and "lph" write no virama, so LA stays apart from the aspirate that follows. All
  // the two-letter rules join their letters with H.
  static const TPatternList rules = {
      {u"lbh", {LetterLA, H, LetterBHA}},
      {u"ldh", {LetterLA, H, LetterDHA}},
      {u"lkh", {LetterLA, LetterKHA}},
      {u"lgh", {LetterLA, LetterGHA}},
      {u"lph", {LetterLA, LetterPHA}},
      {u"lk", {LetterLA, H, LetterKA}},
      {u"lg", {LetterLA, H, LetterGA}},
      {u"lT", {LetterLA, H, LetterTTA}},
      {u"lD", {LetterLA, H, LetterDDA}},
      {u"lp", {LetterLA, H, LetterPA}},
      {u"lv", {LetterLA, H, LetterBHA}},
      {u"lm", {LetterLA, H, LetterMA}},
      {u"ll", {LetterLA, H, LetterLA}},
      {u"lb", {LetterLA, H, LetterBA}},
      {u"l", {LetterLA}},
  };
  CnvList(rules);
}

void TEnglishToBangla::ConvertM() {
  // "mpl" joins only PA to LA and leaves MA a separate letter. "mf" and "mph" give the same MA +
  // PHA.
  static const TPatternList rules = {
      {u"mth", {LetterMA, H, LetterTHA}},
      {u"mph", {LetterMA, H, LetterPHA}},
      {u"mbh", {LetterMA, H, LetterBHA}},
      {u"mpl", {LetterMA, LetterPA, H, LetterLA}},
      {u"mn", {LetterMA, H, LetterNA}},
      {u"mp", {LetterMA, H, LetterPA}},
      {u"mv", {LetterMA, H, LetterBHA}},
      {u"mm", {LetterMA, H, LetterMA}},
      {u"ml", {LetterMA, H, LetterLA}},
      {u"mb", {LetterMA, H, LetterBA}},
      {u"mf", {LetterMA, H, LetterPHA}},
      {u"m", {LetterMA}},
  };
  CnvList(rules);
}

void TEnglishToBangla::ConvertPF() {
  // p and f share one list. f is PHA, like "ph", so "fl" writes the same conjunct as "phl".
  // Lower-case f has no doubled rule here.
  static const TPatternList rules = {
      {u"phl", {LetterPHA, H, LetterLA}},
      {u"pT", {LetterPA, H, LetterTTA}},
      {u"pt", {LetterPA, H, LetterTA}},
      {u"pn", {LetterPA, H, LetterNA}},
      {u"pp", {LetterPA, H, LetterPA}},
      {u"pl", {LetterPA, H, LetterLA}},
      {u"ps", {LetterPA, H, LetterSA}},
      {u"ph", {LetterPHA}},
      {u"fl", {LetterPHA, H, LetterLA}},
      {u"f", {LetterPHA}},
      {u"p", {LetterPA}},
  };
  CnvList(rules);
}

}  // namespace quilo
