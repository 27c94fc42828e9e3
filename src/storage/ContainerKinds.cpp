/*
 * Maps each container kind to its four-character tag and the key in effect: the TSettings member
 * named in the table when it is non-empty, else the built-in key.
 */
#include "storage/ContainerKinds.h"

#include <stdexcept>

#include "storage/reg_rw.h"

namespace quilo {
namespace {

struct KindInfo {
  std::string_view tag;
  // A pointer to member, so each entry selects which setting to read from the current Settings().
  std::u16string TSettings::*setting;
  std::u16string_view builtInKey;
};

KindInfo Info(TContainerKind kind) {
  switch (kind) {
    case TContainerKind::Layout: return {"KBL0", &TSettings::layoutkey, kDefaultLayoutKey};
    case TContainerKind::PostCorrections: return {"PCR0", &TSettings::postcorrectionkey, kDefaultPostCorrectionKey};
    case TContainerKind::Meanings: return {"PME0", &TSettings::meaningkey, kDefaultMeaningKey};
    case TContainerKind::Emoji: return {"EMO0", &TSettings::emojikey, kDefaultEmojiKey};
  }
  // Reached only for a value outside the four enumerators.
  throw std::invalid_argument("unknown container kind");
}

}  // namespace

TContainerFormat ContainerFormat(TContainerKind kind) {
  const KindInfo info = Info(kind);
  const std::u16string& configured = Settings().*info.setting;
  // An empty setting means the built-in key; any non-empty value replaces it entirely.
  return {info.tag, configured.empty() ? std::u16string(info.builtInKey) : configured};
}

}  // namespace quilo
