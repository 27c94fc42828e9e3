// The KEYS notation of the CLI and the whole-system tests.
#include <gtest/gtest.h>

#include <string>

#include "platform/Win32Types.h"
#include "platform/sim/KeysNotation.h"

namespace quilo::sim {
namespace {

// "+A -A" for a press and release of A; modifiers by their code ("+A0" left Shift).
std::string Strokes(std::string_view keys) {
  // Renders the parsed strokes. An action becomes "<Verb name[=text]>". A key stroke becomes '+'
  // for down or '-' for up, followed by the letter or digit itself or else two hex digits, so left
  // Shift (0xA0) prints "+A0" while the A key prints "+A".
  std::string out;
  for (const auto& stroke : ParseKeys(keys)) {
    char text[8];
    if (stroke.action) {
      // The name is picked by the verb's integer value, so this order has to follow the order of
      // the verb's enumerators.
      const char* verbs[] = {"Click", "DblClick", "Tray", "Pick", "Text", "Answer", "File", "Font", "Wait"};
      std::string action = std::string("<") + verbs[static_cast<int>(stroke.action->verb)] + " " + stroke.action->name;
      // "=text" is added only when the text is not empty. An empty file name still prints its
      // trailing space, giving "<File >".
      if (!stroke.action->text.empty()) action += "=" + stroke.action->text;
      out += (out.empty() ? "" : " ") + action + ">";
      continue;
    }
    // Letters and digits have virtual-key codes equal to their ASCII values, so they print as
    // themselves. The space, 0x20, prints as "20".
    if ((stroke.vk >= 'A' && stroke.vk <= 'Z') || (stroke.vk >= '0' && stroke.vk <= '9'))
      std::snprintf(text, sizeof text, "%c%c", stroke.down ? '+' : '-', stroke.vk);
    else
      std::snprintf(text, sizeof text, "%c%02X", stroke.down ? '+' : '-', stroke.vk);
    out += out.empty() ? text : std::string(" ") + text;
  }
  return out;
}

// Each character becomes the US keys that type it. Shifted characters are wrapped in a press and
// release of left Shift (A0), so "1!" uses the 1 key twice, the second time inside Shift.
TEST(KeysNotation, CharactersAreTheUsKeysThatTypeThem) {
  const std::pair<const char*, const char*> cases[] = {
      {"a", "+A -A"},
      {"A", "+A0 +A -A -A0"},
      {"1!", "+1 -1 +A0 +1 -1 -A0"},
      {" ", "+20 -20"},
      {";:'\"", "+BA -BA +A0 +BA -BA -A0 +DE -DE +A0 +DE -DE -A0"},
      {"}", "+A0 +DD -DD -A0"},
      {"~`", "+A0 +C0 -C0 -A0 +C0 -C0"},
  };
  for (const auto& [keys, strokes] : cases) EXPECT_EQ(Strokes(keys), strokes) << keys;
}

// Names in braces ignore case ("{f1}"). Modifiers are pressed in the order written and released in
// reverse, so {Ctrl+Alt+B} gives +A2 +A4 +B -B -A4 -A2. {LBRACE} is the shifted DB key.
TEST(KeysNotation, NamedKeysAndModifiers) {
  const std::pair<const char*, const char*> cases[] = {
      {"{F10}", "+79 -79"},
      {"{f1}{F12}", "+70 -70 +7B -7B"},
      {"{ENTER}{BS}{DEL}{SPACE}", "+0D -0D +08 -08 +2E -2E +20 -20"},
      {"{NUM0}{NUM9}{NUMDOT}", "+60 -60 +69 -69 +6E -6E"},
      {"{LBRACE}", "+A0 +DB -DB -A0"},
      {"{Ctrl+Alt+B}", "+A2 +A4 +B -B -A4 -A2"},
      {"{Shift+F10}", "+A0 +79 -79 -A0"},
      {"{RAlt+K}", "+A5 +K -K -A5"},
      {"{RCtrl+RShift+Win+7}", "+A3 +A1 +5B +7 -7 -5B -A1 -A3"},
      {"{ctrl+space}", "+A2 +20 -20 -A2"},
  };
  for (const auto& [keys, strokes] : cases) EXPECT_EQ(Strokes(keys), strokes) << keys;
}

// Each action becomes one stroke between the keys. The verb ends at the first colon, so
// "C:\\x.kbl" stays whole. For Pick and Text the first '=' separates name from text, and later
// ones stay in the text ("a=b c").
TEST(KeysNotation, UserActionsStandBetweenTheKeys) {
  const std::pair<const char*, const char*> cases[] = {
      {"{Click:LayoutListIco}a", "<Click LayoutListIco> +A -A"},
      {"{Click:Quilo Phonetic}", "<Click Quilo Phonetic>"},
      {"{dblclick:sButton1}", "<DblClick sButton1>"},
      {"{Tray:Menu}{Tray:DblClick}", "<Tray Menu> <Tray DblClick>"},
      {"{Pick:sComboBox2=F9}", "<Pick sComboBox2=F9>"},
      {"{Text:Edit=a=b c}", "<Text Edit=a=b c>"},
      {"{Answer:Yes}{File:C:\\x.kbl}{File:}", "<Answer Yes> <File C:\\x.kbl> <File >"},
      {"{Font:Quilopata,12}{Wait:250}", "<Font Quilopata,12> <Wait 250>"},
  };
  for (const auto& [keys, strokes] : cases) EXPECT_EQ(Strokes(keys), strokes) << keys;
}

// Each of these strings must throw KeysError: an unclosed brace, an unknown name or verb, a
// modifier with no key or with two letters, a tab, a Pick with no '=', or a Wait that is empty or
// has a unit.
TEST(KeysNotation, MalformedKeysAreRejected) {
  for (const char* keys : {"{", "{F13}", "{FOO}", "{Ctrl+}", "{Hyper+A}", "{}", "a\tb", "{Ctrl+AB}", "{Hover:X}",
                           "{Pick:sComboBox2}", "{Wait:}", "{Wait:1s}"})
    EXPECT_THROW(ParseKeys(keys), KeysError) << keys;
}

}  // namespace
}  // namespace quilo::sim
