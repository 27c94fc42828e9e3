/*
 * Holds two fixed tables for the phonetic layout view. One is an ordered list of Latin spellings
 * with their Bangla output. The other maps each of the 47 key names to the Normal and Shift texts
 * drawn on that key. Both are built once, on first call, and returned by reference.
 */
#include "layouts/PhoneticChart.h"

namespace quilo {

const std::vector<std::pair<std::u16string, std::u16string>>& PhoneticLetterRows() {
  // Uses a vector of pairs rather than a map, so spellings listed twice ("rri", "OI", "OU") keep
  // both rows in the listed order.
  static const std::vector<std::pair<std::u16string, std::u16string>> rows = {
      {u"kh", u"\u0996"},
      {u"gh", u"\u0998"},
      {u"ch", u"\u099B"},
      {u"Ng", u"\u0999"},
      {u"jh", u"\u099D"},
      {u"NG", u"\u099E"},
      {u"Th", u"\u09A0"},
      {u"Dh", u"\u09A2"},
      {u"th", u"\u09A5"},
      {u"dh", u"\u09A7"},
      {u"ph", u"\u09AB"},
      {u"bh", u"\u09AD"},
      {u"sh", u"\u09B6"},
      {u"Sh", u"\u09B7"},
      {u"Rh", u"\u09DD"},
      {u"t``", u"\u09CE"},
      {u"ng", u"\u0982"},
      {u"rri", u"\u098B"},
      {u"rri", u"\u09C3"},
      {u"a", u"\u09BE"},
      {u"e", u"\u09C7"},
      {u"OI", u"\u0990"},
      {u"OI", u"\u09C8"},
      {u"O", u"\u09CB"},
      {u"OU", u"\u0994"},
      {u"OU", u"\u09CC"},
      {u"w", u"\u09CD\u200C\u09AC"},
      {u"y", u"\u09CD\u200C\u09AF"},
      {u"Z", u"\u09CD\u200C\u09AF"},
      {u"r", u"\u09CD\u200C\u09B0"},
      {u"rr", u"\u09B0\u09CD\u200C\u200C"},
      {u",,", u"\u09CD\u200C"},
      {u":`", u":\u200C"},
  };
  // A function-local static is initialised once, on the first call, and C++11 makes that
  // initialisation thread-safe; callers may keep the reference.
  return rows;
}

const std::map<std::u16string, LayoutKeyTexts>& PhoneticKeyTexts() {
  // An immediately invoked lambda lets the map be filled in a loop yet stay const.
  static const std::map<std::u16string, LayoutKeyTexts> keys = [] {
    // Has one entry for each of the 47 names the on-screen keyboard rows use: ten digits, 26
    // letters and eleven punctuation keys; each pair is (Normal, Shift).
    const std::pair<const char16_t*, std::pair<std::u16string, std::u16string>> texts[] = {
        {u"0", {u"\u09E6", u")"}},
        {u"1", {u"\u09E7", u"!"}},
        {u"2", {u"\u09E8", u"@"}},
        {u"3", {u"\u09E9", u"#"}},
        {u"4", {u"\u09EA", u"\u09F3"}},
        {u"5", {u"\u09EB", u"%"}},
        {u"6", {u"\u09EC", u"\u0981"}},
        {u"7", {u"\u09ED", u"&"}},
        {u"8", {u"\u09EE", u"*"}},
        {u"9", {u"\u09EF", u"("}},
        {u"A", {u"\u0986", u"\u0986"}},
        {u"B", {u"\u09AC", u"\u09AC"}},
        {u"C", {u"\u099A", u"\u099A"}},
        {u"D", {u"\u09A6", u"\u09A1"}},
        {u"E", {u"\u098F", u"\u098F"}},
        {u"F", {u"\u09AB", u"\u09AB"}},
        {u"G", {u"\u0997", u"\u0997"}},
        {u"H", {u"\u09B9", u"\u09B9"}},
        {u"I", {u"\u0987", u"\u0988"}},
        {u"J", {u"\u099C", u"\u099C\u09BC"}},
        {u"K", {u"\u0995", u"\u0995"}},
        {u"L", {u"\u09B2", u"\u09B2"}},
        {u"M", {u"\u09AE", u"\u09AE"}},
        {u"N", {u"\u09A8", u"\u09A3"}},
        {u"O", {u"\u0985", u"\u0993"}},
        {u"P", {u"\u09AA", u"\u09AA"}},
        {u"Q", {u"\u0995", u"\u0995"}},
        {u"R", {u"\u09B0", u"\u09DC"}},
        {u"S", {u"\u09B8", u"\u09B6"}},
        {u"T", {u"\u09A4", u"\u099F"}},
        {u"U", {u"\u0989", u"\u098A"}},
        {u"V", {u"\u09AD", u"\u09AD"}},
        {u"W", {u"\u0993", u"\u0993"}},
        {u"X", {u"\u098F\u0995\u09CD\u09B8", u"\u098F\u0995\u09CD\u09B8"}},
        {u"Y", {u"\u09DF", u"\u09DF"}},
        {u"Z", {u"\u09AF", u"\u09CD\u09AF"}},
        {u"SEMICOLON", {u";", u"\u0983"}},
        {u"SLASH", {u"/", u"?"}},
        {u"TILDE", {u"/", u"~"}},
        {u"LBRACKET", {u"[", u"{"}},
        {u"BACKSLASH", {u"\\", u"."}},
        {u"RBRACKET", {u"]", u"}"}},
        {u"APOSTROPHE", {u"'", u"\""}},
        {u"MINUS", {u"-", u"_"}},
        {u"PLUS", {u"=", u"+"}},
        {u"PERIOD", {u"\u0964", u">"}},
        {u"COMMA", {u",", u"<"}},
    };
    std::map<std::u16string, LayoutKeyTexts> result;
    for (const auto& [name, columns] : texts) {
      // Only Normal and Shift are set; AltGr, ShiftAltGr and both options keep their default
      // values.
      result[name].Normal = columns.first;
      result[name].Shift = columns.second;
    }
    return result;
  }();
  return keys;
}

}  // namespace quilo
