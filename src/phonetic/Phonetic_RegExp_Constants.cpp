/*
 * Builds, once per process, a table of regular-expression fragments keyed by Latin spelling
 * patterns; each fragment matches the Bangla spellings its pattern may stand for. BuildFragments
 * fills the static Storage: first four shared pieces, then a Composer that runs every recipe from
 * Recipes(). A recipe assembles its text from literal syntax and Bangla constants through Cat,
 * Alt, Grp and Opt. It takes other patterns' fragments through Composer::F, which builds and
 * caches a fragment the first time it is asked for, so recipe order in the list does not matter.
 * Readers go through Fragments() and PhoneticFragments::Of, which only look up and never build, so
 * BuildFragments must run first.
 */
#include "phonetic/Phonetic_RegExp_Constants.h"

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "phonetic/BanglaChars.h"

namespace quilo {
namespace {

using Text = std::u16string;

// These two overloads let Cat's fold take both single char16_t constants and string pieces;
// literals such as u"(" and Text values convert to u16string_view.
void Append(Text& out, char16_t c) { out += c; }
void Append(Text& out, std::u16string_view s) { out += s; }

// Concatenates literal syntax, BanglaChars constants and fragments.
template <typename... Parts>
Text Cat(const Parts&... parts) {
  // The comma fold below appends the parts left to right. Example: Cat(u"(", LetterBA, u")") gives
  // the three units (, BA, ).
  Text out;
  (Append(out, parts), ...);
  return out;
}

// ((x)|(y)|...)
Text Alt(std::initializer_list<Text> alternatives) {
  // Starting with "(" makes the size check below true from the second alternative on, so '|' goes
  // only between alternatives. Example: Alt({x, y}) gives ((x)|(y)). An empty list gives (), which
  // matches the empty string.
  Text out = u"(";
  for (const Text& a : alternatives) {
    if (out.size() > 1) out += u'|';
    // Each alternative gets its own group, so any '|' inside one stays local to it.
    out += Cat(u"(", a, u")");
  }
  // The closing parenthesis wraps all alternatives as one unit, so the result can be concatenated
  // or made optional as a whole.
  return out + u")";
}

// Grp only adds a group. Opt makes the whole group optional, so Opt(x) also matches nothing.
Text Grp(const Text& t) { return Cat(u"(", t, u")"); }
Text Opt(const Text& t) { return Cat(u"(", t, u")?"); }

// A function-local static, created on first use. BuildFragments, Fragments() and the "o" recipe
// all share it; the recipe reads WordStartO from it in the middle of the build.
PhoneticFragments& Storage() {
  static PhoneticFragments fragments;
  return fragments;
}

// Composes fragments from the recipes below. A recipe may refer to any other pattern's
// fragment; referenced fragments are built first, on demand.
class Composer {
 public:
  using Recipe = std::function<Text(Composer&)>;

  // The recipes are moved in and owned. out is held by reference and must outlive the Composer;
  // the only Composer built in this file writes into Storage().
  Composer(std::vector<std::pair<Text, Recipe>> recipes, PhoneticFragments& out)
      : recipes_(std::move(recipes)), out_(out) {}

  // Calls F for each recipe in list order. A fragment already built as another recipe's part is
  // simply found in the map.
  void BuildAll() {
    for (const auto& [pattern, recipe] : recipes_) F(pattern);
  }

  // The fragment of `pattern`.
  const Text& F(std::u16string_view pattern) {
    // A cached fragment is returned without running its recipe again, so a pattern used by many
    // recipes is built once.
    if (auto it = out_.ByPattern.find(pattern); it != out_.ByPattern.end()) return it->second;
    // A linear search over all recipes by name. The recipe runs before emplace and may call F for
    // its parts, so those parts land in the map first. Recipes must not refer to one another in a
    // cycle: nothing marks a fragment as under construction, so F would recurse without end.
    for (const auto& [name, recipe] : recipes_) {
      // If two recipes shared a name, only the first would ever run.
      if (name == pattern) return out_.ByPattern.emplace(name, recipe(*this)).first->second;
    }
    // Reached when a recipe asks for a pattern that has no recipe. The logic_error propagates out
    // of BuildAll and BuildFragments.
    throw std::logic_error("no regular-expression fragment for a pattern");
  }

