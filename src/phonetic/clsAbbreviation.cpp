/*
 * Spells out capital-letter abbreviations as they are read aloud in Bangla. CheckConvert trims
 * blanks and control characters from both ends, then builds the result one character at a time.
 * Each A to Z becomes its letter name from a fixed table, each ASCII digit becomes the Bangla
 * digit at the same offset from Digit0, and anything else is copied as it is. A single lower-case
 * letter anywhere inside the trimmed text makes the whole result empty.
 */
#include "phonetic/clsAbbreviation.h"

#include <array>

#include "phonetic/BanglaChars.h"

namespace quilo {
namespace {

// Short name for the virama that joins the conjunct consonants in the table below.
constexpr char16_t H = SignVirama;

// The Bangla names of the Latin capitals, A to Z.
const std::array<std::u16string, 26>& LetterNames() {
  // A function-local static, built on the first call and indexed by c - u'A'.
  static const std::array<std::u16string, 26> names = {{
      {LetterE},                                           // A
      {LetterBA, SignI},                                   // B
      {LetterSA, SignI},                                   // C
      {LetterDDA, SignI},                                  // D
      {LetterI},                                           // E
      {LetterE, LetterPHA},                                // F
      {LetterJA, SignI},                                   // G
      {LetterE, LetterI, LetterCA},                        // H
      {LetterAA, LetterI},                                 // I
      {LetterJA, SignE},                                   // J
      {LetterKA, SignE},                                   // K
      {LetterE, LetterLA},                                 // L
      {LetterE, LetterMA},                                 // M
      {LetterE, LetterNA},                                 // N
      {LetterO},                                           // O
      {LetterPA, SignI},                                   // P
      {LetterKA, SignI, LetterU},                          // Q
      {LetterAA, LetterRA},                                // R
      {LetterE, LetterSA},                                 // S
      {LetterTTA, SignI},                                  // T
      {LetterI, LetterU},                                  // U
      {LetterBHA, SignI},                                  // V
      {LetterDDA, LetterBA, H, LetterLA, SignI, LetterU},  // W
      {LetterE, LetterKA, H, LetterSA},                    // X
      {LetterO, LetterYYA, SignAA, LetterI},               // Y
      {LetterJA, SignE, LetterDDA},                        // Z
  }};
  return names;
}

// Treats the space and every code unit below it as trimmable.
bool IsBlankOrControl(char16_t c) { return c <= u' '; }

}  // namespace

std::u16string TAbbreviation::CheckConvert(const std::u16string& EnglishT) const {
  size_t first = 0, last = EnglishT.size();
  while (first < last && IsBlankOrControl(EnglishT[first])) ++first;
  while (last > first && IsBlankOrControl(EnglishT[last - 1])) --last;
  // Text that is empty or blank only gives the empty result.
  if (first == last) return {};

  std::u16string result;
  for (size_t i = first; i < last; ++i) {
    const char16_t c = EnglishT[i];
    // Returns at once and drops what was built so far, so "USa" gives the empty text, not a
    // partial reading.
    if (c >= u'a' && c <= u'z') return {};
    // For example, 'C' gives index 2, so C reads as the third entry. Interior spaces are not
    // trimmed and reach the else branch unchanged.
    if (c >= u'A' && c <= u'Z') result += LetterNames()[c - u'A'];
    else if (c >= u'0' && c <= u'9') result += char16_t(Digit0 + (c - u'0'));
    else result += c;
  }
  return result;
}

}  // namespace quilo
