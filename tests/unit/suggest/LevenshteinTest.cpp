#include <gtest/gtest.h>

#include "suggest/Levenshtein.h"

namespace quilo {

TEST(Levenshtein, DistancesOverCodeUnits) {
  struct Case {
    std::u16string a, b;
    int distance;
  } cases[] = {
      {u"", u"", 0},
      {u"", u"আমি", 3},
      {u"আমি", u"", 3},
      {u"kitten", u"sitting", 3},
      {u"flaw", u"lawn", 2},
      {u"abc", u"ABC", 3},           // no case folding
      {u"আমি", u"আমী", 1},           // one substitution
      {u"আমি", u"আমার", 2},
      {u"কত", u"ক্ত", 1},             // one insertion
      {u"\U0001F600", u"\U0001F601", 1},  // astral characters count as two units; only one differs
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LevenshteinDistance(c.a, c.b), c.distance);
    EXPECT_EQ(LevenshteinDistance(c.b, c.a), c.distance);
  }
}

}  // namespace quilo
