/*
 * Maps a skin name to its fixed bar geometry by a linear search over named rows, with a shared row
 * for unknown names. Each row holds the glyph size, shadow picture, six button widths with
 * margins, an extra width and the bar height. BarWidth sums the buttons' horizontal extents.
 */
#include "shell/SkinGeometry.h"

#include <utility>

namespace quilo {

namespace {

using M = TButtonMargins;

// Arguments go in TSkinGeometry's field order.
constexpr TSkinGeometry Row(int glyphWidth, int glyphHeight, std::u16string_view shadow,
                            std::array<TButtonGeometry, BarButtonCount> buttons, int extra, int height) {
  return {glyphWidth, glyphHeight, shadow, buttons, extra, height};
}

// Buttons in bar order: Dragger, SwitchIco, LayoutListIco, CONIco, INFIco, EXITIco. The default
// skin's, which "iQuilo" and a skin of another name share.
constexpr std::array<TButtonGeometry, BarButtonCount> DefaultButtons = {
    {{28, M{0, 1, 1, 1}}, {3, M{0, 1, 1, 1}}, {146, M{0, 1, 0, 1}}, {28, M{0, 1, 1, 1}}, {28, M{0, 1, 1, 1}}, {29, M{0, 1, 0, 1}}}};

const std::pair<std::u16string_view, TSkinGeometry> Rows[] = {
    {u"iQuilo", Row(28, 23, u"NSHADE", DefaultButtons, 0, 25)},
    {u"Darar Aduva", Row(28, 23, u"CUSHADE", DefaultButtons, 0, 25)},
    {u"Quilo Royale Blue", Row(28, 23, u"NSHADE",
                               {{{38, M{2, 1, 2, 1}}, {3, M{0, 1, 2, 1}}, {146, M{0, 1, 2, 1}},
                                 {23, M{0, 1, 2, 1}}, {23, M{0, 1, 2, 1}}, {22, M{0, 1, 2, 1}}}}, 0, 25)},
    {u"Quilo Glossy Dark", Row(28, 26, u"NSHADE",
                               {{{28, M{1, 1, 1, 1}}, {3, M{0, 1, 1, 1}}, {146, M{0, 1, 1, 1}},
                                 {28, M{0, 1, 1, 1}}, {28, M{0, 1, 1, 1}}, {28, M{0, 1, 1, 1}}}}, 0, 28)},
    {u"Quilo Snow", Row(28, 23, u"NSHADE",
                        {{{28, M{0, 1, 0, 1}}, {3, M{0, 1, 0, 1}}, {146, M{0, 1, 0, 1}},
                          {28, M{0, 1, 0, 1}}, {28, M{0, 1, 0, 1}}, {14, M{0, 1, 2, 1}}}}, 0, 25)},
    {u"Quilo Glossy", Row(26, 21, u"NSHADE",
                          {{{26, M{2, 3, 1, 4}}, {3, M{0, 3, 1, 4}}, {146, M{0, 3, 1, 4}},
                            {26, M{0, 3, 1, 4}}, {26, M{0, 3, 1, 4}}, {26, M{0, 3, 2, 4}}}}, 0, 28)},
};

// Identical to the iQuilo row except for ExtraWidth 1, so an unknown skin is 267 wide against 266.
constexpr TSkinGeometry OtherSkin = Row(28, 23, u"NSHADE", DefaultButtons, 1, 25);

}  // namespace

int TSkinGeometry::BarWidth() const {
  int width = ExtraWidth;
  // Only the left and right margins count; the default buttons give 29+4+146+29+29+29 = 266.
  for (const TButtonGeometry& button : Buttons) width += button.Margins.Left + button.Width + button.Margins.Right;
  return width;
}

const TSkinGeometry& GeometryFor(std::u16string_view skin) {
  // An exact, case-sensitive match; the first matching row wins.
  for (const auto& [name, geometry] : Rows)
    if (name == skin) return geometry;
  return OtherSkin;
}

}  // namespace quilo
