/*
 * Picks the font family for a text. A non-Bangla request for text without Bangla letters is kept.
 * Otherwise an installed requested Bangla family wins, then the first installed built-in Bangla
 * family, else the empty name.
 */
#include "ui/FontChoice.h"

namespace quilo::ui {

namespace {

constexpr std::u16string_view BanglaFamilies[] = {u"Nirmala UI", u"Vrinda"};

bool IsBanglaFamily(std::u16string_view family) {
  if (family == u"Quilopata") return true;
  for (std::u16string_view bangla : BanglaFamilies)
    if (family == bangla) return true;
  return false;
}

bool HasBangla(std::u16string_view text) {
  for (const char16_t c : text)
    if (c >= 0x0980 && c <= 0x09FF) return true;
  return false;
}

}  // namespace

std::u16string ChooseFontFamily(std::u16string_view requested, std::u16string_view text,
                                const FontInstalled& installed) {
  const bool banglaFamily = IsBanglaFamily(requested);
  // When "Quilopata" is requested but not installed, the choice falls through to "Nirmala UI",
  // then "Vrinda".
  if (!banglaFamily && !HasBangla(text)) return std::u16string(requested);
  if (banglaFamily && installed(requested)) return std::u16string(requested);
  for (std::u16string_view bangla : BanglaFamilies)
    if (installed(bangla)) return std::u16string(bangla);
  return u"";
}

}  // namespace quilo::ui
