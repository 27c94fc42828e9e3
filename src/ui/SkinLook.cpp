/*
 * Reads a skin description as INI lines into a map keyed "SECTION.KEY". It then fills a TSkinLook
 * from the keys it knows, keeping the defaults where a key is missing or unreadable. The result is
 * kept in a single function-local instance that ActiveSkinLook reads and SetActiveSkinLook
 * replaces.
 */
#include "ui/SkinLook.h"

#include <map>
#include <utility>

#include "text/Trim.h"
#include "text/Utf16.h"

namespace quilo::ui {

namespace {

TSkinLook& Active() {
  static TSkinLook look;
  return look;
}

void ReadColour(const std::map<std::string, std::string>& values, const std::string& name, std::uint32_t& colour) {
  const auto it = values.find(name);
  // Only "#RRGGBB", exactly seven characters, is read; anything else leaves the colour as it was.
  if (it == values.end() || it->second.size() != 7 || it->second[0] != '#') return;
  try {
    // For "#zzzzzz" stoul throws, and the catch keeps the old colour.
    colour = static_cast<std::uint32_t>(std::stoul(it->second.substr(1), nullptr, 16));
  } catch (...) {
  }
}

std::vector<std::u16string> SplitCommas(const std::string& text) {
  std::vector<std::u16string> items;
  std::size_t start = 0;
  // The <= lets an item after the final comma be read. Empty items are dropped, so "a, b,," gives
  // "a" and "b", and an empty text gives nothing.
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view item = Trim(std::string_view(text).substr(start, end - start));
    if (!item.empty()) items.push_back(FromUtf8(std::string(item)));
    start = end + 1;
  }
  return items;
}

}  // namespace

TSkinLook ParseSkinLook(std::string_view description) {
  // "SECTION.KEY" -> value
  std::map<std::string, std::string> values;
  std::string section;
  std::size_t start = 0;
  while (start < description.size()) {
    std::size_t end = description.find('\n', start);
    if (end == std::string_view::npos) end = description.size();
    // Trim also strips a trailing carriage return, so CRLF text reads the same as LF text.
    const std::string line(Trim(description.substr(start, end - start)));
    start = end + 1;
    if (line.empty() || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
      continue;
    }
    const auto eq = line.find('=');
    // Keys met before any section header get an empty section (".KEY"). A later line with the same
    // key overwrites the earlier one.
    if (eq != std::string::npos) values[section + "." + std::string(Trim(std::string_view(line).substr(0, eq)))] =
          std::string(Trim(std::string_view(line).substr(eq + 1)));
  }
  const auto text = [&](const std::string& name) {
    const auto it = values.find(name);
    return it == values.end() ? std::string() : it->second;
  };

  TSkinLook look;
  look.Name = FromUtf8(text("Skin.Name"));
  look.Key = FromUtf8(text("Skin.Key"));
  const std::string size = text("Skin.GlyphSize");
  // "16x24" gives a glyph width of 16 and a height of 24; with no "x", both stay 0.
  if (const auto x = size.find('x'); x != std::string::npos) {
    try {
      look.GlyphWidth = std::stoi(size.substr(0, x));
      look.GlyphHeight = std::stoi(size.substr(x + 1));
    } catch (...) {
    }
  }
  look.Glyphs = SplitCommas(text("Glyphs.Files"));
  // Only the exact value "1" turns gloss on.
  look.Gloss = text("Skin.Gloss") == "1";
  ReadColour(values, "TopBar.Face", look.Face);
  ReadColour(values, "TopBar.Face2", look.Face2);
  ReadColour(values, "TopBar.Border", look.Border);
  ReadColour(values, "TopBar.Text", look.Text);
  ReadColour(values, "TopBar.Hot", look.Hot);
  for (auto& [name, part] : {std::pair<const char*, TSectionLook*>{"MENUEX", &look.MENUEX}, {"MENUPEX", &look.MENUPEX},
                             {"PINEX", &look.PINEX}, {"Candidates", &look.Candidates}}) {
    ReadColour(values, std::string(name) + ".Face", part->Face);
    ReadColour(values, std::string(name) + ".Text", part->Text);
  }
  ReadColour(values, "Candidates.Selected", look.Selected.Face);
  ReadColour(values, "Candidates.SelectedText", look.Selected.Text);
  ReadColour(values, "Candidates.Border", look.CandidateBorder);
  return look;
}

const TSkinLook& ActiveSkinLook() { return Active(); }

void SetActiveSkinLook(TSkinLook look) { Active() = std::move(look); }

}  // namespace quilo::ui
