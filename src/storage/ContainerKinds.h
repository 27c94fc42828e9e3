#pragma once
// The kinds of protected file: each has its tag and its key, which a setting can replace.
#include <string>
#include <string_view>

namespace quilo {

enum class TContainerKind { Layout, PostCorrections, Meanings, Emoji };

// Built-in keys of the kinds; the settings layoutkey, postcorrectionkey, meaningkey and
// emojikey replace them.
inline constexpr std::u16string_view kDefaultLayoutKey = u"PlumTreeWindy";
inline constexpr std::u16string_view kDefaultPostCorrectionKey = u"HarborLanternGlow";
inline constexpr std::u16string_view kDefaultMeaningKey = u"CobaltRiversQx";
inline constexpr std::u16string_view kDefaultEmojiKey = u"VelvetMoonArc";

struct TContainerFormat {
  std::string_view tag;
  std::u16string key;
};

// The tag of a kind and its configured key (the built-in key while the setting is empty).
// The user's own post-corrections use the PostCorrections format.
TContainerFormat ContainerFormat(TContainerKind kind);

}  // namespace quilo
