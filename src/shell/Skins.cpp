#include "shell/Skins.h"

namespace quilo {

std::optional<ui::TSkinLook> BuiltInSkinLook(std::u16string_view name) {
  for (const std::string_view description : SkinDescriptions()) {
    ui::TSkinLook look = ui::ParseSkinLook(description);
    if (look.Name == name) return look;
  }
  return std::nullopt;
}

}  // namespace quilo