  // The fragments of `patterns` in sequence, with an optional virama between each two.
  Text J(std::initializer_list<std::u16string_view> patterns) {
    // Example: J({u"b", u"d"}) gives F(b), OptionalVirama, F(d). The pair then matches both BA DA
    // and BA virama DA, with either DA or DDA for d.
    Text out;
    for (std::u16string_view p : patterns) {
      // Nothing goes before the first part, since out is still empty then.
      if (!out.empty()) out += out_.OptionalVirama;
      // F may build the part on demand, so J inside a recipe also pulls in its parts' recipes.
      out += F(p);
    }
    return out;
  }

  // The first fragment, an optional virama, and the second fragment optionally.
  Text ThenMaybe(std::u16string_view first, std::u16string_view second) {
    // Example with Twice(u"b"): (BA)(virama?)((BA))? matches BA, BA virama, BA BA and BA virama
    // BA. A doubled Latin letter therefore also accepts a single Bangla one.
    return F(first) + out_.OptionalVirama + Opt(F(second));
  }

  // A doubled consonant: one letter may stand for the doubled spelling.
  Text Twice(std::u16string_view pattern) { return ThenMaybe(pattern, pattern); }

  // The first fragment optional, then the second after an optional virama.
  Text MaybeThen(std::u16string_view first, std::u16string_view second) {
    // Example: MaybeThen(u"d", u"dh") in the "ddh" recipe matches the dh fragment alone, or after
    // a d fragment and an optional virama.
    return Opt(F(first)) + out_.OptionalVirama + F(second);
  }

