/*
 * Thin pugixml helpers for reading layouts: Load parses the raw bytes, Text and Attr return UTF-16
 * strings, and Boolean is built on Integer.
 */
#include "layouts/LayoutXml.h"

#include <charconv>

#include "text/TextCase.h"
#include "text/Trim.h"
#include "text/Utf16.h"

namespace quilo::xml {

pugi::xml_parse_result Load(pugi::xml_document& doc, const std::string& text) {
  const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
  // encoding_auto chooses the encoding from a byte-order mark or the XML declaration.
  return doc.load_buffer(text.data(), text.size(), options, pugi::encoding_auto);
}

// Walks the subtree without recursion: a hostile document may nest elements many thousands deep.
std::u16string Text(pugi::xml_node node) {
  std::string utf8;
  pugi::xml_node n = node.first_child();
  while (n && n != node) {
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) utf8 += n.value();
    if (n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n != node && !n.next_sibling()) n = n.parent();
    if (n != node) n = n.next_sibling();
  }
  return FromUtf8(utf8);
}

std::u16string Attr(pugi::xml_node node, const char* name) {
  return FromUtf8(node.attribute(name).value());
}

std::optional<int> Integer(const std::u16string& text) {
  const std::string s = ToUtf8(Trim(text));
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // " 42 " gives 42, while "42px", "+5" and out-of-range values give nothing.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<bool> Boolean(const std::u16string& text) {
  const std::u16string lower = AsciiLower(Trim(text));
  if (lower == u"true") return true;
  if (lower == u"false") return false;
  if (std::optional<int> n = Integer(text)) return *n != 0;
  return std::nullopt;
}

}  // namespace quilo::xml
