/*
 * Converts between a layout's XML text and a LayoutDocument. Reading starts from
 * NewLayoutDocument's US characters, then applies Data, Shortcut, each element of KeyData and the
 * Combinations; a malformed document or an unknown key name throws LayoutError. Writing emits the
 * same elements in a fixed order, every key of LayoutKeys in that table's order, leaves out AltGr
 * texts that equal the key's default, and writes each carriage return as a character reference.
 */
#include "layouts/LayoutDocument.h"

#include <pugixml.hpp>

#include <sstream>

#include "layouts/LayoutKeys.h"
#include "layouts/LayoutXml.h"
#include "text/Utf16.h"

namespace quilo {

namespace {

void ReadData(pugi::xml_node data, LayoutDocument& document) {
  document.Name = xml::Text(data.child("Name"));
  document.Developer = xml::Text(data.child("Developer"));
  // Anything but the two words leaves the switch as it was.
  const std::u16string options = xml::Text(data.child("Options"));
  // "TRUE" or an empty Options element leaves Options at its default.
  if (options == u"true" || options == u"false") document.Options = options == u"true";
  document.Language = xml::Text(data.child("Language"));
  document.Encoding = xml::Text(data.child("Encoding"));
}

void ReadShortcut(pugi::xml_node shortcut, LayoutDocument& document) {
  // Any text other than "true" clears a modifier; a missing or non-numeric keyCode becomes 0.
  document.Keys.Ctrl = xml::Text(shortcut.child("Ctrl")) == u"true";
  document.Keys.Shift = xml::Text(shortcut.child("Shift")) == u"true";
  document.Keys.Alt = xml::Text(shortcut.child("Alt")) == u"true";
  document.Keys.KeyCode = xml::Integer(xml::Text(shortcut.child("keyCode"))).value_or(0);
}

// A child element that is not a Key empties its key; a Key sets what it gives.
void ReadKey(pugi::xml_node element, LayoutDocument& document) {
  const std::u16string name = xml::Attr(element, "Value");
  const std::optional<LayoutKey> key = FindLayoutKey(name);
  // One unknown key name aborts the whole read, not just that element.
  if (!key) throw LayoutError("There is no key named \"" + ToUtf8(name) + "\".");
  // The entry sits under the key's own Name() and is created if absent.
  LayoutKeyTexts& texts = document.KeyTexts[key->Name()];
  if (std::string_view(element.name()) != "Key") {
    // A non-Key element erases the key's US defaults too.
    texts = {};
    return;
  }
  texts.Normal = xml::Text(element.child("Normal"));
  texts.Shift = xml::Text(element.child("Shift"));
  texts.AltGr = xml::Text(element.child("AltGr"));
  texts.ShiftAltGr = xml::Text(element.child("ShiftAltGr"));
  // Without the attribute the entry keeps the option it already held.
  if (element.attribute("Normal_Option")) texts.NormalOption = xml::Attr(element, "Normal_Option");
  if (element.attribute("Shift_Option")) texts.ShiftOption = xml::Attr(element, "Shift_Option");
}

void ReadCombinations(pugi::xml_node combinations, LayoutDocument& document) {
  for (pugi::xml_node c : combinations.children("Combination")) {
    // An empty Combination element maps to the empty sequence; a repeated sequence keeps the later
    // output.
    if (!c.first_child())
      document.Combinations[u""].clear();
    else
      document.Combinations[xml::Text(c.child("Sequence"))] = xml::Text(c.child("Output"));
  }
}

void AddText(pugi::xml_node parent, const char* name, std::u16string_view text) {
  pugi::xml_node element = parent.append_child(name);
  // An empty text still writes the element, only without content.
  if (!text.empty()) element.text().set(ToUtf8(text).c_str());
}

const char* BooleanText(bool value) { return value ? "true" : "false"; }

void WriteKey(pugi::xml_node keyData, const LayoutKey& key, const LayoutKeyTexts& texts) {
  pugi::xml_node element = keyData.append_child("Key");
  // Option attributes are written only when non-empty.
  element.append_attribute("Value") = ToUtf8(key.Name()).c_str();
  if (!texts.NormalOption.empty()) element.append_attribute("Normal_Option") = ToUtf8(texts.NormalOption).c_str();
  if (!texts.ShiftOption.empty()) element.append_attribute("Shift_Option") = ToUtf8(texts.ShiftOption).c_str();
  AddText(element, "Normal", texts.Normal);
  AddText(element, "Shift", texts.Shift);
  // An AltGr text equal to the key's default (false for the unshifted page) is not stored.
  if (!texts.AltGr.empty() && texts.AltGr != key.AltGrDefault(false)) AddText(element, "AltGr", texts.AltGr);
  if (!texts.ShiftAltGr.empty() && texts.ShiftAltGr != key.AltGrDefault(true))
    AddText(element, "ShiftAltGr", texts.ShiftAltGr);
}

}  // namespace

LayoutDocument NewLayoutDocument() {
  LayoutDocument document;
  for (const LayoutKey& key : LayoutKeys) {
    LayoutKeyTexts& texts = document.KeyTexts[key.Name()];
    // Us(false) is the key's unshifted US character, Us(true) its shifted one.
    texts.Normal = std::u16string(1, key.Us(false));
    texts.Shift = std::u16string(1, key.Us(true));
  }
  return document;
}

LayoutDocument ReadLayoutDocument(const std::string& text) {
  pugi::xml_document xml;
  // The parse result converts to false on failure; its description says why.
  if (const pugi::xml_parse_result parsed = xml::Load(xml, text); !parsed)
    throw LayoutError(std::string("The file is no XML document: ") + parsed.description() + ".");
  const pugi::xml_node layout = xml.child("Layout");
  if (!layout) throw LayoutError("The file is no layout document: it has no Layout element.");

  // Starting from the US texts means keys the file does not mention keep their US characters.
  LayoutDocument document = NewLayoutDocument();
  ReadData(layout.child("Data"), document);
  ReadShortcut(layout.child("Shortcut"), document);
  for (pugi::xml_node element : layout.child("KeyData").children())
    if (element.type() == pugi::node_element) ReadKey(element, document);
  ReadCombinations(layout.child("Combinations"), document);
  return document;
}

void ShowUsCharactersForEmptyKeys(LayoutDocument& document) {
  for (const LayoutKey& key : LayoutKeys) {
    // operator[] also adds entries for keys the document lacked.
    LayoutKeyTexts& texts = document.KeyTexts[key.Name()];
    if (texts.Normal.empty()) texts.Normal = std::u16string(1, key.Us(false));
    if (texts.Shift.empty()) texts.Shift = std::u16string(1, key.Us(true));
  }
}

std::string WriteLayoutDocument(const LayoutDocument& document) {
  pugi::xml_document xml;
  pugi::xml_node declaration = xml.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  pugi::xml_node layout = xml.append_child("Layout");

  pugi::xml_node data = layout.append_child("Data");
  AddText(data, "Name", document.Name);
  AddText(data, "Developer", document.Developer);
  data.append_child("Options").text().set(BooleanText(document.Options));
  AddText(data, "Language", document.Language);
  AddText(data, "Encoding", document.Encoding);

  pugi::xml_node shortcut = layout.append_child("Shortcut");
  shortcut.append_child("Ctrl").text().set(BooleanText(document.Keys.Ctrl));
  shortcut.append_child("Shift").text().set(BooleanText(document.Keys.Shift));
  shortcut.append_child("Alt").text().set(BooleanText(document.Keys.Alt));
  shortcut.append_child("keyCode").text().set(document.Keys.KeyCode);

  pugi::xml_node keyData = layout.append_child("KeyData");
  for (const LayoutKey& key : LayoutKeys) {
    const auto texts = document.KeyTexts.find(key.Name());
    // A key the document has no entry for is written with empty texts, so every key of LayoutKeys
    // appears once.
    WriteKey(keyData, key, texts != document.KeyTexts.end() ? texts->second : LayoutKeyTexts{});
  }

  pugi::xml_node combinations = layout.append_child("Combinations");
  // Combinations come out in the map's order, sorted by sequence.
  for (const auto& [sequence, output] : document.Combinations) {
    pugi::xml_node combination = combinations.append_child("Combination");
    AddText(combination, "Sequence", sequence);
    AddText(combination, "Output", output);
  }

  std::ostringstream out;
  xml.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
  // A reader turns a carriage return of a text into a line feed unless it comes as a reference.
  std::string text = out.str();
  // The search resumes at the replacement, which holds no '\r': "a\r\nb" becomes "a&#13;\nb".
  for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at))
    text.replace(at, 1, "&#13;");
  return text;
}

}  // namespace quilo
