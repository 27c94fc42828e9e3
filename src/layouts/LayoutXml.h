#pragma once
// Reading layout documents: the few XML services the loader, the shortcut scan and the
// viewer need, with texts as UTF-16.
#include <pugixml.hpp>

#include <optional>
#include <string>

namespace quilo::xml {

// Parses a document; whitespace between elements is dropped, a text of spaces alone is kept.
pugi::xml_parse_result Load(pugi::xml_document& doc, const std::string& text);

// All character data under the node, in document order; empty for a missing node.
std::u16string Text(pugi::xml_node node);

// The attribute's value; empty when missing.
std::u16string Attr(pugi::xml_node node, const char* name);


// "true" / "false" in any letter case, or a whole number (non-zero is true); nothing else.
std::optional<bool> Boolean(const std::u16string& text);

// A decimal whole number; nothing else.
std::optional<int> Integer(const std::u16string& text);

}  // namespace quilo::xml
