#pragma once
// The 47 word tables of the dictionary, one per Bangla initial, in the order they are loaded.
#include <array>
#include <optional>

namespace quilo {

enum WordTable : int {
  wtA, wtAA, wtI, wtII, wtU, wtUU, wtRRI, wtE, wtOI, wtO, wtOU, wtB, wtBH, wtC, wtCH, wtD,
  wtDd, wtDh, wtDdh, wtG, wtGh, wtH, wtJ, wtJh, wtK, wtKh, wtL, wtM, wtN, wtNN, wtNGA, wtNYA,
  wtP, wtPh, wtR, wtRr, wtRrh, wtS, wtSh, wtSs, wtT, wtTT, wtTH, wtTTH, wtY, wtZ, wtKhandatta,
  WordTableCount
};

struct TWordTableInfo {
  const char* Name;  // table name in the database, matched as written
  char16_t Initial;  // the Bangla letter every word of the table begins with
};

inline constexpr std::array<TWordTableInfo, WordTableCount> WordTableInfo{{
    {"A", u'\u0985'},   {"AA", u'\u0986'},  {"I", u'\u0987'},   {"II", u'\u0988'},
    {"U", u'\u0989'},   {"UU", u'\u098A'},  {"RRI", u'\u098B'}, {"E", u'\u098F'},
    {"OI", u'\u0990'},  {"O", u'\u0993'},   {"OU", u'\u0994'},  {"B", u'\u09AC'},
    {"BH", u'\u09AD'},  {"C", u'\u099A'},   {"CH", u'\u099B'},  {"D", u'\u09A6'},
    {"Dd", u'\u09A1'},  {"Dh", u'\u09A7'},  {"Ddh", u'\u09A2'}, {"G", u'\u0997'},
    {"Gh", u'\u0998'},  {"H", u'\u09B9'},   {"J", u'\u099C'},   {"Jh", u'\u099D'},
    {"K", u'\u0995'},   {"Kh", u'\u0996'},  {"L", u'\u09B2'},   {"M", u'\u09AE'},
    {"N", u'\u09A8'},   {"NN", u'\u09A3'},  {"NGA", u'\u0999'}, {"NYA", u'\u099E'},
    {"P", u'\u09AA'},   {"Ph", u'\u09AB'},  {"R", u'\u09B0'},   {"Rr", u'\u09DC'},
    {"Rrh", u'\u09DD'}, {"S", u'\u09B8'},   {"Sh", u'\u09B6'},  {"Ss", u'\u09B7'},
    {"T", u'\u09A4'},   {"TT", u'\u099F'},  {"TH", u'\u09A5'},  {"TTH", u'\u09A0'},
    {"Y", u'\u09DF'},   {"Z", u'\u09AF'},   {"Khandatta", u'\u09CE'},
}};

// The table whose words begin with Initial, if any.
inline std::optional<WordTable> TableOfInitial(char16_t Initial) {
  for (int t = 0; t < WordTableCount; ++t)
    if (WordTableInfo[t].Initial == Initial) return static_cast<WordTable>(t);
  return std::nullopt;
}

}  // namespace quilo
