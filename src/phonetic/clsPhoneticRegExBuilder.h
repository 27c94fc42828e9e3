#pragma once
// English spelling -> a regular expression (PCRE, no anchors) matching every Bangla word the
// spelling may stand for. A scan like the transliteration's, emitting a fragment per pattern.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quilo {

class TEnglishToRegEx {
 public:
  TEnglishToRegEx();

  // The expression for EnglishT; empty for an empty input or one made only of removed signs.
  std::u16string Convert(std::u16string_view EnglishT);

  // Lower-cases every ASCII letter.
  static std::u16string CorrectCase(std::u16string_view inputT);
  // Deletes every ASCII sign except the space, so no metacharacter reaches the scan.
  static std::u16string EscapeSpecialCharacters(std::u16string_view inputT);

  // Scan state of the last Convert.
  std::u16string pEnglishText;
  int ln = 0;
  int pos = 0;  // 1-based index of the current character
  std::u16string RS;

 private:
  struct Candidate {
    std::u16string_view pattern;
    const std::u16string* fragment;
  };

  std::u16string BuildPattern();
  // Emits `fragment` and moves past `pattern` when the text at pos starts with it.
  bool MatchFragment(std::u16string_view pattern, const std::u16string& fragment);
  // Emits `text` for the `width` code units at pos and moves past them.
  void AddFragment(std::u16string_view text, int width = 1);
  // Appends the fragment and the suffix its context calls for.
  void Emit(std::u16string_view fragment, bool joinsConsonants, bool hasNext);
  void ConvertLetter(char16_t letter);
  // The character at 1-based index i, or 0 outside the text.
  char16_t At(int i) const;
  // The character at 1-based index i is an English consonant letter.
  bool ConsonantAt(int i) const;
  bool Begining() const;

  // Per letter a..z, its patterns in the order tried; the letter itself comes last.
  std::array<std::vector<Candidate>, 26> chains_;
  std::array<std::u16string, 10> digitGroups_;
};

}  // namespace quilo
