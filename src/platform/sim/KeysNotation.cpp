/*
 * Turns KEYS text into the ordered list of key presses, releases, faults and user actions that it
 * stands for. ParseKeys walks the text one character at a time. A plain character becomes the US
 * key that types it. For braced text, Event is tried first, then Action, and only then a modifier
 * chain ending in a key. Stroke wraps each key in its modifiers, so every press it adds is matched
 * by a release. Any text that none of these accepts raises KeysError.
 */
#include "platform/sim/KeysNotation.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <utility>

#include "platform/UsKeys.h"
#include "platform/Win32Types.h"

namespace quilo::sim {

namespace {

// A virtual key, and whether left Shift must be held around it.
struct Key {
  int vk;
  bool shift;
};

struct Named {
  std::string_view name;
  int vk;
  bool shift = false;
};

// A "{" in the text always opens braces, so LBRACE types it as Shift plus the bracket key.
constexpr Named NamedKeys[] = {
    {"ENTER", VK_RETURN},     {"TAB", VK_TAB},          {"ESC", VK_ESCAPE},        {"BS", VK_BACK},
    {"DEL", VK_DELETE},       {"INS", VK_INSERT},       {"HOME", VK_HOME},         {"END", VK_END},
    {"PGUP", VK_PRIOR},       {"PGDN", VK_NEXT},        {"LEFT", VK_LEFT},         {"RIGHT", VK_RIGHT},
    {"UP", VK_UP},            {"DOWN", VK_DOWN},        {"SPACE", VK_SPACE},       {"CAPSLOCK", VK_CAPITAL},
    {"NUMLOCK", VK_NUMLOCK},  {"NUMDOT", VK_DECIMAL},   {"NUMPLUS", VK_ADD},       {"NUMMINUS", VK_SUBTRACT},
    {"NUMSTAR", VK_MULTIPLY}, {"NUMSLASH", VK_DIVIDE},  {"LBRACE", VK_OEM_4, true},
};

// Plain CTRL, ALT and SHIFT mean the left keys. Only the R-prefixed names reach the right keys,
// and WIN has no right-hand name.
constexpr Named Modifiers[] = {
    {"CTRL", VK_LCONTROL}, {"RCTRL", VK_RCONTROL}, {"ALT", VK_LMENU}, {"RALT", VK_RMENU},
    {"SHIFT", VK_LSHIFT},  {"RSHIFT", VK_RSHIFT},  {"WIN", VK_LWIN},
};

std::optional<Key> CharacterKey(char c) {
  // A lowercase letter is its uppercase key code without Shift. For example, 'q' gives vk 'Q' and
  // shift false.
  if (c >= 'a' && c <= 'z') return Key{c - 'a' + 'A', false};
  if (c >= 'A' && c <= 'Z') return Key{c, true};
  // A character that is neither a letter nor in the UsKeys table cannot be typed.
  for (const auto& key : platform::UsKeys) {
    if (key.normal == c) return Key{key.vk, false};
    if (key.shifted == c) return Key{key.vk, true};
  }
  return std::nullopt;
}

std::string Upper(std::string_view text) {
  std::string result(text);
  for (auto& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

// A key inside braces: a name, a letter or a digit.
Key BracedKey(std::string_view text) {
  const std::string name = Upper(text);
  for (const auto& named : NamedKeys)
    if (named.name == name) return Key{named.vk, named.shift};
  if (name.size() >= 2 && name[0] == 'F') {
    const int n = std::atoi(name.c_str() + 1);
    // Rebuilding the name rejects forms such as "F05" or "F5X": atoi reads 5 from both, but
    // neither equals "F5".
    if (n >= 1 && n <= 12 && name == "F" + std::to_string(n)) return Key{VK_F1 + n - 1, false};
  }
  // "NUM7" gives VK_NUMPAD0 + 7. Longer names such as NUMDOT were already matched in NamedKeys.
  if (name.size() == 4 && name.starts_with("NUM") && std::isdigit(static_cast<unsigned char>(name[3])))
    return Key{VK_NUMPAD0 + (name[3] - '0'), false};
  // The name is already uppercase, so {a} and {A} both give vk 'A' with no Shift.
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) return Key{name[0], false};
  throw KeysError("unknown key {" + std::string(text) + "}");
}

constexpr std::pair<std::string_view, UiVerb> Verbs[] = {
    {"CLICK", UiVerb::Click}, {"DBLCLICK", UiVerb::DblClick}, {"TRAY", UiVerb::Tray},
    {"PICK", UiVerb::Pick},   {"TEXT", UiVerb::Text},         {"ANSWER", UiVerb::Answer},
    {"FILE", UiVerb::File},   {"FONT", UiVerb::Font},         {"WAIT", UiVerb::Wait},
    {"DRAG", UiVerb::Drag},   {"DPI", UiVerb::Dpi},
};

bool WholeNumber(std::string_view text, bool signedNumber) {
  if (signedNumber && !text.empty() && text[0] == '-') text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "{VERB:ARGUMENT}"; nothing when the braces hold a key.
std::optional<UiAction> Action(std::string_view inside) {
  const auto colon = inside.find(':');
  // Braced text without a colon is a key or a modifier chain, never an action.
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string verb = Upper(inside.substr(0, colon));
  const std::string_view argument = inside.substr(colon + 1);
  for (const auto& [name, value] : Verbs) {
    if (name != verb) continue;
    // For verbs with no "=" form, `name` keeps the whole argument. For example, {File:C:\x.txt}
    // splits only at the first colon.
    UiAction action{value, std::string(argument), {}};
    if (value == UiVerb::Pick || value == UiVerb::Text || value == UiVerb::Drag) {
      const auto eq = argument.find('=');
      // The text is split at the first "=", so TEXT may itself contain "=".
      if (eq == std::string_view::npos) throw KeysError("{" + std::string(inside) + "} needs NAME=TEXT");
      action.name = argument.substr(0, eq);
      action.text = argument.substr(eq + 1);
    }
    if (value == UiVerb::Wait && !WholeNumber(argument, false))
      throw KeysError("{" + std::string(inside) + "} needs milliseconds");
    if (value == UiVerb::Dpi && !WholeNumber(argument, false))
      throw KeysError("{" + std::string(inside) + "} needs dots per inch");
    if (value == UiVerb::Drag) {
      const auto comma = action.text.find(',');
      // Both DX and DY may carry one leading minus. For example, "-5,12" passes, while "5" and
      // "5,+1" are rejected.
      if (comma == std::string::npos || !WholeNumber(std::string_view(action.text).substr(0, comma), true) ||
          !WholeNumber(std::string_view(action.text).substr(comma + 1), true))
        throw KeysError("{" + std::string(inside) + "} needs NAME=DX,DY");
    }
    return action;
  }
  // Any colon form that Event did not take and whose verb is not listed ends up here. A key chain
  // containing ':' therefore never reaches key parsing.
  throw KeysError("unknown action {" + std::string(inside) + "}");
}

void Stroke(std::vector<KeyStroke>& out, const std::vector<int>& held, Key key) {
  std::vector<int> modifiers = held;
  if (key.shift) modifiers.push_back(VK_LSHIFT);
  const auto press = [&out](int vk, bool down) { out.push_back({vk, down, StrokeKind::Key, 0, std::nullopt}); };
  for (int vk : modifiers) press(vk, true);
  press(key.vk, true);
  press(key.vk, false);
  // Modifiers go down in the order given and come up in reverse. For "A", the order is LSHIFT
  // down, A down, A up, LSHIFT up.
  for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) press(*it, false);
}

// A whole number after "NAME:" in braces.
int Number(std::string_view text, std::string_view what) {
  // At most six digits keeps stoi within int range. No sign is accepted, so the number is never
  // negative.
  if (text.empty() || text.size() > 6 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    throw KeysError(std::string(what) + " needs a number");
  return std::stoi(std::string(text));
}

// The braced forms of faults and clicks into the field. False for anything else.
bool Event(std::vector<KeyStroke>& out, std::string_view inside) {
  const auto colon = inside.find(':');
  const std::string name = Upper(inside.substr(0, colon));
  const std::string_view argument = colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
  // HookLost takes no argument. "{HookLost:x}" falls through to the checks below and is rejected
  // there.
  if (name == "HOOKLOST" && colon == std::string_view::npos) {
    out.push_back({0, true, StrokeKind::HookLost, 0, std::nullopt});
  } else if (colon == std::string_view::npos) {
    return false;
  } else if (name == "WINDOW") {
    const int n = Number(argument, "{Window:N}");
    // ClickAt accepts 0, but Window numbering starts at 1.
    if (n < 1) throw KeysError("windows are numbered from 1");
    out.push_back({0, true, StrokeKind::Window, n, std::nullopt});
  } else if (name == "CLICKAT") {
    out.push_back({0, true, StrokeKind::ClickAt, Number(argument, "{ClickAt:N}"), std::nullopt});
  } else if (name == "DROP") {
    const std::string key = Upper(argument);
    int vk = 0;
    for (const auto& m : Modifiers)
      if (m.name == key) vk = m.vk;
    if (vk == 0) vk = BracedKey(argument).vk;
    out.push_back({vk, true, StrokeKind::Key, 0, std::nullopt});
    // The press passes the hook as usual, but the release is marked so that it reaches the
    // applications without passing the hook.
    out.push_back({vk, false, StrokeKind::DropRelease, 0, std::nullopt});
  } else {
    // Returning false, rather than throwing, lets Action decide between a valid verb and an
    // unknown one.
    return false;  // a user action, or no form at all
  }
  return true;
}

}  // namespace

std::vector<KeyStroke> ParseKeys(std::string_view keys) {
  std::vector<KeyStroke> out;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const char c = keys[i];
    if (c != '{') {
      auto key = CharacterKey(c);
      if (!key) throw KeysError(std::string("no key types '") + c + "'");
      Stroke(out, {}, *key);
      continue;
    }
    // Braces do not nest: the first "}" after the "{" closes them.
    const auto close = keys.find('}', i);
    if (close == std::string_view::npos) throw KeysError("unclosed { in keys");
    const auto inside = keys.substr(i + 1, close - i - 1);
    // The loop's ++i then resumes just past the "}".
    i = close;
    if (Event(out, inside)) continue;
    if (auto action = Action(inside)) {
      KeyStroke stroke;
      stroke.action = std::move(action);
      out.push_back(std::move(stroke));
      continue;
    }
    std::vector<int> held;
    std::size_t start = 0;
    // Every part before the last "+" must be a modifier, so "{+}" fails on an empty modifier name.
    // The part after the last "+" is the key.
    for (auto plus = inside.find('+'); plus != std::string_view::npos; plus = inside.find('+', start)) {
      const std::string modifier = Upper(inside.substr(start, plus - start));
      bool found = false;
      for (const auto& m : Modifiers)
        if (m.name == modifier) {
          held.push_back(m.vk);
          found = true;
        }
      if (!found) throw KeysError("unknown modifier " + modifier);
      start = plus + 1;
    }
    // With no "+", `start` stays 0 and the whole text inside the braces is the key.
    Stroke(out, held, BracedKey(inside.substr(start)));
  }
  return out;
}

}  // namespace quilo::sim
