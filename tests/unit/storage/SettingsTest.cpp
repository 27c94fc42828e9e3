// Reading, checking and saving the settings in the registry.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sim/SimDesktop.h"
#include "storage/FILE_IO.h"
#include "text/Utf16.h"
#include "storage/reg_rw.h"

namespace quilo {
namespace {

namespace fs = std::filesystem;

// The fixture resets the process-wide Settings() before and after each test and points the
// simulated data folder at a fresh temp folder with a Keyboard Layouts subfolder.
class SettingsStore : public ::testing::Test {
 protected:
  SettingsStore() {
    Settings() = TSettings{};
    root = fs::path(::testing::TempDir()) / "quilo-settings";
    fs::remove_all(root);
    fs::create_directories(root / "Keyboard Layouts");
    desktop.SetDataFolder(root.string());
  }
  ~SettingsStore() override { Settings() = TSettings{}; }

  // Looks the setting up by its registry name in SettingDefs and reads it through the member
  // pointer, the same table that loading and saving use.
  std::string Value(std::u16string_view name) {
    for (const auto& def : SettingDefs())
      if (def.name == name) return ToUtf8(Settings().*def.member);
    return "<no such setting>";
  }

  fs::path root;
  sim::SimDesktop desktop;
};

TEST_F(SettingsStore, AFirstStartTakesEveryDefaultAndTheFirstSaveWritesThemAll) {
  // With no settings key stored, loadsettings takes every default and creates the key. It also
  // writes lowlevelhookstimeout as 5000 under the desktop key.
  loadsettings();
  const std::pair<std::u16string_view, const char*> expected[] = {
      {u"startwithos", "true"},        {u"showas", "laststate"},    {u"laststate", "topbar"},
      {u"xposition", "531"},           {u"nameofkbfont", "Quilopata"}, {u"sizeofkbfont", "10"},
      {u"lastdir", "C:\\ProgramData\\Quilo\\keyboard layouts\\"},     {u"numberpad", "true"},
      {u"switchingkey", "F10"},        {u"keyboardlayout", "Quilo"}, {u"inputmode", "window"},
      {u"theme", "Darar Aduva"},       {u"hints", "true"},          {u"postcorrection", "true"},
      {u"phoneticwindow", "true"},     {u"autocompletionwindow", "true"}, {u"pmode", "character"},
      {u"showlet", "true"},            {u"addtodb", "true"},        {u"tabnavigation", "true"},
      {u"dot", "true"},                {u"charwithdot", "false"},   {u"savechoosenword", "true"},
  };
  for (const auto& [name, value] : expected) EXPECT_EQ(Value(name), value) << ToUtf8(name);
  EXPECT_TRUE(desktop.RegKeyExists(SettingsKey));
  EXPECT_EQ(desktop.RegInteger(DesktopKey, u"lowlevelhookstimeout"), 5000u);

  // Saving then writes every value as a string under its own name.
  savesettings();
  for (const auto& [name, value] : expected)
    EXPECT_EQ(ToUtf8(desktop.RegString(SettingsKey, name).value_or(u"<missing>")), value) << ToUtf8(name);
}

TEST_F(SettingsStore, StoredValuesOutsideTheirSetsAreReplaced) {
  struct Case {
    std::u16string_view name;
    std::u16string_view stored;
    const char* loaded;
  };
  // A stored value is kept only if it passes that setting's check. switchingkey is case-sensitive
  // ("f5" is refused) and F13 is outside the set. xposition must be a plain integer in range, so
  // 0, negative, suffixed, fractional and oversized values fall back to 531. laststate may not
  // name itself. keyboardlayout and addtodb take any text, and an all-blank theme falls back.
  const Case cases[] = {
      {u"switchingkey", u"f5", "F10"},        {u"switchingkey", u"F5", "F5"},
      {u"switchingkey", u"CTRL+SPACE", "CTRL+SPACE"}, {u"switchingkey", u"F13", "F10"},
      {u"xposition", u"0", "531"},            {u"xposition", u"-20", "531"},
      {u"xposition", u"12px", "531"},         {u"xposition", u"1.5", "531"},
      {u"xposition", u"99999999999", "531"},  {u"xposition", u"700", "700"},
      {u"inputmode", u"Window", "window"},    {u"inputmode", u"tab", "tab"},
      {u"startwithos", u"TRUE", "true"},      {u"showas", u"tray", "tray"},
      {u"laststate", u"laststate", "topbar"}, {u"pmode", u"Dictionary", "character"},
      {u"charwithdot", u"yes", "false"},      {u"savechoosenword", u"no", "true"},
      {u"hints", u"false", "false"},          {u"keyboardlayout", u"My Layout", "My Layout"},
      {u"addtodb", u"whatever", "whatever"},  {u"theme", u"   ", "Darar Aduva"},
  };
  for (const Case& c : cases) {
    desktop.SetRegString(SettingsKey, c.name, c.stored);
    loadsettings();
    EXPECT_EQ(Value(c.name), c.loaded) << ToUtf8(c.name) << " stored as " << ToUtf8(c.stored);
    // Deleting the key after each case means the next load sees only one stored value.
    desktop.DeleteRegKey(SettingsKey);
  }
}

// A value stored as an integer where a string is expected is ignored, and the default is used.
TEST_F(SettingsStore, AValueOfAnotherTypeReadsAsItsDefault) {
  desktop.SetRegInteger(SettingsKey, u"pmode", 2);
  desktop.SetRegInteger(SettingsKey, u"keyboardlayout", 7);
  loadsettings();
  EXPECT_EQ(Value(u"pmode"), "character");
  EXPECT_EQ(Value(u"keyboardlayout"), "Quilo");
}

// lastdir is kept only while its folder exists; after the folder is removed, the next load returns
// to the keyboard layouts folder.
TEST_F(SettingsStore, LastDirMustNameAnExistingFolder) {
  fs::create_directories(root / "mine");
  desktop.SetRegString(SettingsKey, u"lastdir", u"C:\\ProgramData\\Quilo\\mine\\");
  loadsettings();
  EXPECT_EQ(Value(u"lastdir"), "C:\\ProgramData\\Quilo\\mine\\");
  fs::remove_all(root / "mine");
  loadsettings();
  EXPECT_EQ(Value(u"lastdir"), "C:\\ProgramData\\Quilo\\keyboard layouts\\");
}

// When the key cannot be opened, nothing is read. Checked settings take their replacements,
// unchecked ones stay empty, and saving writes nothing, so no key is created.
TEST_F(SettingsStore, WithoutTheKeyNothingIsReadAndCheckedSettingsTakeTheirReplacements) {
  desktop.FailRegKey(SettingsKey);
  loadsettings();
  EXPECT_EQ(Value(u"switchingkey"), "F10");
  EXPECT_EQ(Value(u"xposition"), "531");
  EXPECT_EQ(Value(u"charwithdot"), "false");
  for (auto name : {u"nameofkbfont", u"sizeofkbfont", u"keyboardlayout", u"theme", u"autocompletionwindow", u"addtodb"})
    EXPECT_EQ(Value(name), "") << ToUtf8(name);
  savesettings();  // skipped without a message
  EXPECT_FALSE(desktop.RegKeyExists(SettingsKey));
}

// The Run entry, holding the quoted exe path, is removed only when startwithos is exactly "false";
// any other text adds it back.
TEST_F(SettingsStore, SavingKeepsTheStartWithWindowsEntryInStep) {
  loadsettings();
  savesettings();
  EXPECT_EQ(desktop.RegString(RunKey, u"Quilo"), u"\"C:\\Program Files\\Quilo\\Quilo.exe\"");
  Settings().startwithos = u"false";
  savesettings();
  EXPECT_FALSE(desktop.RegValueExists(RunKey, u"Quilo"));
  Settings().startwithos = u"anything";
  savesettings();
  EXPECT_TRUE(desktop.RegValueExists(RunKey, u"Quilo"));
}

}  // namespace
}  // namespace quilo
