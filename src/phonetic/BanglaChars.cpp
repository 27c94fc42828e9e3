/*
 * Classifies single Bangla code units by linear search through two fixed tables, and FindMalformed
 * builds on both to report the first misplaced vowel sign or doubled hasanta in a string, or npos
 * when there is none.
 */
#include "phonetic/BanglaChars.h"

#include <algorithm>
#include <array>

namespace quilo {
namespace {

constexpr std::array<char16_t, 27> kVowels = {
    LetterA,       LetterAA,      LetterI,          LetterII,        LetterU,         LetterUU,      LetterVocalicR,
    LetterVocalicRR, LetterVocalicL, LetterVocalicLL, LetterE,       LetterAI,        LetterO,       LetterAU,
    SignAA,        SignI,         SignII,           SignU,           SignUU,          SignVocalicR,  SignVocalicRR,
    SignVocalicL,  SignVocalicLL, SignE,            SignAI,          SignO,           SignAU};

// Every sign but SignO.
constexpr std::array<char16_t, 12> kVowelSigns = {SignAA, SignII, SignI,  SignU,         SignUU,       SignVocalicR,
                                                  SignE,  SignAI, SignAU, SignVocalicRR, SignVocalicL, SignVocalicLL};

}  // namespace

bool IsBanglaVowel(char16_t c) { return std::find(kVowels.begin(), kVowels.end(), c) != kVowels.end(); }

bool IsBanglaVowelSign(char16_t c) {
  return std::find(kVowelSigns.begin(), kVowelSigns.end(), c) != kVowelSigns.end();
}

std::size_t FindMalformed(std::u16string_view Text) {
  // The vowel-sign table lacks SignO, so both lambdas name it: independent keeps only the vowel
  // letters, and sign covers all 13 signs.
  const auto independent = [](char16_t c) { return IsBanglaVowel(c) && !IsBanglaVowelSign(c) && c != SignO; };
  const auto sign = [](char16_t c) { return IsBanglaVowelSign(c) || c == SignO; };
  // Starting at 1 means position 0 is never reported, and text shorter than two units returns
  // npos.
  for (std::size_t i = 1; i < Text.size(); ++i) {
    const char16_t before = Text[i - 1];
    const char16_t c = Text[i];
    if (sign(c) && (independent(before) || sign(before))) return i;
    if (c == SignVirama) {
      // Example: virama, ZWNJ, virama. At i = 2, j steps back over the ZWNJ to 0, finds a virama
      // there and returns 2.
      std::size_t j = i - 1;
      while (j > 0 && (Text[j] == ZWJ || Text[j] == ZWNJ)) --j;
      if (Text[j] == SignVirama) return i;
    }
  }
  return std::u16string_view::npos;
}

}  // namespace quilo
