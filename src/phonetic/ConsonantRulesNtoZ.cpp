// Consonants n to z. The n, s and t rules are fixed pattern lists; r, w, x, y and Z look at
// the letter before them, because they write the phala forms that attach to it.
#include "phonetic/BanglaChars.h"
#include "phonetic/clsEnglishToBangla.h"

namespace quilo {
namespace {

constexpr char16_t H = SignVirama;

}  // namespace

// Upper-case N is the retroflex NNA, "Ng" is NGA and "NG" is NYA.
void TEnglishToBangla::ConvertN() {
  static const TPatternList rules = {
      {u"NgkSh", {LetterNGA, H, LetterKA, H, LetterSSA}},
      {u"Ngkkh", {LetterNGA, H, LetterKA, H, LetterSSA}},
      {u"NGch", {LetterNYA, H, LetterCHA}},
      {u"Nggh", {LetterNGA, H, LetterGHA}},
      {u"Ngkh", {LetterNGA, H, LetterKHA}},
      {u"NGjh", {LetterNYA, H, LetterJHA}},
      {u"ngOU", {LetterNGA, H, LetterGA, SignAU}},
      {u"ngOI", {LetterNGA, H, LetterGA, SignAI}},
      {u"Ngkx", {LetterNGA, H, LetterKA, H, LetterSSA}},
      {u"NGc", {LetterNYA, H, LetterCA}},
      {u"nch", {LetterNYA, H, LetterCHA}},
      {u"njh", {LetterNYA, H, LetterJHA}},
      {u"ngh", {LetterNGA, H, LetterGHA}},
      {u"Ngk", {LetterNGA, H, LetterKA}},
      {u"Ngx", {LetterNGA, H, LetterSSA}},
      {u"Ngg", {LetterNGA, H, LetterGA}},
      {u"Ngm", {LetterNGA, H, LetterMA}},
      {u"NGj", {LetterNYA, H, LetterJA}},
      {u"ndh", {LetterNA, H, LetterDHA}},
      {u"nTh", {LetterNA, H, LetterTTHA}},
      {u"NTh", {LetterNNA, H, LetterTTHA}},
      {u"nth", {LetterNA, H, LetterTHA}},
      {u"nkh", {LetterNGA, H, LetterKHA}},
      {u"ngo", {LetterNGA, H, LetterGA}},
      {u"nga", {LetterNGA, H, LetterGA, SignAA}},
      {u"ngi", {LetterNGA, H, LetterGA, SignI}},
      {u"ngI", {LetterNGA, H, LetterGA, SignII}},
      {u"ngu", {LetterNGA, H, LetterGA, SignU}},
      {u"ngU", {LetterNGA, H, LetterGA, SignUU}},
      {u"nge", {LetterNGA, H, LetterGA, SignE}},
      {u"ngO", {LetterNGA, H, LetterGA, SignO}},
      {u"NDh", {LetterNNA, H, LetterDDHA}},
      {u"nsh", {LetterNA, LetterSHA}},
      {u"Ngr", {LetterNGA, LetterRA}},
      {u"NGr", {LetterNYA, LetterRA}},
      {u"ngr", {SignAnusvara, LetterRA}},
      {u"nj", {LetterNYA, H, LetterJA}},
      {u"Ng", {LetterNGA}},
      {u"NG", {LetterNYA}},
      {u"nk", {LetterNGA, H, LetterKA}},
      {u"ng", {SignAnusvara}},
      {u"nn", {LetterNA, H, LetterNA}},
      {u"NN", {LetterNNA, H, LetterNNA}},
      {u"Nn", {LetterNNA, H, LetterNA}},
      {u"nm", {LetterNA, H, LetterMA}},
      {u"Nm", {LetterNNA, H, LetterMA}},
      {u"nd", {LetterNA, H, LetterDA}},
      {u"nT", {LetterNA, H, LetterTTA}},
      {u"NT", {LetterNNA, H, LetterTTA}},
      {u"nD", {LetterNA, H, LetterDDA}},
      {u"ND", {LetterNNA, H, LetterDDA}},
      {u"nt", {LetterNA, H, LetterTA}},
      {u"ns", {LetterNA, H, LetterSA}},
      {u"nc", {LetterNYA, H, LetterCA}},
      {u"n", {LetterNA}},
      {u"N", {LetterNNA}},
  };
  CnvList(rules);
}

// "rri" is the vocalic r; "rr" before a consonant or sign is the reph; r after a consonant
// is the ra-phala.
void TEnglishToBangla::ConvertR() {
  const bool afterConsonant = Consonent(PrevT());
  if (NextTEx(1, 2) == u"`" && Cnv(u"rri", {SignVocalicR})) return;  // the scan skips the backtick
  if (!afterConsonant && Cnv(u"rri", {LetterVocalicR})) return;
  if (afterConsonant && Cnv(u"rri", {SignVocalicR})) return;
  const std::u16string third = NextTEx(1, 1);
  if (!afterConsonant && !third.empty() && !Vowel(third) && third != u"r" && Cnv(u"rr", {LetterRA, H})) return;
  if (Cnv(u"Rg", {LetterRRA, H, LetterGA}) || Cnv(u"Rh", {LetterRHA})) return;
  const std::u16string prev = PrevT();
  const bool fullRaBefore = prev == u"r" || prev == u"y" || prev == u"w" || prev == u"x" || prev == u"Z";
  if (afterConsonant && !fullRaBefore && Cnv(u"r", {H, LetterRA})) return;
  if (Cnv(u"r", {LetterRA})) return;
  Cnv(u"R", {LetterRRA});
}

// Lower-case s is SA, "sh" is SHA, "Sh" is SSA, and upper-case S alone is SHA.
void TEnglishToBangla::ConvertS() {
  static const TPatternList rules = {
      {u"shch", {LetterSHA, H, LetterCHA}},
      {u"ShTh", {LetterSSA, H, LetterTTHA}},
      {u"Shph", {LetterSSA, H, LetterPHA}},
      {u"Sch", {LetterSHA, H, LetterCHA}},
      {u"skl", {LetterSA, H, LetterKA, H, LetterLA}},
      {u"skh", {LetterSA, H, LetterKHA}},
      {u"sth", {LetterSA, H, LetterTHA}},
      {u"sph", {LetterSA, H, LetterPHA}},
      {u"shc", {LetterSHA, H, LetterCA}},
      {u"sht", {LetterSHA, H, LetterTA}},
      {u"shn", {LetterSHA, H, LetterNA}},
      {u"shm", {LetterSHA, H, LetterMA}},
      {u"shl", {LetterSHA, H, LetterLA}},
      {u"Shk", {LetterSSA, H, LetterKA}},
      {u"ShT", {LetterSSA, H, LetterTTA}},
      {u"ShN", {LetterSSA, H, LetterNNA}},
      {u"Shp", {LetterSSA, H, LetterPA}},
      {u"Shf", {LetterSSA, H, LetterPHA}},
      {u"Shm", {LetterSSA, H, LetterMA}},
      {u"spl", {LetterSA, H, LetterPA, H, LetterLA}},
      {u"sk", {LetterSA, H, LetterKA}},
      {u"Sc", {LetterSHA, H, LetterCA}},
      {u"sT", {LetterSA, H, LetterTTA}},
      {u"st", {LetterSA, H, LetterTA}},
      {u"sn", {LetterSA, H, LetterNA}},
      {u"sp", {LetterSA, H, LetterPA}},
      {u"sf", {LetterSA, H, LetterPHA}},
      {u"sm", {LetterSA, H, LetterMA}},
      {u"sl", {LetterSA, H, LetterLA}},
      {u"sh", {LetterSHA}},
      {u"St", {LetterSHA, H, LetterTA}},
      {u"Sn", {LetterSHA, H, LetterNA}},
      {u"Sm", {LetterSHA, H, LetterMA}},
      {u"Sl", {LetterSHA, H, LetterLA}},
      {u"Sh", {LetterSSA}},
      {u"s", {LetterSA}},
      {u"S", {LetterSHA}},
  };
  CnvList(rules);
}

// Upper-case T is the retroflex TTA; t and two backticks is the khanda ta.
void TEnglishToBangla::ConvertT() {
  static const TPatternList rules = {
      {u"tth", {LetterTA, H, LetterTHA}},
      {u"t``", {LetterKhandaTA}},
      {u"TT", {LetterTTA, H, LetterTTA}},
      {u"Tm", {LetterTTA, H, LetterMA}},
      {u"Th", {LetterTTHA}},
      {u"tn", {LetterTA, H, LetterNA}},
      {u"tm", {LetterTA, H, LetterMA}},
      {u"th", {LetterTHA}},
      {u"tt", {LetterTA, H, LetterTA}},
      {u"T", {LetterTTA}},
      {u"t", {LetterTA}},
  };
  CnvList(rules);
}

void TEnglishToBangla::ConvertW() {
  if (Begining() && Vowel(NextT())) AddRs({LetterO, LetterYYA});
  else if (Consonent(PrevT())) AddRs(AfterReph() ? std::u16string{LetterBA} : std::u16string{H, LetterBA});  // ba-phala
  else if (VowelSignFollows(pos + 1)) AddRs({LetterO, LetterYYA});  // hawa: the sign needs the glide to sit on
  else AddRs({LetterO});
}

void TEnglishToBangla::ConvertX() {
  if (Begining()) AddRs({LetterE, LetterKA, H, LetterSA});
  else AddRs({LetterKA, H, LetterSA});
}

void TEnglishToBangla::ConvertY() {
  if (!Consonent(PrevT()) && !Begining()) AddRs({LetterYYA});
  else if (Begining()) AddRs({LetterI, LetterYYA});
  else YaPhala();
}

void TEnglishToBangla::YaPhala() {
  // After an r that the r rule wrote as a full RA, a joiner before the virama keeps
  // RA + ya-phala from turning into a reph.
  const std::u16string twoBack = PrevTEx(2);
  const bool raPhalaBefore = Consonent(twoBack) && twoBack != u"r" && twoBack != u"y" && twoBack != u"w" &&
                             twoBack != u"x";
  if (AfterReph()) AddRs({LetterYA});  // the reph's hasanta already joins them
  else if (PrevT() == u"r" && !raPhalaBefore) AddRs(DetermineZWNJ_ZWJ + std::u16string{H, LetterYA});
  else AddRs({H, LetterYA});
}

}  // namespace quilo
