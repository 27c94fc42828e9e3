/*
 * Exposes the packed skin texts as views, built once, and finds a built-in look by parsing each
 * text until its Name matches.
 */
#include "shell/Skins.h"

#include "shell/SkinTexts.h"

namespace quilo {

const std::vector<std::string_view>& SkinDescriptions() {
  // Built on the first call; each view ends at its text's terminating zero.
  static const std::vector<std::string_view> descriptions = [] {
    std::vector<std::string_view> texts;
    for (const unsigned char* text : {DararAduvaSkin, GlossyDarkSkin, GlossySkin, IQuiloSkin, RoyaleBlueSkin, SnowSkin})
      texts.emplace_back(reinterpret_cast<const char*>(text));
    return texts;
  }();
  return descriptions;
}

std::optional<ui::TSkinLook> BuiltInSkinLook(std::u16string_view name) {
  for (const std::string_view description : SkinDescriptions()) {
    // Each call parses the descriptions anew; if none matches, the result is nullopt.
    ui::TSkinLook look = ui::ParseSkinLook(description);
    if (look.Name == name) return look;
  }
  return std::nullopt;
}

}  // namespace quilo
