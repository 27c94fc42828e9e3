// The vowel letters: the independent letter at the start of a word or after another vowel,
// the sign (kar) after a consonant; a following backtick forces the sign.
#include "phonetic/BanglaChars.h"
#include "phonetic/clsEnglishToBangla.h"

namespace quilo {

void TEnglishToBangla::ConvertA() {
  const std::u16string next = NextT();
  if (next == u"Z") {
    // A vowel after "aZ" would write a second sign: a glide between the two keeps it well formed.
    std::u16string aya = {LetterA, SignVirama, LetterYA, SignAA};
    if (VowelSignFollows(pos + 2)) aya += LetterYYA;
    AddRsEx(aya, 2);
  }
  else if (Begining() && next != u"`") AddRs({LetterAA});
  else if (!Consonent(PrevT()) && PrevT() != u"a" && next != u"`") AddRs({LetterYYA, SignAA});  // a glide after a vowel
  else if (next == u"`") AddRsEx({SignAA}, 2);
  else if (PrevT() == u"a") AddRs({LetterAA});
  else AddRs({SignAA});
}

void TEnglishToBangla::ConvertE() {
  const std::u16string next = NextT();
  if (IndependentContext() && next != u"`") {
    if (next == u"e") AddRsEx({LetterII}, 2);
    else AddRs({LetterE});
  } else if (next == u"`") {
    AddRsEx({SignE}, 2);
  } else if (next == u"e") {
    AddRsEx({SignII}, 2);
  } else {
    AddRs({SignE});
  }
}

void TEnglishToBangla::ConvertIU(char16_t letter, char16_t sign) {
  if (IndependentContext() && NextT() != u"`") AddRs({letter});
  else if (NextT() == u"`") AddRsEx({sign}, 2);
  else AddRs({sign});
}

// The inherent vowel: after a consonant it writes nothing.
void TEnglishToBangla::ConvertLowerO() {
  static const TPatternList independent = {
      {u"oo", {LetterU}},
      {u"oZ", {LetterA, SignVirama, LetterYA}},
  };
  static const TPatternList afterConsonant = {
      {u"oo", {SignU}},
      {u"o`", u""},
      {u"o", u""},
  };
  if (!IndependentContext() || NextT() == u"`") {
    CnvList(afterConsonant);
  } else if (!CnvList(independent)) {
    // After another vowel o is its own letter; at the start, after o, a digit or a sign it is a.
    const bool afterVowel = Vowel(PrevT()) && PrevT() != u"o";
    Cnv(u"o", {afterVowel ? LetterO : LetterA});
  }
}

void TEnglishToBangla::ConvertUpperO() {
  static const TPatternList forcedSign = {
      {u"OI`", {SignAI}},
      {u"OU`", {SignAU}},
      {u"O`", {SignO}},
  };
  static const TPatternList independent = {
      {u"OI", {LetterAI}},
      {u"OU", {LetterAU}},
      {u"O", {LetterO}},
  };
  static const TPatternList afterConsonant = {
      {u"OI", {SignAI}},
      {u"OU", {SignAU}},
      {u"O", {SignO}},
  };
  if (CnvList(forcedSign)) return;
  CnvList(IndependentContext() ? independent : afterConsonant);
}

}  // namespace quilo
