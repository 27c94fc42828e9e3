#pragma once
// The skins the program knows, by name; "Darar Aduva" is the default of the `theme` setting.
// Their descriptions (resources/skins/*.ini) are packed into the program at build time.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/SkinLook.h"

namespace quilo {

inline constexpr std::array<std::u16string_view, 6> BuiltInSkins = {
    u"Darar Aduva", u"Quilo Royale Blue", u"Quilo Glossy Dark", u"Quilo Snow", u"Quilo Glossy", u"iQuilo"};

// The packed skin descriptions, one INI text each.
const std::vector<std::string_view>& SkinDescriptions();

// The look of the built-in skin `name`; nothing for another name.
std::optional<ui::TSkinLook> BuiltInSkinLook(std::u16string_view name);

}  // namespace quilo
