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

}  // namespace quilo
