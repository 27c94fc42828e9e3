/*
 * Maps a KeyPage to the matching text, option or US caption of one key, and an option name to the
 * face colour of its key.
 */
#include "layouts/KBKEY.h"

namespace quilo {

std::u16string& KBKeyEx::Value(KeyPage page) {
  switch (page) {
    case KeyPage::Normal: return Normal;
    case KeyPage::Shift: return Shift;
    case KeyPage::AltGr: return AltGr;
    case KeyPage::ShiftAltGr: return ShiftAltGr;
  }
  // Fallback for a value outside the four enumerators.
  return Normal;
}

std::u16string* KBKeyEx::Option(KeyPage page) {
  if (page == KeyPage::Normal) return &NormalOption;
  if (page == KeyPage::Shift) return &ShiftOption;
  return nullptr;
}

const std::u16string& KBKeyEx::UsCaption(KeyPage page) const {
  switch (page) {
    case KeyPage::Normal: return CaptionNormal;
    case KeyPage::Shift: return CaptionShift;
    case KeyPage::AltGr: return CaptionAltGr;
    case KeyPage::ShiftAltGr: return CaptionShiftAltGr;
  }
  return CaptionNormal;
}

std::uint32_t OptionColour(std::u16string_view option) {
  if (option == u"Pending") return 0x88DB56;
  if (option == u"Left") return 0x5EE3FE;
  if (option == u"ExChar") return 0xC8FF5E;
  // Both CharEx variants share one colour; any other name, the empty one included, gets the plain
  // face.
  if (option == u"CharEx1" || option == u"CharEx2") return 0xFFFF53;
  return PlainKeyColour;
}

}  // namespace quilo
