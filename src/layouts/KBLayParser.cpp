#include "layouts/KBLayParser.h"

#include <pugixml.hpp>

#include <functional>
#include <optional>

#include "layouts/LayoutXml.h"
#include "layouts/QuiloExDef.h"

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
      table[xml::Trim(name)].clear();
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

}  // namespace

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
  bool result = false;
  FillTable(keyData, Normal, Column("Normal"));
  FillTable(keyData, AltGr, Column("AltGr"));
  FillTable(keyData, Shift, Column("Shift"));
  result = FillTable(keyData, ShiftAltGr, Column("ShiftAltGr"));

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
