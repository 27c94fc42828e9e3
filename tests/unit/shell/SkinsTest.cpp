// The packed skin descriptions against the bar's geometry: every built-in skin has its
// description, its six "ICO_" glyphs and the glyph size of its geometry row (the pictures are
// rendered at that size, so another would be drawn blurred).
#include <gtest/gtest.h>

#include "shell/SkinGeometry.h"
#include "shell/Skins.h"
#include "text/Utf16.h"

namespace quilo {
namespace {

TEST(Skins, EveryBuiltInSkinHasItsDescriptionGlyphsAndGlyphSize) {
  EXPECT_EQ(SkinDescriptions().size(), BuiltInSkins.size());
  for (std::u16string_view name : BuiltInSkins) {
    SCOPED_TRACE(ToUtf8(std::u16string(name)));
    const auto look = BuiltInSkinLook(name);
    ASSERT_TRUE(look.has_value());
    EXPECT_FALSE(look->Key.empty());
    EXPECT_EQ(look->Glyphs.size(), 6u);
    for (const auto& glyph : look->Glyphs) EXPECT_TRUE(glyph.starts_with(u"ICO_"));
    const TSkinGeometry& geometry = GeometryFor(name);
    EXPECT_EQ(look->GlyphWidth, geometry.GlyphWidth);
    EXPECT_EQ(look->GlyphHeight, geometry.GlyphHeight);
  }
}

TEST(Skins, TheDescriptionGivesTheSectionsColoursAndKeepsDefaultsForWhatItLeavesOut) {
  const ui::TSkinLook look = ui::ParseSkinLook(
      "# a comment\n[Skin]\nName = Test\nGlyphSize=26x21\n[MENUPEX]\nFace=#102030\n[PINEX]\nFace=#12345\nText=red\n");
  EXPECT_EQ(look.Name, u"Test");
  EXPECT_EQ(look.GlyphWidth, 26);
  EXPECT_EQ(look.GlyphHeight, 21);
  EXPECT_EQ(look.MENUPEX.Face, 0x102030u);
  const ui::TSkinLook defaults;
  EXPECT_EQ(look.PINEX.Face, defaults.PINEX.Face);  // not six hex digits
  EXPECT_EQ(look.PINEX.Text, defaults.PINEX.Text);
  EXPECT_EQ(look.MENUEX.Face, defaults.MENUEX.Face);
}

}  // namespace
}  // namespace quilo
