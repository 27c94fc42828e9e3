#pragma once
// The tables of the current fixed layout, filled from a layout document, and the shortcuts
// and names of the layout files in the data folder.
#include <map>
#include <string>
#include <vector>

#include "input/Shortcut.h"

namespace quilo {

// Key name (or combination sequence) -> text; keys compare exactly.
using LayoutTable = std::map<std::u16string, std::u16string>;

extern LayoutTable Normal;
extern LayoutTable Shift;
extern LayoutTable AltGr;
extern LayoutTable ShiftAltGr;
extern LayoutTable NormalOption;
extern LayoutTable ShiftOption;
extern LayoutTable Combinations;

extern bool OptionsFlag;
extern std::u16string Language;
extern std::u16string Encoding;

// The option names the key processor compares against; empty until a layout with
// language "Bangla (Bangladesh)" and options on has been loaded.
struct Bangla {
  std::u16string Option01;
  std::u16string Option02;
  std::u16string Option03;
  std::u16string Option04;
};
extern Bangla LayoutOptionNames;

// What the last LoadLayout read: a file path or "QuiloExDef[]".
extern std::u16string CurrentLayoutFile;

// For the i-th layout file found by the last scan: its Name text and its file title.
extern std::vector<std::u16string> LayoutDisplayNames;
extern std::vector<std::u16string> LayoutFileNames;

inline constexpr char16_t BangladeshLanguage[] = u"Bangla (Bangladesh)";

// Replaces the seven tables by empty ones.
void NewLayoutTables();

// "Quilo" loads the built-in layout, any other name "Keyboard Layouts\<name>.kbl" of the
// data folder. False for a missing file and for a document that does not parse.
bool LoadLayout(const std::u16string& name);

// Fills the tables from the built-in document ("QuiloExDef[]") or from a layout file.
bool ParseLayout(const std::u16string& source);

// Lists the layout files, fills LayoutDisplayNames and LayoutFileNames, and returns the
// shortcuts of the layouts.
TLayoutShortcuts ScanLayoutShortcuts();

// Fills the tables from the text of a layout document.
bool ParseLayoutText(const std::string& xml);

}  // namespace quilo
