#pragma once
// A layout document as the layout editor and the viewer hold it: the Data and Shortcut values,
// the texts and options of the 47 keys, and the combinations. It is read from and written to the
// XML text of layout files and exports.
#include <map>
#include <stdexcept>
#include <string>

#include "input/Shortcut.h"

namespace quilo {

// A document or file that cannot be read or written; the text says why (UTF-8).
class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct LayoutKeyTexts {
  std::u16string Normal;
  std::u16string Shift;
  std::u16string AltGr;
  std::u16string ShiftAltGr;
  std::u16string NormalOption;
  std::u16string ShiftOption;
  bool operator==(const LayoutKeyTexts&) const = default;
};

struct LayoutDocument {
  std::u16string Name;
  std::u16string Developer;
  bool Options = false;
  std::u16string Language;
  std::u16string Encoding;
  Shortcut Keys;  // KeyCode 0: no key chosen
  // Key name -> its texts, for each of the 47 keys.
  std::map<std::u16string, LayoutKeyTexts> KeyTexts;
  // Sequence -> output, in sequence order.
  std::map<std::u16string, std::u16string> Combinations;
  bool operator==(const LayoutDocument&) const = default;
};

// A new layout: every key types its US characters without and with Shift, nothing else is set.
LayoutDocument NewLayoutDocument();

// Reads the document over a new layout, so keys the document leaves out keep their US
// characters. Throws LayoutError for a text that is no layout document or names a key that
// does not exist. Combinations are read leniently: a later equal sequence replaces an earlier
// one, a Combination without children gives the empty sequence.
LayoutDocument ReadLayoutDocument(const std::string& xml);

// What a key with an empty Normal or Shift text shows and saves again: its US character.
void ShowUsCharactersForEmptyKeys(LayoutDocument& document);

// The document's XML text (UTF-8): keys in the order of LayoutKeys, options only when set,
// AltGr and ShiftAltGr only when they differ from the key's default, indented.
std::string WriteLayoutDocument(const LayoutDocument& document);

}  // namespace quilo
