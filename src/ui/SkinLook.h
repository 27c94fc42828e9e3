#pragma once
// A skin's look, read from its description (an INI text): the bar's colours, the popup entries'
// sections "MENUEX" and "MENUPEX", the pin's "PINEX", the candidate window, and its glyphs.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quilo::ui {

// Colours are 0xRRGGBB.
struct TSectionLook {
  std::uint32_t Face = 0xF0F0F0, Text = 0x000000;
};

struct TSkinLook {
  std::u16string Name;
  // The prefix of the skin's picture resources ("DARAR" + "_ICO_GRIP").
  std::u16string Key;
  int GlyphWidth = 0, GlyphHeight = 0;
  // The "ICO_" glyphs in the skin's order.
  std::vector<std::u16string> Glyphs;
  // A glossy bar: its upper half lighter.
  bool Gloss = false;
  // The bar: a gradient from Face to Face2, its border, its captions, a button under the pointer.
  std::uint32_t Face = 0xF0F0F0, Face2 = 0xF0F0F0, Border = 0x808080, Text = 0, Hot = 0xFFFFFF;
  TSectionLook MENUEX, MENUPEX, PINEX;
  // The candidate window: its face and text, the selected candidate, the frame.
  TSectionLook Candidates, Selected;
  std::uint32_t CandidateBorder = 0x808080;
};

// The look `description` gives; what it leaves out keeps the defaults above.
TSkinLook ParseSkinLook(std::string_view description);

// The look the windows are drawn with now.
const TSkinLook& ActiveSkinLook();
void SetActiveSkinLook(TSkinLook look);

}  // namespace quilo::ui
