/*
 * Checks the regular-expression matcher on UTF-16 text: matching with and without JIT, rejecting
 * empty matches unless they are allowed, reporting bad patterns and bad subjects, deciding whether
 * a prefix can still match, and moving ownership between matchers. Each test builds its matchers
 * straight from pattern strings, so no state is shared between tests.
 */
#include <gtest/gtest.h>

#include <utility>

#include "suggest/RegexMatcher.h"

namespace quilo {

TEST(RegexMatcher, MatchesWithAndWithoutJit) {
  struct Case {
    std::u16string pattern, subject;
    bool matches;
  };
  const Case cases[] = {
      {u"^(ক)(্?)([তটৎ])$", u"কত", true},
      {u"^(ক)(্?)([তটৎ])$", u"ক্ত", true},
      {u"^(ক)(্?)([তটৎ])$", u"কথ", false},
      {u"আমি", u"তুমি আমি", true},    // unanchored: found anywhere
      {u"^.$", u"\U0001F600", true},  // UTF mode: a surrogate pair is one character
      {u"^..$", u"\U0001F600", false},
      {u"^(ম)$", u"ম\n", true},       // PCRE's $ also matches before a final newline
  };
  // Every case runs twice, first without JIT and then with it, and both runs must give the same
  // result.
  for (bool jit : {false, true}) {
    for (const auto& c : cases) {
      RegexMatcher m(c.pattern, jit);
      ASSERT_TRUE(m.IsValid()) << m.Error();
      EXPECT_EQ(m.Matches(c.subject), c.matches) << "jit " << jit << " subject " << c.subject.size();
    }
  }
}

TEST(RegexMatcher, EmptyMatchesCountOnlyWhenAllowed) {
  // On an empty subject this pattern only finds an empty match, which is rejected unless
  // allowEmpty is set.
  RegexMatcher optional(u"^(ও)?$");
  EXPECT_FALSE(optional.Matches(u""));
  EXPECT_TRUE(optional.Matches(u"", /*allowEmpty=*/true));
  EXPECT_TRUE(optional.Matches(u"ও"));
  // Not-empty rejects only empty matches: a non-empty one elsewhere is still found.
  RegexMatcher anywhere(u"(ও)?");
  EXPECT_TRUE(anywhere.Matches(u"কও"));
  EXPECT_FALSE(anywhere.Matches(u"ক"));
}

TEST(RegexMatcher, ReportsBadPatternsAndBadSubjects) {
  // The bad patterns are an unclosed group, an unclosed class, and a lone high surrogate that is
  // not valid UTF-16.
  for (const std::u16string& bad : {std::u16string(u"(ক"), std::u16string(u"[ক"), std::u16string(1, u'\xD83D')}) {
    RegexMatcher m(bad);
    EXPECT_FALSE(m.IsValid());
    EXPECT_FALSE(m.Error().empty());
    EXPECT_FALSE(m.Matches(u"ক"));
  }
  RegexMatcher m(u"ক");
  EXPECT_TRUE(m.Error().empty());
  EXPECT_FALSE(m.Matches(std::u16string(u"ক") + u'\xDC00'));  // lone surrogate: no match, no crash
}

TEST(RegexMatcher, TellsWhetherAPrefixCanStillMatch) {
  for (bool jit : {true, false}) {
    const RegexMatcher matcher(u"^(ক|খ)া(ল)?$", jit, true);
    // "ক" and "কা" can still grow into "কাল", and "খাল" already matches; "গ" and "কি" leave the
    // pattern at once, while "কাক" and "খালা" run past its end.
    for (const auto* prefix : {u"ক", u"কা", u"খাল"}) EXPECT_TRUE(matcher.CouldMatchAfter(prefix)) << jit;
    for (const auto* prefix : {u"গ", u"কি", u"কাক", u"খালা"}) EXPECT_FALSE(matcher.CouldMatchAfter(prefix)) << jit;
  }
}

TEST(RegexMatcher, MovesOwnership) {
  RegexMatcher a(u"^ক$");
  RegexMatcher b(std::move(a));
  EXPECT_TRUE(b.Matches(u"ক"));
  EXPECT_FALSE(a.IsValid());  // the moved-from matcher owns nothing
  RegexMatcher c(u"^খ$");
  c = std::move(b);
  // Move assignment gives c the pattern ^ক$ and drops its own ^খ$.
  EXPECT_TRUE(c.Matches(u"ক"));
  EXPECT_FALSE(c.Matches(u"খ"));
}

}  // namespace quilo
