#pragma once
// Positions of the 47 word tables of the dictionary (one per Bangla initial) in load order.
namespace quilo {

enum WordTable : int {
  wtA, wtAA, wtI, wtII, wtU, wtUU, wtRRI, wtE, wtOI, wtO, wtOU, wtB, wtBH, wtC, wtCH, wtD,
  wtDd, wtDh, wtDdh, wtG, wtGh, wtH, wtJ, wtJh, wtK, wtKh, wtL, wtM, wtN, wtNN, wtNGA, wtNYA,
  wtP, wtPh, wtR, wtRr, wtRrh, wtS, wtSh, wtSs, wtT, wtTT, wtTH, wtTTH, wtY, wtZ, wtKhandatta,
  wtTableCount
};

}  // namespace quilo
