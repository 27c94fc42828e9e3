// Reading layout documents into the key processor's tables.
#include "layouts/KBLayParser.h"

#include <gtest/gtest.h>

#include "layouts/QuiloExDef.h"

namespace quilo {
namespace {

// A layout document around the given Data values, keys and combinations.
std::string Document(const std::string& keys, const std::string& combinations = "",
                     const std::string& language = "Bangla (Bangladesh)", const std::string& options = "true") {
  // The Data fields come first and carry the given Options and Language text verbatim, so a test
  // can switch option loading off or make the Options value unreadable. KeyData and Combinations
  // are always present, and are empty when their argument is empty.
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Layout><Data><Name>T</Name><Options>" + options +
         "</Options><Language>" + language + "</Language><Encoding>Unicode</Encoding></Data><KeyData>" + keys +
         "</KeyData><Combinations>" + combinations + "</Combinations></Layout>";
}

// Sequence and Output go in unescaped, so whatever a test passes, such as a leading space, reaches
// the parser exactly as written.
std::string Combination(const std::string& sequence, const std::string& output) {
  return "<Combination><Sequence>" + sequence + "</Sequence><Output>" + output + "</Output></Combination>";
}

class LayoutParse : public ::testing::Test {
 protected:
  // The parser writes into global tables and LayoutOptionNames, so every test starts from fresh
  // tables. Tests that loop over cases call SetUp again so each case starts empty too.
  void SetUp() override {
    NewLayoutTables();
    LayoutOptionNames = {};
  }
};

TEST_F(LayoutParse, BuiltInDocumentFillsEveryTable) {
  ASSERT_TRUE(ParseLayoutText(QuiloExDef));

  // The built-in document gives each of the six key tables the same 47 entries. The two AltGr
  // tables hold an entry for every key, but each text is empty.
  for (const LayoutTable* t : {&Normal, &Shift, &AltGr, &ShiftAltGr, &NormalOption, &ShiftOption})
    EXPECT_EQ(t->size(), 47u);
  // The failure message narrows the key name one code unit at a time, which reads correctly only
  // for ASCII key names.
  for (const auto& [name, text] : AltGr) EXPECT_EQ(text, u"") << "AltGr " << std::string(name.begin(), name.end());
  for (const auto& [name, text] : ShiftAltGr) EXPECT_EQ(text, u"");

  EXPECT_EQ(Normal[u"K"], u"\u0995");
  EXPECT_EQ(Normal[u"TILDE"], u"\u200C\u2018");
  EXPECT_EQ(Shift[u"TILDE"], u"\u201C\u200D");
  EXPECT_EQ(Shift[u"Z"], u"\u09B0\u09CD");
  EXPECT_EQ(Shift[u"0"], u")");

  // The option tables hold option names taken from the key attributes, with an empty text where a
  // key has none, as with K.
  EXPECT_EQ(NormalOption[u"A"], u"CharEx1");
  EXPECT_EQ(ShiftOption[u"A"], u"CharEx1");
  EXPECT_EQ(NormalOption[u"C"], u"Pending");
  EXPECT_EQ(NormalOption[u"G"], u"CharEx2");
  EXPECT_EQ(ShiftOption[u"G"], u"");
  EXPECT_EQ(NormalOption[u"V"], u"ExChar");
  EXPECT_EQ(ShiftOption[u"Z"], u"Left");
  EXPECT_EQ(NormalOption[u"K"], u"");

  // All 35 combinations load, and each maps a typed sequence to its replacement text.
  EXPECT_EQ(Combinations.size(), 35u);
  EXPECT_EQ(Combinations[u" \u2019"], u" \u2018");  // the leading space survives parsing
  EXPECT_EQ(Combinations[u"\u09B0\u200C\u09C7\u09CD\u09AF"], u"\u09B0\u200C\u09CD\u09AF\u09C7");
  EXPECT_EQ(Combinations[u"\u09CD\u09CD"], u"\u09CD\u200C");

  EXPECT_TRUE(OptionsFlag);
  EXPECT_EQ(Language, u"Bangla (Bangladesh)");
  EXPECT_EQ(Encoding, u"Unicode");
  // The names are collected from the option columns. CharEx1 and CharEx2 both appear there, yet
  // the fourth name is the single CharEx.
  EXPECT_EQ(LayoutOptionNames.Option01, u"Pending");
  EXPECT_EQ(LayoutOptionNames.Option02, u"Left");
  EXPECT_EQ(LayoutOptionNames.Option03, u"ExChar");
  EXPECT_EQ(LayoutOptionNames.Option04, u"CharEx");
}

TEST_F(LayoutParse, KeyWithoutChildrenIsEmptyInEveryColumnUnderItsTrimmedName) {
  // Q has padding in its Value and no children, R has only an option attribute, and K has no
  // ShiftAltGr child. Each missing column still gets an entry with empty text.
  ASSERT_TRUE(ParseLayoutText(Document(R"(<Key Value=" Q "/><Key Value="R" Normal_Option="Pending"/><Key Value="K"><Normal>k</Normal><Shift>K</Shift><AltGr>x</AltGr></Key>)")));
  for (const LayoutTable* t : {&Normal, &Shift, &AltGr, &ShiftAltGr}) {
    ASSERT_TRUE(t->contains(u"Q"));
    EXPECT_EQ(t->at(u"Q"), u"");
  }
  EXPECT_EQ(Normal[u"R"], u"");
  EXPECT_EQ(NormalOption[u"R"], u"Pending");  // options come from attributes, not children
  EXPECT_EQ(AltGr[u"K"], u"x");
  EXPECT_EQ(ShiftAltGr[u"K"], u"");
  EXPECT_EQ(NormalOption[u"K"], u"");
}

TEST_F(LayoutParse, RepeatedKeyNameKeepsTheFirstAndDropsTheRestOfEachColumn) {
  const std::string keys =
      "<Key Value=\"A\"><Normal>1</Normal><Shift>2</Shift></Key>"
      "<Key Value=\"A\"><Normal>3</Normal><Shift>4</Shift></Key>"
      "<Key Value=\"B\"><Normal>5</Normal><Shift>6</Shift></Key>";
  // A repeated key name fails the whole parse, and reading stops at the duplicate: B never arrives
  // and only A's first values remain. Options false and a non-Bangla language keep the option
  // tables out of the check.
  EXPECT_FALSE(ParseLayoutText(Document(keys, "", "Other", "false")));
  EXPECT_EQ(Normal, (LayoutTable{{u"A", u"1"}}));
  EXPECT_EQ(Shift, (LayoutTable{{u"A", u"2"}}));
}

TEST_F(LayoutParse, OptionsLoadOnlyForBanglaWithOptionsOn) {
  const std::string key = R"(<Key Value="C" Normal_Option="Pending"><Normal>e</Normal><Shift>E</Shift></Key>)";
  struct Case {
    const char* language;
    const char* options;
    bool loaded;
  };
  // The language must match exactly, case included, and Options must be "true". The last case
  // pairs a lowercase language with "TRUE": it still parses, but it loads no options.
  for (const Case& c : {Case{"Bangla (Bangladesh)", "true", true}, Case{"Bangla (Bangladesh)", "false", false},
                        Case{"Bangla (India)", "true", false}, Case{"bangla (bangladesh)", "TRUE", false}}) {
    // SetUp is called again so the option table and names from the previous case do not add to
    // this case's count.
    SetUp();
    EXPECT_TRUE(ParseLayoutText(Document(key, "", c.language, c.options))) << c.language << " " << c.options;
    EXPECT_EQ(NormalOption.size(), c.loaded ? 1u : 0u) << c.language << " " << c.options;
    EXPECT_EQ(LayoutOptionNames.Option01, c.loaded ? u"Pending" : u"") << c.language << " " << c.options;
  }
}

TEST_F(LayoutParse, CombinationsLoadFromThreeOn) {
  const std::string one = Combination("a", "1"), two = Combination("b", "2"), three = Combination("c", "3");
  // With one or two Combination elements the table stays empty. Only a third makes all of them
  // load: here a, b and c map to 1, 2 and 3.
  EXPECT_TRUE(ParseLayoutText(Document("", one)));
  EXPECT_TRUE(Combinations.empty());
  EXPECT_TRUE(ParseLayoutText(Document("", one + two)));
  EXPECT_TRUE(Combinations.empty());
  EXPECT_TRUE(ParseLayoutText(Document("", one + two + three)));
  EXPECT_EQ(Combinations, (LayoutTable{{u"a", u"1"}, {u"b", u"2"}, {u"c", u"3"}}));
}

TEST_F(LayoutParse, RepeatedSequenceFailsAndStopsTheCombinations) {
  // The second "a" fails the parse and ends combination reading. The first mapping stays and c is
  // never read.
  EXPECT_FALSE(ParseLayoutText(Document("", Combination("a", "1") + Combination("a", "2") + Combination("c", "3"))));
  EXPECT_EQ(Combinations, (LayoutTable{{u"a", u"1"}}));
}

TEST_F(LayoutParse, BrokenDocumentsFail) {
  // The documents cover an unclosed document, a wrong root element, empty text, and an Options
  // value that is neither true nor false ("yes" or empty). The parser reports each with false
  // rather than an exception.
  for (const std::string& text : {std::string("<Layout><Data>"), std::string("<Other/>"), std::string(""),
                                  Document("", "", "Bangla (Bangladesh)", "yes"),
                                  Document("", "", "Bangla (Bangladesh)", "")})
    EXPECT_FALSE(ParseLayoutText(text)) << text;
}

}  // namespace
}  // namespace quilo
