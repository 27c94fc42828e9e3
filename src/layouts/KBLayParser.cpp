#include "layouts/KBLayParser.h"

#include <pugixml.hpp>

#include <functional>
#include <optional>

#include "input/Shortcut.h"
#include "layouts/LayoutFiles.h"
#include "layouts/LayoutXml.h"
#include "layouts/QuiloExDef.h"
#include "platform/Os.h"
#include "storage/FILE_IO.h"
#include "text/Trim.h"

namespace quilo {

LayoutTable Normal;
LayoutTable Shift;
LayoutTable AltGr;
LayoutTable ShiftAltGr;
LayoutTable NormalOption;
LayoutTable ShiftOption;
LayoutTable Combinations;
bool OptionsFlag = false;
std::u16string Language;
std::u16string Encoding;
Bangla LayoutOptionNames;
std::u16string CurrentLayoutFile;
std::vector<std::u16string> LayoutDisplayNames;
std::vector<std::u16string> LayoutFileNames;

namespace {

// The entry a Key element gives a table, or none when it gives the empty text for its
// trimmed name instead.
using EntryOf = std::function<std::optional<std::u16string>(pugi::xml_node key)>;

// One pass over the Key elements. Adding a name the table already holds ends the pass.
bool FillTable(pugi::xml_node keyData, LayoutTable& table, const EntryOf& entryOf) {
  for (pugi::xml_node key : keyData.children("Key")) {
    const std::u16string name = xml::Attr(key, "Value");
    if (std::optional<std::u16string> text = entryOf(key)) {
      if (!table.try_emplace(name, std::move(*text)).second) return false;
    } else {
      table[std::u16string(Trim(name))].clear();
    }
  }
  return true;
}

EntryOf Column(const char* element) {
  return [element](pugi::xml_node key) -> std::optional<std::u16string> {
    if (!key.first_child()) return std::nullopt;
    return xml::Text(key.child(element));
  };
}

EntryOf Option(const char* attribute) {
  return [attribute](pugi::xml_node key) -> std::optional<std::u16string> {
    pugi::xml_attribute a = key.attribute(attribute);
    if (!a) return std::nullopt;
    return xml::Attr(key, attribute);
  };
}

bool FillCombinations(pugi::xml_node combinations) {
  for (pugi::xml_node c : combinations.children()) {
    if (!c.first_child()) {
      Combinations[u""].clear();
      continue;
    }
    if (!Combinations.try_emplace(xml::Text(c.child("Sequence")), xml::Text(c.child("Output"))).second)
      return false;
  }
  return true;
}

std::u16string LayoutFolder() { return GetDataFolder() + u"Keyboard Layouts\\"; }

// The document text of a layout file; nothing when it cannot be read, is of another kind or is
// damaged. Such a file only fails its own load: the user is told when it is chosen.
std::optional<std::string> ReadLayoutFile(const std::u16string& path) {
  try {
    return ReadLayoutFileText(path);
  } catch (const LayoutError&) {
    return std::nullopt;
  }
}

// A layout name is the title of a file in the layout folder: nothing that leads elsewhere.
bool IsLayoutFileTitle(std::u16string_view name) {
  return !name.empty() && name.find_first_of(u"\\/:") == std::u16string_view::npos &&
         name.find(u"..") == std::u16string_view::npos;
}

// The shortcut a layout document gives, or nothing when it gives none.
std::optional<Shortcut> ReadShortcut(pugi::xml_node shortcut) {
  const std::optional<bool> ctrl = xml::Boolean(xml::Text(shortcut.child("Ctrl")));
  const std::optional<bool> shift = xml::Boolean(xml::Text(shortcut.child("Shift")));
  const std::optional<bool> alt = xml::Boolean(xml::Text(shortcut.child("Alt")));
  const std::optional<int> keyCode = xml::Integer(xml::Text(shortcut.child("keyCode")));
  if (!ctrl || !shift || !alt || !keyCode) return std::nullopt;
  return Shortcut{*ctrl, *alt, *shift, *keyCode};
}

}  // namespace

bool LoadLayout(const std::u16string& name) {
  NewLayoutTables();
  if (name == u"Quilo") {
    CurrentLayoutFile = BuiltInLayoutSource;
    return ParseLayout(CurrentLayoutFile);
  }
  CurrentLayoutFile = LayoutFolder() + name + u".kbl";
  return IsLayoutFileTitle(name) && platform::Os().FileExists(CurrentLayoutFile) && ParseLayout(CurrentLayoutFile);
}

bool ParseLayout(const std::u16string& source) {
  if (source == BuiltInLayoutSource) return ParseLayoutText(QuiloExDef);
  std::optional<std::string> text = ReadLayoutFile(source);
  return text && ParseLayoutText(*text);
}

TLayoutShortcuts ScanLayoutShortcuts() {
  TLayoutShortcuts shortcuts;
  LayoutDisplayNames.clear();
  LayoutFileNames.clear();
  const int count = ListFolderFiles(LayoutFolder() + u"*.kbl", LayoutDisplayNames);
  if (count == 0) return shortcuts;  // then not even the built-in layout has a shortcut
  LayoutFileNames = LayoutDisplayNames;
  shortcuts[Shortcut{true, true, false, 0x42}] = u"Quilo";
  for (std::size_t i = 0; i < LayoutDisplayNames.size(); ++i) {
    // A file that cannot be read keeps its file name as its display name.
    const std::u16string file = LayoutDisplayNames[i];
    LayoutFileNames[i] = FileTitleOf(file);
    const std::optional<std::string> text = ReadLayoutFile(LayoutFolder() + file);
    const std::optional<LayoutHeader> header = text ? ReadLayoutHeader(*text) : std::nullopt;
    if (!header) continue;
    LayoutDisplayNames[i] = header->name;
    if (header->shortcut) shortcuts[*header->shortcut] = LayoutFileNames[i];  // a later file wins, also over "Quilo"
  }
  return shortcuts;
}

std::optional<LayoutHeader> ReadLayoutHeader(const std::string& text) {
  pugi::xml_document doc;
  if (!xml::Load(doc, text) || !doc.child("Layout")) return std::nullopt;
  const pugi::xml_node layout = doc.child("Layout");
  return LayoutHeader{xml::Text(layout.child("Data").child("Name")), ReadShortcut(layout.child("Shortcut"))};
}

void NewLayoutTables() {
  for (LayoutTable* t : {&Normal, &Shift, &AltGr, &ShiftAltGr, &NormalOption, &ShiftOption, &Combinations})
    t->clear();
}

bool ParseLayoutText(const std::string& text) {
  pugi::xml_document doc;
  if (!xml::Load(doc, text)) return false;
  pugi::xml_node layout = doc.child("Layout");
  if (!layout) return false;
  pugi::xml_node keyData = layout.child("KeyData");
  pugi::xml_node data = layout.child("Data");

  // A failed pass leaves the rest of its column out; the next column still loads.
  FillTable(keyData, Normal, Column("Normal"));
  FillTable(keyData, AltGr, Column("AltGr"));
  FillTable(keyData, Shift, Column("Shift"));
  bool result = FillTable(keyData, ShiftAltGr, Column("ShiftAltGr"));

  std::optional<bool> options = xml::Boolean(xml::Text(data.child("Options")));
  if (!options) return false;
  OptionsFlag = *options;
  Language = xml::Text(data.child("Language"));
  Encoding = xml::Text(data.child("Encoding"));

  if (Language == BangladeshLanguage && OptionsFlag) {
    LayoutOptionNames = {u"Pending", u"Left", u"ExChar", u"CharEx"};
    result = FillTable(keyData, NormalOption, Option("Normal_Option"));
    result = FillTable(keyData, ShiftOption, Option("Shift_Option"));
  }

  // One or two combinations are not enough to load any.
  pugi::xml_node combinations = layout.child("Combinations");
  const auto count = std::distance(combinations.begin(), combinations.end());
  if (count > 2 && !FillCombinations(combinations)) result = false;
  return result;
}

}  // namespace quilo
