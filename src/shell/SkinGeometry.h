#pragma once
// The bar's geometry per skin, in pixels at 96 DPI: glyph size, shadow picture, the six buttons'
// widths and margins, extra width and height. Picked by the skin's exact name.
#include <array>
#include <string_view>

namespace quilo {

struct TButtonMargins {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct TButtonGeometry {
  int Width = 0;
  TButtonMargins Margins;
};

// The buttons in the order of the bar, left to right.
enum BarButton { DraggerButton, SwitchButton, LayoutButton, OptionsButton, InfoButton, ExitButton, BarButtonCount };

struct TSkinGeometry {
  int GlyphWidth = 28, GlyphHeight = 23;
  std::u16string_view ShadowImage;
  std::array<TButtonGeometry, BarButtonCount> Buttons;
  int ExtraWidth = 0;
  int BarHeight = 25;

  // Left margin + width + right margin of every button, plus the extra width.
  int BarWidth() const;
};

// The row of `skin`; a name that is none of the built-in skins gets the last row.
const TSkinGeometry& GeometryFor(std::u16string_view skin);

}  // namespace quilo
