#pragma once
// The Bangla characters every engine names: one UTF-16 code unit per constant, so rule code
// never spells a code point itself.
#include <cstddef>
#include <string_view>

namespace quilo {

// Independent vowel letters.
inline constexpr char16_t LetterA = u'\u0985';
inline constexpr char16_t LetterAA = u'\u0986';
inline constexpr char16_t LetterI = u'\u0987';
inline constexpr char16_t LetterII = u'\u0988';
inline constexpr char16_t LetterU = u'\u0989';
inline constexpr char16_t LetterUU = u'\u098A';
inline constexpr char16_t LetterVocalicR = u'\u098B';
inline constexpr char16_t LetterVocalicRR = u'\u09E0';
inline constexpr char16_t LetterVocalicL = u'\u098C';
inline constexpr char16_t LetterVocalicLL = u'\u09E1';
inline constexpr char16_t LetterE = u'\u098F';
inline constexpr char16_t LetterAI = u'\u0990';
inline constexpr char16_t LetterO = u'\u0993';
inline constexpr char16_t LetterAU = u'\u0994';

// Dependent vowel signs (kar).
inline constexpr char16_t SignAA = u'\u09BE';
inline constexpr char16_t SignI = u'\u09BF';
inline constexpr char16_t SignII = u'\u09C0';
inline constexpr char16_t SignU = u'\u09C1';
inline constexpr char16_t SignUU = u'\u09C2';
inline constexpr char16_t SignVocalicR = u'\u09C3';
inline constexpr char16_t SignVocalicRR = u'\u09C4';
inline constexpr char16_t SignVocalicL = u'\u09E2';
inline constexpr char16_t SignVocalicLL = u'\u09E3';
inline constexpr char16_t SignE = u'\u09C7';
inline constexpr char16_t SignAI = u'\u09C8';
inline constexpr char16_t SignO = u'\u09CB';
inline constexpr char16_t SignAU = u'\u09CC';

// Consonant letters. RRA, RHA and YYA are the precomposed letters, never base + nukta.
inline constexpr char16_t LetterKA = u'\u0995';
inline constexpr char16_t LetterKHA = u'\u0996';
inline constexpr char16_t LetterGA = u'\u0997';
inline constexpr char16_t LetterGHA = u'\u0998';
inline constexpr char16_t LetterNGA = u'\u0999';
inline constexpr char16_t LetterCA = u'\u099A';
inline constexpr char16_t LetterCHA = u'\u099B';
inline constexpr char16_t LetterJA = u'\u099C';
inline constexpr char16_t LetterJHA = u'\u099D';
inline constexpr char16_t LetterNYA = u'\u099E';
inline constexpr char16_t LetterTTA = u'\u099F';
inline constexpr char16_t LetterTTHA = u'\u09A0';
inline constexpr char16_t LetterDDA = u'\u09A1';
inline constexpr char16_t LetterDDHA = u'\u09A2';
inline constexpr char16_t LetterNNA = u'\u09A3';
inline constexpr char16_t LetterTA = u'\u09A4';
inline constexpr char16_t LetterTHA = u'\u09A5';
inline constexpr char16_t LetterDA = u'\u09A6';
inline constexpr char16_t LetterDHA = u'\u09A7';
inline constexpr char16_t LetterNA = u'\u09A8';
inline constexpr char16_t LetterPA = u'\u09AA';
inline constexpr char16_t LetterPHA = u'\u09AB';
inline constexpr char16_t LetterBA = u'\u09AC';
inline constexpr char16_t LetterBHA = u'\u09AD';
inline constexpr char16_t LetterMA = u'\u09AE';
inline constexpr char16_t LetterYA = u'\u09AF';
inline constexpr char16_t LetterRA = u'\u09B0';
inline constexpr char16_t LetterLA = u'\u09B2';
inline constexpr char16_t LetterSHA = u'\u09B6';
inline constexpr char16_t LetterSSA = u'\u09B7';
inline constexpr char16_t LetterSA = u'\u09B8';
inline constexpr char16_t LetterHA = u'\u09B9';
inline constexpr char16_t LetterRRA = u'\u09DC';
inline constexpr char16_t LetterRHA = u'\u09DD';
inline constexpr char16_t LetterYYA = u'\u09DF';
inline constexpr char16_t LetterKhandaTA = u'\u09CE';

// Other signs.
inline constexpr char16_t SignCandrabindu = u'\u0981';
inline constexpr char16_t SignAnusvara = u'\u0982';
inline constexpr char16_t SignVisarga = u'\u0983';
inline constexpr char16_t SignNukta = u'\u09BC';
// The hasant: joins the consonant before it to the next one.
inline constexpr char16_t SignVirama = u'\u09CD';

// Digits: Digit<n> is U+09E6 + n.
inline constexpr char16_t Digit0 = u'\u09E6';
inline constexpr char16_t Digit1 = u'\u09E7';
inline constexpr char16_t Digit2 = u'\u09E8';
inline constexpr char16_t Digit3 = u'\u09E9';
inline constexpr char16_t Digit4 = u'\u09EA';
inline constexpr char16_t Digit5 = u'\u09EB';
inline constexpr char16_t Digit6 = u'\u09EC';
inline constexpr char16_t Digit7 = u'\u09ED';
inline constexpr char16_t Digit8 = u'\u09EE';
inline constexpr char16_t Digit9 = u'\u09EF';

// Punctuation, currency and joiners.
inline constexpr char16_t Danda = u'\u0964';      // the Bangla full stop
inline constexpr char16_t RupeeSign = u'\u09F3';  // the taka sign
inline constexpr char16_t ZWJ = u'\u200D';        // before a virama: ra + ya-phala without a reph
inline constexpr char16_t ZWNJ = u'\u200C';       // after a virama: show it, no conjunct

// The 14 independent vowels and the 13 vowel signs.
bool IsBanglaVowel(char16_t c);
// The vowel signs except SignO (12 of the 13).
bool IsBanglaVowelSign(char16_t c);

// The first place (0-based) where Text is not well-formed Bangla, or npos: an independent vowel
// followed by a vowel sign, two vowel signs in a row, or two hasantas with only joiners between.
// A sign at the start of a word is not a fault: some spellings write one on purpose.
std::size_t FindMalformed(std::u16string_view Text);

}  // namespace quilo
