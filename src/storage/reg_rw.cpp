/*
 * Keeps the program's settings in one process-wide object, described by a table that ties each
 * registry value name to a member, a default and a check rule. readsettings fills every member
 * from the settings key and falls back to defaults, then checksettings replaces values that break
 * their rule; loadsettings runs the two in that order. savesettings writes every member back and
 * adds or removes the executable's run-at-startup entry according to startwithos.
 */
#include "storage/reg_rw.h"

#include <charconv>
#include <string>

#include "platform/Os.h"
#include "storage/ContainerKinds.h"
#include "storage/FILE_IO.h"
#include "text/Utf16.h"

namespace quilo {

using platform::Os;
using Rule = SettingRule;

TSettings& Settings() {
  static TSettings settings;
  return settings;
}

namespace {

using Member = std::u16string TSettings::*;
using Texts = std::vector<std::u16string_view>;

SettingDef Any(std::u16string_view name, Member member, std::u16string_view def) {
  return {name, member, def, Rule::AnyValue, {}, {}};
}
SettingDef OneOf(std::u16string_view name, Member member, std::u16string_view def, Texts allowed,
                 std::u16string_view replacement) {
  return {name, member, def, Rule::OneOf, std::move(allowed), replacement};
}
// A flag accepts only the exact texts "true" and "false"; anything else becomes its own default.
SettingDef Flag(std::u16string_view name, Member member, std::u16string_view def) {
  return OneOf(name, member, def, {u"true", u"false"}, def);
}

}  // namespace

const std::vector<SettingDef>& SettingDefs() {
  // Values are read, checked and written in the order of this table. Comparisons are
  // case-sensitive: switchingkey's default "f10" is not in its list, so checksettings turns an
  // unchanged default into "F10".
  static const std::vector<SettingDef> defs{
      Flag(u"startwithos", &TSettings::startwithos, u"true"),
      OneOf(u"showas", &TSettings::showas, u"laststate", {u"topbar", u"tray", u"laststate"}, u"laststate"),
      OneOf(u"laststate", &TSettings::laststate, u"topbar", {u"tray", u"topbar"}, u"topbar"),
      {u"xposition", &TSettings::xposition, u"531", Rule::PositiveInteger, {}, u"531"},
      Any(u"nameofkbfont", &TSettings::nameofkbfont, u"Quilopata"),
      Any(u"sizeofkbfont", &TSettings::sizeofkbfont, u"10"),
      {u"lastdir", &TSettings::lastdir, u"", Rule::ExistingFolder, {}, {}},
      Flag(u"numberpad", &TSettings::numberpad, u"true"),
      OneOf(u"switchingkey", &TSettings::switchingkey, u"f10",
            {u"F1", u"F2", u"F3", u"F4", u"F5", u"F6", u"F7", u"F8", u"F9", u"F10", u"F11", u"F12", u"CTRL+SPACE"},
            u"F10"),
      Any(u"keyboardlayout", &TSettings::keyboardlayout, u"Quilo"),
      OneOf(u"inputmode", &TSettings::inputmode, u"window", {u"window", u"tab", u"default"}, u"window"),
      Any(u"theme", &TSettings::theme, u"Darar Aduva"),
      Flag(u"hints", &TSettings::hints, u"true"),
      Flag(u"postcorrection", &TSettings::postcorrection, u"true"),
      Flag(u"phoneticwindow", &TSettings::phoneticwindow, u"true"),
      Any(u"autocompletionwindow", &TSettings::autocompletionwindow, u"true"),
      OneOf(u"pmode", &TSettings::pmode, u"character", {u"dictionary", u"character", u"normal"}, u"character"),
      Flag(u"showlet", &TSettings::showlet, u"true"),
      Any(u"addtodb", &TSettings::addtodb, u"true"),
      Flag(u"tabnavigation", &TSettings::tabnavigation, u"true"),
      Flag(u"dot", &TSettings::dot, u"true"),
      Flag(u"charwithdot", &TSettings::charwithdot, u"false"),
      Flag(u"savechoosenword", &TSettings::savechoosenword, u"true"),
      Any(u"layoutkey", &TSettings::layoutkey, kDefaultLayoutKey),
      Any(u"postcorrectionkey", &TSettings::postcorrectionkey, kDefaultPostCorrectionKey),
      Any(u"meaningkey", &TSettings::meaningkey, kDefaultMeaningKey),
      Any(u"emojikey", &TSettings::emojikey, kDefaultEmojiKey),
  };
  return defs;
}

namespace {

std::u16string LayoutFolder() { return GetDataFolder() + u"keyboard layouts\\"; }

// The last-directory setting defaults to the keyboard layouts folder under the data folder instead
// of its empty text.
std::u16string DefaultOf(const SettingDef& def) {
  return def.rule == Rule::ExistingFolder ? LayoutFolder() : std::u16string(def.defaultValue);
}

// Any code unit up to a space counts as blank, so values made only of spaces, tabs or control
// characters fall back to the default.
bool IsBlank(std::u16string_view text) {
  for (char16_t c : text)
    if (c > u' ') return false;
  return true;
}

// Whole numbers only: text such as "12px" or "" counts as below 1.
bool IsPositiveInteger(std::u16string_view text) {
  std::string ascii = ToUtf8(text);
  const char* begin = ascii.data();
  const char* end = begin + ascii.size();
  // from_chars rejects a leading plus, so one is skipped first. The parse must consume the whole
  // text, and values beyond int range fail, so "+12" passes while "12px", "0" and "99999999999" do
  // not.
  if (begin != end && *begin == '+') ++begin;
  int value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  return ec == std::errc() && ptr == end && value >= 1;
}

void Check(const SettingDef& def, std::u16string& value) {
  switch (def.rule) {
    case Rule::AnyValue:
      break;
    case Rule::OneOf: {
      bool allowed = false;
      for (auto a : def.allowed) allowed = allowed || value == a;
      if (!allowed) value = def.replacement;
      break;
    }
    case Rule::PositiveInteger:
      if (!IsPositiveInteger(value)) value = def.replacement;
      break;
    case Rule::ExistingFolder:
      // A folder that no longer exists falls back to the layouts folder rather than the
      // replacement, which this rule leaves empty.
      if (!Os().DirectoryExists(value)) value = LayoutFolder();
      break;
  }
}

// The registry key of the executable's entry holds the path quoted, so a path with blanks
// cannot be read as another program followed by arguments.
std::u16string RunCommand() { return u"\"" + Os().ExecutablePath() + u"\""; }

}  // namespace

std::u16string readstringdef(std::uintptr_t key, std::u16string_view name, std::u16string_view defaultval) {
  std::u16string result(defaultval);
  if (Os().ValueExists(key, name)) {
    if (auto value = Os().ReadString(key, name)) result = *value;
  }
  // The default also replaces a stored value that is missing, unreadable or blank.
  if (IsBlank(result)) result = defaultval;
  return result;
}

void loadsettings() {
  readsettings();
  checksettings();
}

void readsettings() {
  // This value is written on every read, before the settings key is opened and whether or not that
  // succeeds.
  if (auto desktop = Os().OpenKey(DesktopKey, true)) {
    Os().WriteInteger(desktop, u"lowlevelhookstimeout", 5000);
    Os().CloseKey(desktop);
  }
  auto key = Os().OpenKey(SettingsKey, true);
  // When the settings key cannot be opened, the members keep whatever they held, and loadsettings
  // still checks them.
  if (!key) return;
  for (const auto& def : SettingDefs()) Settings().*def.member = readstringdef(key, def.name, DefaultOf(def));
  Os().CloseKey(key);
}

void checksettings() {
  for (const auto& def : SettingDefs()) Check(def, Settings().*def.member);
}

void savesettings() {
  if (auto key = Os().OpenKey(SettingsKey, true)) {
    for (const auto& def : SettingDefs()) Os().WriteString(key, def.name, Settings().*def.member);
    Os().CloseKey(key);
  }
  if (auto run = Os().OpenKey(RunKey, true)) {
    // Only the exact text "false" removes the startup entry; any other value, even one
    // checksettings would reject, keeps it.
    if (Settings().startwithos != u"false")
      Os().WriteString(run, u"Quilo", RunCommand());
    else
      Os().DeleteValue(run, u"Quilo");
    Os().CloseKey(run);
  }
}

}  // namespace quilo
