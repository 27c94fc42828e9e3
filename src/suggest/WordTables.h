#pragma once
// Positions of the 47 word tables of the dictionary (one per Bangla initial) in load order.
#include <optional>

namespace quilo {

enum WordTable : int {
  wtA, wtAA, wtI, wtII, wtU, wtUU, wtRRI, wtE, wtOI, wtO, wtOU, wtB, wtBH, wtC, wtCH, wtD,
  wtDd, wtDh, wtDdh, wtG, wtGh, wtH, wtJ, wtJh, wtK, wtKh, wtL, wtM, wtN, wtNN, wtNGA, wtNYA,
  wtP, wtPh, wtR, wtRr, wtRrh, wtS, wtSh, wtSs, wtT, wtTT, wtTH, wtTTH, wtY, wtZ, wtKhandatta,
  wtTableCount
};

// The table whose words begin with Initial, if any.
std::optional<WordTable> TableOfInitial(char16_t Initial);

}  // namespace quilo
