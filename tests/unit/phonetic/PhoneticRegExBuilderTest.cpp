#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "phonetic/clsEnglishToBangla.h"
#include "phonetic/clsPhoneticRegExBuilder.h"
#include "text/Utf16.h"
#include "suggest/RegexMatcher.h"

namespace quilo {
namespace {

const std::u16string kPhala = u"(্[যবম])?";
const std::u16string kSign = u"([ঃঁ]?)";
const std::u16string kVirama = u"(্?)";

// The dictionary search's use: anchored, compiled as built, a match must not be empty.
RegexMatcher Anchored(TEnglishToRegEx& builder, const std::u16string& english) {
  RegexMatcher m(u"^" + builder.Convert(english) + u"$");
  EXPECT_TRUE(m.IsValid()) << ToUtf8(english) << ": " << m.Error();
  return m;
}

}  // namespace

TEST(PhoneticRegExBuilder, BuildsFragmentsWithTheSuffixTheirContextCallsFor) {
  TEnglishToRegEx builder;
  const std::u16string a = u"(([অএ]্যা?)|([আএ])|([\u200D\u200C]?(্য)?া)|(\u09DFা))";
  const std::u16string i = u"(([ইঈিী])|(\u09DF[িী]))";
  struct Case {
    std::u16string english, expected;
  };
  const Case cases[] = {
      // Followed by something: optional phala and sign; at the end: optional sign only.
      {u"ami", a + kPhala + kSign + u"(ম)" + kPhala + kSign + i + kSign},
      // Consonant before consonant: optional virama instead.
      {u"kt", u"(ক)" + kVirama + u"([তটৎ])" + kSign},
      {u"5", u"((৫)|(5)|(পাঁচ))" + kSign},
      {u"6", u"((6)|(৬)|(ছ\u09DF))" + kSign},
      {u"k9", u"(ক)" + kPhala + kSign + u"((৯)|(9)|(ন\u09DF))" + kSign},
      // Digits and other characters look at the character before them, not at themselves.
      {u"k5t", u"(ক)" + kPhala + kSign + u"((৫)|(5)|(পাঁচ))" + kVirama + u"([তটৎ])" + kSign},
      {u"k t", u"(ক)" + kPhala + kSign + u" " + kVirama + u"([তটৎ])" + kSign},
      {u"a b", a + kPhala + kSign + u" " + kPhala + kSign + u"(ব)" + kSign},
      // Characters that are not ASCII pass through as themselves.
      {u"ক", u"ক" + kSign},
      {u"\U0001F600k", u"\U0001F600" + kPhala + kSign + u"(ক)" + kSign},
      // The longest pattern wins: kh is one fragment, k then a is two.
      {u"kh", u"((খ)|(ক্ষ)|((ক)" + kVirama + u"(হ|ঃ|(হ্\u200C?))))" + kSign},
      {u"w", u"(ও|(ও\u09DF)|(্ব))" + kSign},
  };
  for (const auto& c : cases) EXPECT_EQ(builder.Convert(c.english), c.expected) << ToUtf8(c.english);
}

TEST(PhoneticRegExBuilder, IgnoresCaseAndRemovesSigns) {
  TEnglishToRegEx builder;
  const std::u16string ami = builder.Convert(u"ami");
  for (const std::u16string same : {u"Ami", u"AMI", u"a.mi", u"(a)m-i!", u"\\a|m[i]`", u"a{m}^$*+?~@#%&_='\";<>/,:i"}) {
    EXPECT_EQ(builder.Convert(same), ami) << ToUtf8(same);
  }
  EXPECT_EQ(TEnglishToRegEx::CorrectCase(u"AbZ9 আ"), u"abz9 আ");
  std::u16string allSigns;
  for (char16_t c = 0x21; c < 0x7F; ++c) {
    if (!std::isalnum(static_cast<int>(c))) allSigns += c;
  }
  EXPECT_EQ(TEnglishToRegEx::EscapeSpecialCharacters(allSigns + u" "), u" ");
  EXPECT_EQ(TEnglishToRegEx::EscapeSpecialCharacters(u"a1 ক"), u"a1 ক");
}

TEST(PhoneticRegExBuilder, EmptyOrFullyRemovedInputGivesTheEmptyExpression) {
  TEnglishToRegEx builder;
  for (const std::u16string input : {u"", u".", u"...", u"?!,:`"}) {
    EXPECT_EQ(builder.Convert(input), u"") << ToUtf8(input);
    EXPECT_EQ(builder.ln, 0);
  }
  // The scan state does not leak into the next word.
  EXPECT_EQ(builder.Convert(u"k"), u"(ক)" + kSign);
}

TEST(PhoneticRegExBuilder, AnchoredExpressionsMatchTheWordsTheSpellingMayStandFor) {
  struct Case {
    std::u16string english;
    std::vector<std::u16string> accepted;
    std::vector<std::u16string> rejected;
  };
  const Case cases[] = {
      {u"ami", {u"আমি", u"এমি", u"\u09DFামী", u"আম্যি", u"আমিঃ"}, {u"আম", u"আমা", u"আমিই"}},
      {u"Ami", {u"আমি", u"এমি", u"\u09DFামী"}, {u"আম"}},
      {u"kt", {u"কত", u"ক্ত", u"কট", u"কৎ"}, {u"কথ", u"ক্যত"}},
      {u"kmt", {u"ক্ম্ত", u"কমত"}, {u"ক্মত্য"}},
      {u"ka", {u"কা", u"ক্যা", u"ক্বা", u"কাঁ", u"কাঃ"}, {u"ক", u"কি"}},
      {u"5", {u"৫", u"5", u"পাঁচ", u"৫ঃ"}, {u"", u"৬", u"পাচ"}},
      {u"1k", {u"১ক", u"এক্যক", u"1ক"}, {u"ক"}},
      // o: a vowel at the start of a word, possibly nothing inside it.
      {u"o", {u"ও", u"অ", u"অ্য", u"\u09DFো"}, {u""}},
      {u"ok", {u"ওক", u"অক"}, {u"ক"}},
      {u"kor", {u"কর", u"কোর", u"কঅর", u"ক\u09DFর", u"কো\u09DC"}, {u"কার"}},
      {u"k o", {u"ক ও", u"ক অ"}, {u"ক "}},  // after a space the word starts again
      {u"5o", {u"৫", u"৫ও"}, {u"ও"}},       // after a digit it does not
      // Longer patterns are tried first.
      {u"bhalo", {u"ভাল", u"ভালো", u"বহাল"}, {u"ভালা"}},
      {u"khoma", {u"ক্ষমা", u"খমা", u"খোমা"}, {u"কমা"}},
      {u"shongkhya", {u"সংখ্যা", u"শঙ্খ্যা"}, {u"সংখা"}},
      {u"bangla", {u"বাংলা", u"বাঙলা", u"বাঙ্গলা"}, {u"বাংলাদেশ"}},
      {u"ri", {u"ঋ", u"রি", u"হৃ"}, {u"র"}},
      {u"rrin", {u"ঋন", u"ঋণ", u"ররিন"}, {u"রিন"}},
      {u"ghor", {u"ঘর", u"ঘোর", u"গহর"}, {u"গর"}},
      {u"\U0001F600", {u"\U0001F600"}, {u"\U0001F601"}},
  };
  TEnglishToRegEx builder;
  for (const auto& c : cases) {
    RegexMatcher m = Anchored(builder, c.english);
    for (const auto& w : c.accepted) EXPECT_TRUE(m.Matches(w)) << ToUtf8(c.english) << " ~ " << ToUtf8(w);
    for (const auto& w : c.rejected) EXPECT_FALSE(m.Matches(w)) << ToUtf8(c.english) << " !~ " << ToUtf8(w);
  }
}

TEST(PhoneticRegExBuilder, ExpressionsCompileForEveryPairOfCharacters) {
  // Letters, digits, a space and a Bangla letter in every pairing, and alone.
  const std::u16string alphabet = u"abcdefghijklmnopqrstuvwxyz0123456789 ক";
  TEnglishToRegEx builder;
  for (char16_t x : alphabet) {
    for (char16_t y : alphabet) {
      const std::u16string english{x, y};
      RegexMatcher m(builder.Convert(english));
      EXPECT_TRUE(m.IsValid()) << ToUtf8(english) << ": " << m.Error();
    }
  }
}

// The search must find the word the transliteration itself writes for a spelling.
TEST(PhoneticRegExBuilder, MatchesTheTransliterationOfTheSameSpelling) {
  std::vector<std::u16string> words = {
      // Everyday words.
      u"ami", u"tumi", u"apni", u"amra", u"tomra", u"tara", u"shey", u"ke", u"ki", u"keno", u"kothay", u"kobe",
      u"kemon", u"bhalo", u"kharap", u"boi", u"khata", u"kolom", u"pani", u"bhat", u"mach", u"mangsho", u"dim",
      u"dudh", u"cha", u"kofi", u"ghor", u"bari", u"rasta", u"gari", u"desh", u"bangla", u"bangladesh", u"dhaka",
      u"chattogram", u"khulna", u"rajshahi", u"sylhet", u"barishal", u"mymensingh", u"shokal", u"dupur", u"bikal",
      u"shondha", u"raat", u"shoptaho", u"bochor", u"shomoy", u"ghonta", u"ek", u"dui", u"tin", u"char", u"pach",
      u"choy", u"noy", u"dosh", u"egaro", u"shotero", u"kuri", u"chollish", u"ponchash", u"shottor", u"nobboi",
      u"esho", u"jao", u"khao", u"dekho", u"shuno", u"bolo", u"lekho", u"kholo", u"bondho", u"korchi", u"korbo",
      u"korechi", u"korlam", u"jonno", u"theke", u"porjonto", u"modhye", u"upor", u"niche", u"shamne", u"pichone",
      u"pashe", u"kache", u"bhetore", u"baire", u"ebong", u"kintu", u"othoba", u"jodi", u"tahole", u"karon",
      u"shudhu", u"onek", u"beshi", u"kichu", u"keu", u"golpo", u"kobita", u"chobi", u"natok", u"khela",
      u"bishwobiddaloy", u"shikkhok", u"chhatro", u"chhatri", u"hashpatal", u"oshudh", u"shorir", u"matha",
      u"chokh", u"mukh", u"chul", u"jibon", u"mrittu", u"prem", u"bhalobasha", u"bondhu", u"baba", u"bhai",
      u"didi", u"chacha", u"khala", u"phupu", u"shongshar", u"poribar", u"shontan", u"chhele", u"meye", u"manush",
      u"pakhi", u"gach", u"phul", u"phol", u"nodi", u"shagor", u"pahar", u"akash", u"megh", u"brishti", u"batash",
      u"jhor", u"grishmo", u"borsha", u"shorot", u"hemonto", u"bosonto", u"ajke", u"porshu", u"ratre", u"shundor",
      u"chhoto", u"lomba", u"kalo", u"shada", u"holud", u"shobuj", u"gorom", u"thanda", u"notun", u"purono",
      u"kothin", u"dhonnobad", u"shagotom", u"obhinondon", u"shubho", u"jonmodin", u"utshob", u"shadhinota",
      u"muktijuddho", u"shadhin", u"dibosh", u"ekushe", u"bhasha", u"shohid", u"jatiyo", u"songit", u"potaka",
      u"rashtro", u"prodhanmontri", u"rashtropoti", u"shongshod", u"nirbachon", u"odhikar", u"adalot", u"bichar",
      u"dakat", u"shotti", u"mittha", u"jhogra", u"shanti", u"juddho", u"biggan", u"projukti", u"porikkha",
      u"protishthan", u"poysha", u"dokan", u"kroy", u"bikroy", u"khoti", u"byabsha", u"shilpo", u"krishi",
      u"dhan", u"chini", u"lobon", u"ghee", u"shobji", u"peyaj", u"roshun", u"morich", u"jira", u"dhonia",
      u"krishno", u"hriday", u"shrishti", u"drishti", u"amader", u"apnar", u"kader", u"tahar", u"egulo",
      // Clusters: the longest spelling patterns and their conjuncts.
      u"kkh", u"ksh", u"khm", u"kt", u"gn", u"ngk", u"ngg", u"nch", u"nj", u"nt", u"nd", u"nn", u"mp", u"mb",
      u"mm", u"ll", u"ss", u"shth", u"str", u"skr", u"spr", u"bhr", u"shr", u"hr", u"jj", u"jjh", u"ddh", u"tth",
      u"cch", u"chchh", u"kkhm", u"kshm", u"kshn", u"nggh", u"ngksh", u"ngkkh", u"ngch", u"ngjh", u"ngkh", u"rri",
      u"rin", u"ri", u"oi", u"ou", u"oo", u"ee", u"aa", u"ai", u"au", u"ia", u"ey", u"uu",
      // Case the transliteration reads (T, D, N, R, S, Y, Z, I, U, O) but the search ignores.
      u"kaTa", u"kaDa", u"baNi", u"baRi", u"baSa", u"maYa", u"kaZ", u"krZ", u"kI", u"kU", u"kO", u"Ondho",
      u"ShUnno", u"Ami", u"KoTha", u"kRishok",
      // Digits, and signs that survive inside a word as visarga or candrabindu.
      u"ami1", u"1ta", u"10", u"5ta", u"bangla5", u"a:", u"ka:", u"kha^", u"cha^d", u"ka^ta",
  };
  // Plain consonant-vowel words. x is left out at the start, where the transliteration writes
  // a leading vowel that no reading of x offers.
  const std::u16string consonants[] = {u"b", u"c", u"d", u"f", u"g", u"h", u"j", u"k", u"l", u"m", u"n",
                                       u"p", u"q", u"r", u"s", u"t", u"v", u"w", u"y", u"z", u"kh", u"gh",
                                       u"ch", u"jh", u"th", u"dh", u"ph", u"bh", u"sh", u"ng"};
  const std::u16string vowels[] = {u"a", u"e", u"i", u"o", u"u", u"aa", u"ee", u"oo", u"oi", u"ou", u"ai", u"au"};
  for (const auto& c : consonants) {
    for (const auto& v : vowels) {
      words.push_back(c + v);
      words.push_back(c + v + c + v);
      words.push_back(v + c + v);
      words.push_back(v + u"x" + v);
    }
  }

  TEnglishToBangla transliterator;
  transliterator.SetAutoCorrectEnabled(false);
  TEnglishToRegEx builder;
  for (const auto& english : words) {
    const std::u16string bangla = transliterator.Convert(english);
    EXPECT_TRUE(Anchored(builder, english).Matches(bangla)) << ToUtf8(english) << " -> " << ToUtf8(bangla);
  }
}

}  // namespace quilo
