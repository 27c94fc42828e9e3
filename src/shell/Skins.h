#pragma once
// The skins the program knows, by name; "Darar Aduva" is the default of the `theme` setting.
#include <array>
#include <string_view>

namespace quilo {

inline constexpr std::array<std::u16string_view, 6> BuiltInSkins = {
    u"Darar Aduva", u"Quilo Royale Blue", u"Quilo Glossy Dark", u"Quilo Snow", u"Quilo Glossy", u"iQuilo"};

}  // namespace quilo
