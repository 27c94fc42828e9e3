#pragma once
// The user's settings: one process-wide string per registry value under "software\Quilo".
// Booleans are the texts "true" and "false", compared exactly.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quilo {

struct TSettings {
  std::u16string startwithos;
  std::u16string showas;
  std::u16string laststate;
  std::u16string xposition;
  std::u16string nameofkbfont;
  std::u16string sizeofkbfont;
  std::u16string lastdir;
  std::u16string numberpad;
  std::u16string switchingkey;
  std::u16string keyboardlayout;
  std::u16string inputmode;
  std::u16string theme;
  std::u16string hints;
  std::u16string postcorrection;
  std::u16string phoneticwindow;
  std::u16string autocompletionwindow;
  std::u16string pmode;
  std::u16string showlet;
  std::u16string addtodb;
  std::u16string tabnavigation;
  std::u16string dot;
  std::u16string charwithdot;
  std::u16string savechoosenword;
  // Keys of the protected data files, by kind.
  std::u16string layoutkey;
  std::u16string postcorrectionkey;
  std::u16string meaningkey;
  std::u16string emojikey;
};

// The live settings, read by everyone.
TSettings& Settings();

// How a stored value is checked at load time.
enum class SettingRule {
  AnyValue,         // kept as read
  OneOf,            // one of `allowed`, else `replacement`
  PositiveInteger,  // a whole number of at least 1, else `replacement`
  ExistingFolder,   // a folder that exists, else the default
};

// One row per setting, in the order they are read and written.
struct SettingDef {
  std::u16string_view name;
  std::u16string TSettings::*member;
  std::u16string_view defaultValue;  // empty for `lastdir`, whose default is the layout folder
  SettingRule rule = SettingRule::AnyValue;
  std::vector<std::u16string_view> allowed;
  std::u16string_view replacement;
};

const std::vector<SettingDef>& SettingDefs();

inline constexpr std::u16string_view SettingsKey = u"software\\Quilo";
inline constexpr std::u16string_view RunKey = u"software\\microsoft\\windows\\currentversion\\run";
inline constexpr std::u16string_view DesktopKey = u"control panel\\desktop";

// The value `name` of the open key, or `defaultval` when missing, unreadable or blank.
std::u16string readstringdef(std::uintptr_t key, std::u16string_view name, std::u16string_view defaultval);
void loadsettings();
void readsettings();
void checksettings();
void savesettings();

}  // namespace quilo
