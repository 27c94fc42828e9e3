/*
 * Tests the regex fragments the phonetic dictionary search builds for each English spelling. They
 * must compile, cover every letter, and have exact suffix fragments. Each must match, as a whole
 * word, the Bangla forms the spelling may stand for and reject near misses. The o fragment may
 * match nothing inside a word, but the word-start form may not.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "phonetic/Phonetic_RegExp_Constants.h"
#include "text/Utf16.h"
#include "suggest/RegexMatcher.h"

namespace quilo {
namespace {

// BuildFragments runs before every use, so each test sees a built table whatever order the tests
// run in.
const PhoneticFragments& Built() {
  BuildFragments();
  return Fragments();
}

// Whole-text match, as the dictionary search anchors it.
bool Matches(const std::u16string& fragment, const std::u16string& word, bool allowEmpty = false) {
  // The fragment is wrapped in ^ and $ so only a match of the whole word counts. allowEmpty is
  // passed through so the test can ask whether an empty word matches.
  RegexMatcher m(u"^" + fragment + u"$");
  EXPECT_TRUE(m.IsValid()) << m.Error();
  return m.Matches(word, allowEmpty);
}

}  // namespace

TEST(PhoneticFragments, EveryFragmentCompiles) {
  const PhoneticFragments& f = Built();
  ASSERT_FALSE(f.ByPattern.empty());
  // Each fragment must compile on its own, not just inside a larger pattern.
  for (const auto& [pattern, fragment] : f.ByPattern) {
    RegexMatcher m(fragment);
    EXPECT_TRUE(m.IsValid()) << ToUtf8(pattern) << ": " << m.Error();
  }
  for (const std::u16string* extra : {&f.WordStartO, &f.OptionalVirama, &f.OptionalPhala, &f.OptionalSign}) {
    RegexMatcher m(*extra);
    EXPECT_TRUE(m.IsValid()) << ToUtf8(*extra) << ": " << m.Error();
  }
}

TEST(PhoneticFragments, EveryLetterHasAFragmentAndUnknownPatternsThrow) {
  const PhoneticFragments& f = Built();
  // Of throws std::out_of_range for an unknown pattern rather than returning an empty fragment.
  for (char16_t c = u'a'; c <= u'z'; ++c) EXPECT_NO_THROW(f.Of(std::u16string(1, c))) << char(c);
  EXPECT_THROW(f.Of(u"xyz"), std::out_of_range);
}

TEST(PhoneticFragments, SuffixesAreExact) {
  const PhoneticFragments& f = Built();
  EXPECT_EQ(f.OptionalVirama, u"(\u09CD?)");
  EXPECT_EQ(f.OptionalPhala, u"(\u09CD[\u09AF\u09AC\u09AE])?");
  EXPECT_EQ(f.OptionalSign, u"([\u0983\u0981]?)");
}

TEST(PhoneticFragments, MatchWhatTheSpellingMayStandFor) {
  struct Case {
    const char16_t* pattern;
    std::vector<std::u16string> accepted;
    std::vector<std::u16string> rejected;
  };
  // Each case lists words the pattern's fragment must match in full and words it must not. The
  // rejected words are near misses, such as a doubled letter or a neighbouring letter.
  const Case cases[] = {
      {u"t", {u"ত", u"ট", u"ৎ"}, {u"থ", u"তত"}},
      {u"n", {u"ন", u"ণ", u"ঁ", u"ঙ", u"ঞ", u"ং"}, {u"ম", u"নন"}},
      {u"bh", {u"ভ", u"বহ", u"ব্হ", u"বঃ"}, {u"ব", u"বভ"}},
      {u"au", {u"ঔ", u"ৌ", u"আউ", u"াু", u"এ্যউ"}, {u"অ", u"উ"}},
      {u"kkh", {u"ক্ষ", u"কখ", u"ক্ক্হ", u"খ"}, {u"কক্ষক"}},
      // Letters with more than one reading; \u09DF, \u09DC, \u09DD are the precomposed letters.
      {u"a", {u"অ্য", u"এ্যা", u"আ", u"এ", u"া", u"্যা", u"\u200D্যা", u"\u09DFা"}, {u"অ", u"ি"}},
      {u"e", {u"এ্য", u"এ", u"ে", u"\u200C্যা", u"\u09DFে"}, {u"া", u"্য"}},
      {u"i", {u"ই", u"ঈ", u"ি", u"ী", u"\u09DFী"}, {u"\u09DF"}},
      {u"u", {u"উ", u"ঊ", u"ু", u"ূ", u"\u09DFু"}, {u"ও"}},
      {u"g", {u"গ", u"জ্ঞ"}, {u"জ"}},
      {u"h", {u"হ", u"ঃ", u"হ্", u"হ্\u200C"}, {u"\u200C"}},
      {u"j", {u"জ", u"য", u"জ\u09BC"}, {u"\u09DF"}},
      {u"r", {u"র", u"\u09DC", u"\u09DD", u"হ্র"}, {u"ড", u"হর"}},
      {u"w", {u"ও", u"ও\u09DF", u"্ব"}, {u"ব"}},
      {u"x", {u"ক্স", u"ষ"}, {u"কস", u"স"}},
      {u"y", {u"\u09DF", u"ই\u09DF", u"্য", u"\u200D্য"}, {u"য"}},
      {u"z", {u"জ", u"য", u"জ\u09BC", u"\u200C্য"}, {u"\u09DF"}},
      // Pairs: the listed Bangla vowels or ligatures, then the letters in sequence.
      {u"aa", {u"আ", u"\u09DFা", u"া", u"আআ", u"এ"}, {u"ই"}},
      {u"ey", {u"এ", u"ই", u"ে", u"েই", u"এই", u"ঈ", u"ী", u"এ\u09DF"}, {u"ি"}},
      {u"ee", {u"ই", u"ঈ", u"ি", u"ী", u"\u09DFেই", u"এে"}, {u"আ"}},
      {u"oo", {u"উ", u"ু", u"ওো", u"ও"}, {u"আ"}},
      {u"ri", {u"ঋ", u"ৃ", u"হৃ", u"রি", u"\u09DCী"}, {u"র"}},
      {u"gg", {u"জ্ঞ", u"গ", u"গ্গ", u"গগ"}, {u"গগগ"}},
      {u"jj", {u"হ্য", u"জ্জ", u"জয"}, {u"হয"}},
      {u"mm", {u"হ্ম", u"ম", u"ম্ম"}, {u"হম"}},
      {u"nn", {u"হ্ণ", u"হ্ন", u"ন্ন", u"ণ"}, {u"হন"}},
      {u"ll", {u"হ্ল", u"ল", u"ল্ল"}, {u"হল"}},
      {u"ng", {u"ঙ", u"ং", u"ঞ", u"ঙ্গ", u"ন্গ", u"ণজ্ঞ"}, {u"ন"}},
      {u"nc", {u"ঞ্চ", u"নচ", u"ন্ছ"}, {u"ঞ"}},
      {u"ch", {u"চ", u"ছ", u"চহ", u"ছ্হ"}, {u"চছ"}},
      {u"chchh", {u"চ্ছ", u"চছ", u"চ্চহ", u"চহচহহ"}, {u"চ্ছছছছছ"}},
      {u"dh", {u"ধ", u"ঢ", u"দহ", u"ড্হ"}, {u"দ"}},
      {u"kh", {u"খ", u"ক্ষ", u"কহ"}, {u"ক"}},
      {u"th", {u"থ", u"ঠ", u"তহ", u"ৎহ"}, {u"ত"}},
      {u"thth", {u"ত্থ", u"থ", u"থ্থ", u"ঠঠ", u"তহতহ"}, {u"তত"}},
      {u"sh", {u"স", u"শ", u"ষ", u"সহ"}, {u"হ"}},
      {u"zh", {u"ঝ", u"জহ", u"যহ"}, {u"্যহ"}},  // built from j, which has no ya-phala
      {u"ngksh", {u"ঙ্কশ", u"ংক্ষ", u"ন্গক্সহ"}, {u"ঙ্ক"}},
  };
  const PhoneticFragments& f = Built();
  for (const auto& c : cases) {
    const std::u16string& fragment = f.Of(c.pattern);
    for (const auto& w : c.accepted) EXPECT_TRUE(Matches(fragment, w)) << ToUtf8(c.pattern) << " ~ " << ToUtf8(w);
    for (const auto& w : c.rejected) EXPECT_FALSE(Matches(fragment, w)) << ToUtf8(c.pattern) << " !~ " << ToUtf8(w);
  }
}

TEST(PhoneticFragments, OInsideAWordMayStandForNothingButNotAtItsStart) {
  const PhoneticFragments& f = Built();
  // The empty word matches the o fragment only because allowEmpty is true; WordStartO refuses it
  // even then.
  EXPECT_TRUE(Matches(f.Of(u"o"), u"", /*allowEmpty=*/true));
  EXPECT_FALSE(Matches(f.WordStartO, u"", /*allowEmpty=*/true));
  for (const std::u16string w : {u"ও", u"ো", u"অ", u"অ্য", u"\u09DF", u"\u09DFো"}) {
    EXPECT_TRUE(Matches(f.Of(u"o"), w)) << ToUtf8(w);
    EXPECT_TRUE(Matches(f.WordStartO, w)) << ToUtf8(w);
  }
  // WordStartO accepts the same forms as o, but not a different vowel.
  EXPECT_FALSE(Matches(f.WordStartO, u"আ"));
}

}  // namespace quilo
