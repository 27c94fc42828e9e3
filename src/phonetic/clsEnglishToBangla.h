#pragma once
// English spelling -> Unicode Bangla by fixed rules: a left-to-right scan that, at each
// character, tries that letter's rules in order and emits the first one that matches.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quilo {

// A word looked up in one of the auto-correct lists: its entry, or null.
using TWordLookup = std::function<const std::u16string*(const std::u16string& word)>;

// What the rules read besides the spelling: two settings and the lists of the auto-correct step.
struct TTransliterationOptions {
  bool Dot = true;           // "dot": a period typed in an emoticon may stand for "|"
  bool CharWithDot = false;  // "charwithdot": an upper-case J is the dotted letter
  TWordLookup PostCorrection;  // spelling -> the spelling to convert instead
  TWordLookup Emoji;           // emoticons, typed unchanged
};

// An ordered rule list: the first pattern that matches at the current position wins.
struct TPattern {
  std::u16string Pattern;
  std::u16string Output;
};
using TPatternList = std::vector<TPattern>;

struct TPunctuationSplit {
  std::u16string Prefix;
  std::u16string Core;
  std::u16string Suffix;
};

class TEnglishToBangla {
 public:
  explicit TEnglishToBangla(TTransliterationOptions options = {});

  TTransliterationOptions Options;
  // Set by the phonetic engine when the user typed a period that must stay a period;
  // the period rule reads and clears it.
  bool LiteralPeriodPending = false;

  std::u16string Convert(const std::u16string& EnglishT);

  bool AutoCorrectEnabled() const { return AutoCorrect; }
  void SetAutoCorrectEnabled(bool value) { AutoCorrect = value; }

  // Keeps the case only of the letters whose case picks a different Bangla letter.
  static std::u16string CorrectCase(std::u16string_view inputT, bool CharWithDot);
  // Leading and trailing punctuation apart from the word, keeping inside the word the signs
  // the rules turn into Bangla (doubled comma, colon, backtick).
  static TPunctuationSplit SplitPunctuation(std::u16string_view s);

  // Tests on the first character of T, case-insensitive; the empty T gives false.
  static bool Vowel(std::u16string_view T);
  static bool Consonent(std::u16string_view T);
  static bool Number(std::u16string_view T);

 private:
  std::u16string Transliterate();
  bool Begining() const;

  bool Cnv(std::u16string_view Compare, const std::u16string& IfTrue);
  bool CnvList(const TPatternList& list);
  void AddRs(const std::u16string& T);
  void AddRsEx(const std::u16string& T, int p);
  std::u16string PrevT() const;
  std::u16string PrevTEx(int Position) const;
  std::u16string NextT() const;
  std::u16string NextTEx(int iLength, int skipstart) const;
  // The character at 1-based index i, or the empty text outside the text.
  std::u16string At(int i) const;
  // The previous character is not a consonant, or the word starts here.
  bool IndependentContext() const;

  void ConvertA();
  void ConvertE();
  void ConvertIU(char16_t letter, char16_t sign);
  void ConvertLowerO();
  void ConvertUpperO();
  void ConvertBV();
  void ConvertC();
  void ConvertD();
  void ConvertG();
  void ConvertH();
  void ConvertJ();
  void ConvertK();
  void ConvertL();
  void ConvertM();
  void ConvertPF();
  void ConvertN();
  void ConvertR();
  void ConvertS();
  void ConvertT();
  void ConvertW();
  void ConvertX();
  void ConvertY();
  void YaPhala();
  void ConvertPeriod();

  std::u16string pEnglishText;
  int ln = 0;
  int pos = 1;
  std::u16string RS;
  bool AutoCorrect = true;
  std::u16string DetermineZWNJ_ZWJ;
};

}  // namespace quilo
