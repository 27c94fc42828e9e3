#pragma once
// One key of the layout editor's on-screen keyboard: a button drawn by the program that holds
// the key's texts and options in the four columns and the US characters printed on it.
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Widgets.h"

namespace quilo {

// The page of the on-screen keyboard: which column the key buttons show and edit.
enum class KeyPage { Normal, Shift, AltGr, ShiftAltGr };

struct KBKeyEx : ui::TDrawnButton {
  // The key chosen last.
  bool Selected = false;
  // "A", "COMMA", ...
  std::u16string KeyName;
  // The US characters printed on the key for each page.
  std::u16string CaptionNormal, CaptionShift, CaptionAltGr, CaptionShiftAltGr;
  // The key's output in each column.
  std::u16string Normal, Shift, AltGr, ShiftAltGr;
  // The key's option in the Normal and the Shift column.
  std::u16string NormalOption, ShiftOption;
  // The AltGr and Shift+AltGr texts a layout need not store: the letter of a letter key.
  std::u16string NormalDef, ShiftDef;

  std::u16string& Value(KeyPage page);
  // The option of the Normal or Shift page; nullptr on the AltGr pages, which have none.
  std::u16string* Option(KeyPage page);
  const std::u16string& UsCaption(KeyPage page) const;
};

// The face of a key without an option, and of every key on the AltGr pages.
inline constexpr std::uint32_t PlainKeyColour = 0xF8F8F8;
// The face of a page key while its page is on.
inline constexpr std::uint32_t PageOnColour = 0xE4E4E4;

// The face colour of a key with `option` on the Normal and Shift pages (0xRRGGBB).
std::uint32_t OptionColour(std::u16string_view option);

}  // namespace quilo