 private:
  // Pairs of pattern and recipe, searched in order by F.
  std::vector<std::pair<Text, Composer::Recipe>> recipes_;
  // Where built fragments go; F both reads and writes its ByPattern map.
  PhoneticFragments& out_;
};

// Conjuncts: consonant, virama, consonant.
Text Conjunct(char16_t first, char16_t second) { return Text{first, SignVirama, second}; }

// Returns a new list on each call, and BuildFragments calls it once. Single letters come first,
// then vowel pairs, then consonant clusters grouped by first letter. A cluster recipe usually
// lists the ways its Latin spelling splits into known patterns, each joined by J. For example,
// "bdh" is listed as b+dh, bd+h and b+d+h, so the fragment matches whichever way a word's Bangla
// was written.
std::vector<std::pair<Text, Composer::Recipe>> Recipes() {
  using C = Composer;
  // A plain copy of the virama, which the [=] lambdas capture by value; lambdas that do not use it
  // capture nothing.
  const char16_t v = SignVirama;
  // Letter fragments are the base that everything else builds on. A consonant letter's fragment is
  // a group or class of the Bangla letters it may stand for; for example, t is one of TA, TTA or
  // KhandaTA. The "o" fragment is WordStartO made optional, so it may match nothing. It is read
  // from Storage, which works because BuildFragments sets WordStartO before BuildAll. Some
  // clusters add a fixed conjunct beside the composed forms; for example, "gg" also matches JA +
  // NYA.
  return {
      // Single letters; a letter's fragment serves either case.
      {u"a", [=](C&) { return Cat(u"(([", LetterA, LetterE, u"]", v, LetterYA, SignAA, u"?)|([", LetterAA, LetterE,
                                  u"])|([", ZWJ, ZWNJ, u"]?(", v, LetterYA, u")?", SignAA, u")|(", LetterYYA, SignAA,
                                  u"))"); }},
      {u"b", [](C&) { return Cat(u"(", LetterBA, u")"); }},
      {u"c", [](C&) { return Cat(u"([", LetterCA, LetterCHA, u"])"); }},
      {u"d", [](C&) { return Cat(u"([", LetterDA, LetterDDA, u"])"); }},
      {u"e", [=](C&) { return Cat(u"((", LetterE, v, LetterYA, SignAA, u"?)|([", LetterE, SignE, u"])|([", ZWJ, ZWNJ,
                                  u"]?(", v, LetterYA, u")", SignAA, u")|(", LetterYYA, SignE, u"))"); }},
      {u"f", [](C&) { return Cat(u"(", LetterPHA, u")"); }},
      {u"g", [](C&) { return Cat(u"(", LetterGA, u"|(", Conjunct(LetterJA, LetterNYA), u"))"); }},
      {u"h", [=](C&) { return Cat(u"(", LetterHA, u"|", SignVisarga, u"|(", LetterHA, v, ZWNJ, u"?))"); }},
      {u"i", [](C&) { return Cat(u"(([", LetterI, LetterII, SignI, SignII, u"])|(", LetterYYA, u"[", SignI, SignII,
                                 u"]))"); }},
      {u"j", [](C&) { return Cat(u"(([", LetterJA, LetterYA, u"])|(", LetterJA, SignNukta, u"))"); }},
      {u"k", [](C&) { return Cat(u"(", LetterKA, u")"); }},
      {u"l", [](C&) { return Cat(u"(", LetterLA, u")"); }},
      {u"m", [](C&) { return Cat(u"(", LetterMA, u")"); }},
      {u"n", [](C&) { return Cat(u"([", LetterNA, LetterNNA, SignCandrabindu, LetterNGA, LetterNYA, SignAnusvara,
                                 u"])"); }},
      {u"o", [](C&) { return Storage().WordStartO + u"?"; }},
      {u"p", [](C&) { return Cat(u"(", LetterPA, u")"); }},
      {u"q", [](C&) { return Cat(u"(", LetterKA, u")"); }},
      {u"r", [](C&) { return Cat(u"(([", LetterRA, LetterRRA, LetterRHA, u"])|(", Conjunct(LetterHA, LetterRA),
                                 u"))"); }},
      {u"s", [](C&) { return Cat(u"([", LetterSA, LetterSHA, LetterSSA, u"])"); }},
      {u"t", [](C&) { return Cat(u"([", LetterTA, LetterTTA, LetterKhandaTA, u"])"); }},
      {u"u", [](C&) { return Cat(u"(([", LetterU, LetterUU, SignU, SignUU, u"])|(", LetterYYA, u"[", SignU, SignUU,
                                 u"]))"); }},
      {u"v", [](C&) { return Cat(u"(", LetterBHA, u")"); }},
      {u"w", [=](C&) { return Cat(u"(", LetterO, u"|(", LetterO, LetterYYA, u")|(", v, LetterBA, u"))"); }},
      {u"x", [](C&) { return Cat(u"((", Conjunct(LetterKA, LetterSA), u")|", LetterSSA, u")"); }},
      {u"y", [=](C&) { return Cat(u"(", LetterYYA, u"|(", LetterI, LetterYYA, u")|([", ZWJ, ZWNJ, u"]?", v, LetterYA,
                                  u"))"); }},
      {u"z", [=](C&) { return Cat(u"(", LetterJA, u"|", LetterYA, u"|(", LetterJA, SignNukta, u")|([", ZWJ, ZWNJ,
                                  u"]?", v, LetterYA, u"))"); }},

      // Vowel pairs: the Bangla vowels they may stand for, then the two single fragments.
      {u"aa", [](C& c) { return Alt({Text{LetterAA}, Text{LetterYYA, SignAA}, Text{SignAA},
                                     c.F(u"a") + Opt(c.F(u"a"))}); }},
      {u"au", [](C& c) { return Cat(u"(", LetterAU, u"|", SignAU, u"|", c.F(u"a"), c.F(u"u"), u")"); }},
      {u"az", [](C& c) { return Grp(c.F(u"a") + Opt(c.F(u"z"))); }},
      {u"ai", [](C& c) { return Cat(u"(", LetterAI, u"|", SignAI, u"|", c.F(u"a"), c.F(u"i"), u")"); }},
      {u"ey", [](C& c) { return Alt({Text{LetterE}, Text{LetterI}, Text{SignE}, Text{SignE, LetterI},
                                     Text{LetterE, LetterI}, Text{LetterII}, Text{SignII}, c.F(u"e") + c.F(u"y")}); }},
      {u"ee", [](C& c) { return Alt({Text{LetterI}, Text{LetterII}, Text{SignI}, Text{SignII},
                                     Text{LetterYYA, SignE, LetterI}, c.F(u"e") + c.F(u"e")}); }},
      {u"ia", [](C& c) { return Alt({Text{LetterNYA, SignAA}, c.F(u"i") + c.F(u"a")}); }},
      {u"oo", [](C& c) { return Alt({c.F(u"u"), c.F(u"o") + c.F(u"o")}); }},
      {u"oi", [](C& c) { return Alt({Text{LetterAI}, Text{SignAI}, c.F(u"o") + c.F(u"i")}); }},
      {u"ou", [](C& c) { return Alt({Text{LetterAU}, Text{SignAU}, c.F(u"o") + c.F(u"u")}); }},
      {u"uu", [](C& c) { return Alt({Text{LetterUU}, Text{SignUU}, c.F(u"u") + Opt(c.F(u"u"))}); }},
      {u"rri", [](C& c) { return Alt({Text{LetterVocalicR}, Text{SignVocalicR},
                                      c.F(u"r") + c.F(u"r") + c.F(u"i")}); }},
      {u"ri", [](C& c) { return Alt({Text{LetterVocalicR}, Text{SignVocalicR}, Text{LetterHA, SignVocalicR},
                                     c.F(u"r") + c.F(u"i")}); }},

      // b
      {u"bdh", [](C& c) { return Alt({c.J({u"b", u"dh"}), c.J({u"bd", u"h"}), c.J({u"b", u"d", u"h"})}); }},
      {u"bhl", [](C& c) { return Alt({c.J({u"bh", u"l"}), c.J({u"b", u"hl"}), c.J({u"b", u"h", u"l"})}); }},
      {u"bh", [](C& c) { return Alt({Text{LetterBHA}, c.J({u"b", u"h"})}); }},
      {u"bb", [](C& c) { return Grp(c.Twice(u"b")); }},
      {u"bd", [](C& c) { return Grp(c.J({u"b", u"d"})); }},
      {u"bv", [](C& c) { return Grp(c.MaybeThen(u"b", u"v")); }},
      // c
      {u"chchh", [](C& c) { return Alt({Conjunct(LetterCA, LetterCHA), c.J({u"ch", u"chh"}),
                                        c.J({u"ch", u"ch", u"h"}), c.J({u"c", u"h", u"c", u"h", u"h"})}); }},
      {u"cch", [](C& c) { return Alt({c.J({u"c", u"ch"}), c.J({u"c", u"c", u"h"})}); }},
      {u"chh", [](C& c) { return Alt({c.ThenMaybe(u"ch", u"h"), c.J({u"c", u"hh"}),
                                      c.J({u"c", u"h", u"h"})}); }},
      {u"cng", [](C& c) { return Alt({Conjunct(LetterCA, LetterNYA), c.J({u"c", u"ng"}), c.J({u"c", u"n", u"g"}),
                                      c.J({u"cn", u"g"})}); }},
      {u"ch", [](C& c) { return Alt({Text{LetterCA}, Text{LetterCHA}, c.J({u"c", u"h"})}); }},
      {u"ck", [](C& c) { return Alt({Text{LetterKA}, c.J({u"c", u"k"})}); }},
      {u"cc", [](C& c) { return Grp(c.Twice(u"c")); }},
      {u"cn", [](C& c) { return Grp(c.J({u"c", u"n"})); }},
      // d
      {u"dhm", [](C& c) { return Alt({c.J({u"dh", u"m"}), c.J({u"d", u"hm"}), c.J({u"d", u"h", u"m"})}); }},
      {u"dhn", [](C& c) { return Alt({c.J({u"dh", u"n"}), c.J({u"d", u"hn"}), c.J({u"d", u"h", u"n"})}); }},
      {u"dbh", [](C& c) { return Alt({c.J({u"d", u"bh"}), c.J({u"db", u"h"}), c.J({u"d", u"b", u"h"})}); }},
      {u"ddh", [](C& c) { return Alt({c.MaybeThen(u"d", u"dh"), c.J({u"dd", u"h"}), c.J({u"d", u"d", u"h"})}); }},
      {u"dgh", [](C& c) { return Alt({c.J({u"d", u"gh"}), c.J({u"dg", u"h"}), c.J({u"d", u"g", u"h"})}); }},
      {u"db", [](C& c) { return Grp(c.J({u"d", u"b"})); }},
      {u"dd", [](C& c) { return Grp(c.Twice(u"d")); }},
      {u"dg", [](C& c) { return Grp(c.J({u"d", u"g"})); }},
      {u"dh", [](C& c) { return Alt({Text{LetterDHA}, Text{LetterDDHA}, c.J({u"d", u"h"})}); }},
      // f
      {u"ff", [](C& c) { return Grp(c.Twice(u"f")); }},
      // g
      {u"ggh", [](C& c) { return Alt({c.J({u"gg", u"h"}), c.J({u"g", u"gh"}), c.J({u"g", u"g", u"h"})}); }},
      {u"gdh", [](C& c) { return Alt({c.J({u"g", u"dh"}), c.J({u"g", u"d", u"h"})}); }},
      {u"ghn", [](C& c) { return Alt({c.J({u"gh", u"n"}), c.J({u"g", u"hn"}), c.J({u"g", u"h", u"n"})}); }},
      {u"gh", [](C& c) { return Alt({Text{LetterGHA}, c.J({u"g", u"h"})}); }},
      {u"gg", [](C& c) { return Alt({Conjunct(LetterJA, LetterNYA), c.Twice(u"g")}); }},
      // h
      {u"hl", [](C& c) { return Grp(c.J({u"h", u"l"})); }},
      {u"hh", [](C& c) { return Grp(c.J({u"h", u"h"})); }},
      {u"hm", [](C& c) { return Grp(c.J({u"h", u"m"})); }},
      {u"hn", [](C& c) { return Grp(c.J({u"h", u"n"})); }},
      // j
      {u"jng", [](C& c) { return Alt({Conjunct(LetterJA, LetterNYA), c.J({u"j", u"ng"}), c.J({u"j", u"n", u"g"})}); }},
      {u"jjh", [](C& c) { return Alt({c.MaybeThen(u"j", u"jh"), Conjunct(LetterHA, LetterYA), c.J({u"jj", u"h"}),
                                      c.J({u"j", u"j", u"h"})}); }},
      {u"jj", [](C& c) { return Alt({Conjunct(LetterHA, LetterYA), c.Twice(u"j")}); }},
      {u"jh", [](C& c) { return Alt({Text{LetterJHA}, c.J({u"j", u"h"})}); }},
      // k
      {u"kshm", [](C& c) { return Alt({c.J({u"ksh", u"m"}), c.J({u"k", u"shm"}), c.J({u"ks", u"hm"}),
                                       c.J({u"k", u"sh", u"m"}), c.J({u"k", u"s", u"h", u"m"})}); }},
      {u"kkhm", [](C& c) { return Alt({c.J({u"kkh", u"m"}), c.J({u"kk", u"hm"}), c.J({u"k", u"k", u"h", u"m"}),
                                       c.J({u"k", u"kh", u"m"})}); }},
      {u"kshn", [](C& c) { return Alt({c.J({u"ksh", u"n"}), c.J({u"k", u"shn"}), c.J({u"ks", u"hn"}),
                                       c.J({u"k", u"sh", u"n"}), c.J({u"k", u"s", u"h", u"n"})}); }},
      {u"kkhn", [](C& c) { return Alt({c.J({u"kkh", u"n"}), c.J({u"kk", u"hn"}), c.J({u"k", u"k", u"h", u"n"}),
                                       c.J({u"k", u"kh", u"n"})}); }},
      {u"ksh", [](C& c) { return Alt({c.J({u"k", u"sh"}), c.J({u"ks", u"h"}), c.J({u"k", u"s", u"h"})}); }},
      {u"kkh", [](C& c) { return Alt({Conjunct(LetterKA, LetterSSA), c.J({u"kk", u"h"}), c.MaybeThen(u"k", u"kh"),
                                      c.J({u"k", u"k", u"h"})}); }},
      {u"kxm", [](C& c) { return Alt({c.J({u"kx", u"m"}), c.J({u"k", u"xm"}), c.J({u"k", u"x", u"m"})}); }},
      {u"kxn", [](C& c) { return Alt({c.J({u"kx", u"n"}), c.J({u"k", u"xn"}), c.J({u"k", u"x", u"n"})}); }},
      {u"kh", [](C& c) { return Alt({Text{LetterKHA}, Conjunct(LetterKA, LetterSSA), c.J({u"k", u"h"})}); }},
      {u"kk", [](C& c) { return Grp(c.Twice(u"k")); }},
      {u"ks", [](C& c) { return Grp(c.J({u"k", u"s"})); }},
      {u"kx", [](C& c) { return Alt({Conjunct(LetterKA, LetterSSA), c.J({u"k", u"x"})}); }},
      // l
      {u"lkh", [](C& c) { return Alt({c.J({u"l", u"kh"}), c.J({u"lk", u"h"}), c.J({u"l", u"k", u"h"})}); }},
      {u"lgh", [](C& c) { return Alt({c.J({u"l", u"gh"}), c.J({u"lg", u"h"}), c.J({u"l", u"g", u"h"})}); }},
      {u"lph", [](C& c) { return Alt({c.J({u"l", u"ph"}), c.J({u"lp", u"h"}), c.J({u"l", u"p", u"h"})}); }},
      {u"ldh", [](C& c) { return Alt({c.J({u"l", u"dh"}), c.J({u"ld", u"h"}), c.J({u"l", u"d", u"h"})}); }},
      {u"lbh", [](C& c) { return Alt({c.J({u"l", u"bh"}), c.J({u"lb", u"h"}), c.J({u"l", u"b", u"h"})}); }},
      {u"ll", [](C& c) { return Alt({Conjunct(LetterHA, LetterLA), c.MaybeThen(u"l", u"l"), c.J({u"l", u"l"})}); }},
      {u"lk", [](C& c) { return Grp(c.J({u"l", u"k"})); }},
      {u"lg", [](C& c) { return Grp(c.J({u"l", u"g"})); }},
      {u"lp", [](C& c) { return Grp(c.J({u"l", u"p"})); }},
      {u"ld", [](C& c) { return Grp(c.J({u"l", u"d"})); }},
      {u"lb", [](C& c) { return Grp(c.J({u"l", u"b"})); }},
      // m
      {u"mbh", [](C& c) { return Alt({c.J({u"m", u"bh"}), c.J({u"mb", u"h"}), c.J({u"m", u"b", u"h"})}); }},
      {u"mph", [](C& c) { return Alt({c.J({u"m", u"ph"}), c.J({u"mp", u"h"}), c.J({u"m", u"p", u"h"})}); }},
      {u"mth", [](C& c) { return Alt({c.J({u"m", u"th"}), c.J({u"mt", u"h"}), c.J({u"m", u"t", u"h"})}); }},
      {u"mm", [](C& c) { return Alt({Conjunct(LetterHA, LetterMA), c.Twice(u"m")}); }},
      {u"mb", [](C& c) { return Grp(c.J({u"m", u"b"})); }},
      {u"mp", [](C& c) { return Grp(c.J({u"m", u"p"})); }},
      {u"mt", [](C& c) { return Grp(c.J({u"m", u"t"})); }},
      // n
      {u"ngksh", [](C& c) { return Alt({c.J({u"ngk", u"sh"}), c.J({u"ng", u"k", u"sh"}), c.J({u"ng", u"ksh"}),
                                        c.J({u"ng", u"ks", u"h"}), c.J({u"n", u"g", u"k", u"s", u"h"})}); }},
      {u"ngkkh", [](C& c) { return Alt({c.J({u"ng", u"kkh"}), c.J({u"ngk", u"kh"}), c.J({u"ng", u"k", u"kh"}),
                                        c.J({u"ng", u"kk", u"h"}), c.J({u"n", u"g", u"k", u"k", u"h"})}); }},
      {u"ngch", [](C& c) { return Alt({c.J({u"ng", u"ch"}), c.J({u"ngc", u"h"}), c.J({u"n", u"g", u"c", u"h"})}); }},
      {u"nggh", [](C& c) { return Alt({c.J({u"ng", u"gh"}), c.J({u"n", u"gg", u"h"}), c.J({u"n", u"ggh"}),
                                       c.J({u"n", u"g", u"g", u"h"}), c.J({u"ng", u"g", u"h"}),
                                       c.J({u"ngg", u"h"})}); }},
      {u"ngkx", [](C& c) { return Alt({c.J({u"ng", u"kx"}), c.J({u"ngk", u"x"}), c.J({u"n", u"g", u"kx"}),
                                       c.J({u"n", u"g", u"k", u"x"})}); }},
      {u"ngjh", [](C& c) { return Alt({c.J({u"ng", u"jh"}), c.J({u"ngj", u"h"}), c.J({u"n", u"g", u"j", u"h"})}); }},
      {u"ngkh", [](C& c) { return Alt({c.J({u"ng", u"kh"}), c.J({u"ng", u"k", u"h"}), c.J({u"n", u"g", u"k", u"h"}),
                                       c.J({u"ngk", u"h"})}); }},
      {u"nsh", [](C& c) { return Alt({c.J({u"n", u"sh"}), c.J({u"n", u"s", u"h"})}); }},
      {u"ndh", [](C& c) { return Alt({c.J({u"n", u"dh"}), c.J({u"nd", u"h"}), c.J({u"n", u"d", u"h"})}); }},
      {u"nkh", [](C& c) { return Alt({c.J({u"n", u"kh"}), c.J({u"nk", u"h"}), c.J({u"n", u"k", u"h"})}); }},
      {u"nth", [](C& c) { return Alt({c.J({u"n", u"th"}), c.J({u"nt", u"h"}), c.J({u"n", u"t", u"h"})}); }},
      {u"ngj", [](C& c) { return Alt({c.J({u"ng", u"j"}), c.J({u"n", u"g", u"j"})}); }},
      {u"ngm", [](C& c) { return Alt({c.J({u"ng", u"m"}), c.J({u"n", u"g", u"m"})}); }},
      {u"ngg", [](C& c) { return Alt({Conjunct(LetterNGA, LetterGA), c.J({u"ng", u"g"}), c.J({u"n", u"g", u"g"})}); }},
      {u"ngx", [](C& c) { return Alt({c.J({u"ng", u"x"}), c.J({u"n", u"g", u"x"})}); }},
      {u"ngk", [](C& c) { return Alt({c.J({u"ng", u"k"}), c.J({u"n", u"g", u"k"})}); }},
      {u"ngh", [](C& c) { return Alt({Conjunct(LetterNGA, LetterGHA), c.J({u"n", u"gh"}), c.J({u"n", u"g", u"h"})}); }},
      {u"nch", [](C& c) { return Alt({c.J({u"n", u"ch"}), c.J({u"nc", u"h"}), c.J({u"n", u"c", u"h"})}); }},
      {u"njh", [](C& c) { return Alt({c.J({u"n", u"jh"}), c.J({u"nj", u"h"}), c.J({u"n", u"j", u"h"})}); }},
      {u"ngc", [](C& c) { return Alt({c.J({u"ng", u"c"}), c.J({u"n", u"g", u"c"})}); }},
      {u"nc", [](C& c) { return Alt({Conjunct(LetterNYA, LetterCA), c.J({u"n", u"c"})}); }},
      {u"nn", [](C& c) { return Alt({Conjunct(LetterHA, LetterNNA), Conjunct(LetterHA, LetterNA), c.Twice(u"n")}); }},
      {u"ng", [](C& c) { return Alt({Text{LetterNGA}, Text{SignAnusvara}, Text{LetterNYA},
                                     Conjunct(LetterNGA, LetterGA), c.J({u"n", u"g"})}); }},
      {u"nk", [](C& c) { return Alt({Conjunct(LetterNGA, LetterKA), c.J({u"n", u"k"})}); }},
      {u"nj", [](C& c) { return Alt({Conjunct(LetterNYA, LetterJA), c.J({u"n", u"j"})}); }},
      {u"nd", [](C& c) { return Grp(c.J({u"n", u"d"})); }},
      {u"nt", [](C& c) { return Grp(c.J({u"n", u"t"})); }},
      // p, q
      {u"phl", [](C& c) { return Alt({c.J({u"ph", u"l"}), c.J({u"p", u"hl"}), c.J({u"p", u"h", u"l"})}); }},
      {u"ph", [](C& c) { return Alt({Text{LetterPHA}, c.J({u"p", u"h"})}); }},
      {u"pp", [](C& c) { return Grp(c.Twice(u"p")); }},
      {u"qq", [](C& c) { return Grp(c.Twice(u"q")); }},
      // r
      {u"rh", [](C& c) { return Alt({c.F(u"r"), c.J({u"r", u"h"})}); }},
      // s
      {u"shsh", [](C& c) { return Alt({c.MaybeThen(u"sh", u"sh"), c.J({u"s", u"h", u"s", u"h"})}); }},
      {u"ssh", [](C& c) { return Alt({c.MaybeThen(u"s", u"sh"), c.J({u"s", u"s", u"h"})}); }},
      {u"shm", [](C& c) { return Alt({c.J({u"sh", u"m"}), c.J({u"s", u"hm"}), c.J({u"s", u"h", u"m"})}); }},
      {u"shn", [](C& c) { return Alt({c.J({u"sh", u"n"}), c.J({u"s", u"hn"}), c.J({u"s", u"h", u"n"})}); }},
      {u"ss", [](C& c) { return Grp(c.Twice(u"s")); }},
      {u"sh", [](C& c) { return Alt({Text{LetterSA}, Text{LetterSHA}, Text{LetterSSA}, c.J({u"s", u"h"})}); }},
      // t
      {u"thth", [](C& c) { return Alt({Conjunct(LetterTA, LetterTHA), c.MaybeThen(u"th", u"th"),
                                       c.J({u"t", u"h", u"t", u"h"})}); }},
      {u"tth", [](C& c) { return Alt({c.MaybeThen(u"t", u"th"), c.J({u"tt", u"h"}), c.J({u"t", u"t", u"h"})}); }},
      {u"tt", [](C& c) { return Grp(c.Twice(u"t")); }},
      {u"th", [](C& c) { return Alt({Text{LetterTHA}, Text{LetterTTHA}, c.J({u"t", u"h"})}); }},
      // v, x, z
      {u"vv", [](C& c) { return Grp(c.Twice(u"v")); }},
      {u"xm", [](C& c) { return Grp(c.J({u"x", u"m"})); }},
      {u"xn", [](C& c) { return Grp(c.J({u"x", u"n"})); }},
      {u"zzh", [](C& c) { return Alt({Conjunct(LetterHA, LetterYA), c.J({u"z", u"zh"}), c.J({u"zz", u"h"}),
                                      c.J({u"z", u"z", u"h"})}); }},
      // zh stands for the sounds of jh: it is built from j, not from z.
      {u"zh", [](C& c) { return Alt({Text{LetterJHA}, c.J({u"j", u"h"})}); }},
      {u"zz", [](C& c) { return Alt({Conjunct(LetterHA, LetterYA), c.Twice(u"z")}); }},
  };
}

}  // namespace

// A read-only lookup. Unlike Composer::F it never builds, so every pattern throws out_of_range
// until BuildFragments has run, and a pattern with no recipe always throws.
const std::u16string& PhoneticFragments::Of(std::u16string_view pattern) const {
  auto it = ByPattern.find(pattern);
  if (it == ByPattern.end()) throw std::out_of_range("no regular-expression fragment for a pattern");
  return it->second;
}

void BuildFragments() {
  // A reference, so the fields set below and the map the Composer fills are the shared storage
  // itself.
  PhoneticFragments& f = Storage();
  // A non-empty map means a build already ran, so later calls return at once without rebuilding.
  if (!f.ByPattern.empty()) return;
  // Set before BuildAll because J, ThenMaybe and MaybeThen copy it into every fragment they build.
  f.OptionalVirama = Cat(u"(", SignVirama, u"?)");
  f.OptionalPhala = Cat(u"(", SignVirama, u"[", LetterYA, LetterBA, LetterMA, u"])?");
  f.OptionalSign = Cat(u"([", SignVisarga, SignCandrabindu, u"]?)");
  // Also set before BuildAll, because the "o" recipe reads it from Storage rather than through the
  // Composer.
  f.WordStartO = Cat(u"(([", LetterO, SignO, LetterA, u"])|(", Conjunct(LetterA, LetterYA), u")|(", LetterYYA,
                     SignO, u"?))");
  // A temporary Composer writing into f. Once BuildAll returns, every recipe's pattern has an
  // entry in f.ByPattern.
  Composer(Recipes(), f).BuildAll();
}

// Returns the one shared table. It is empty until BuildFragments runs, and Of on it throws for
// every pattern until then.
const PhoneticFragments& Fragments() { return Storage(); }

}  // namespace quilo
