#pragma once
// The text of a correction list as its container holds it. A damaged container can still unpack
// (there is no checksum): what cannot be a list is refused here, so that nothing of it is ever
// typed into the user's document.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quilo {

// A read-only list: UTF-8, a byte-order mark allowed. Nothing when it is empty, is not valid
// UTF-8 or holds a control character other than Tab, CR and LF.
std::optional<std::u16string> ListText(std::span<const uint8_t> content);

// The user's learned words: a byte-order mark selects UTF-8 or UTF-16 (either order); without
// one the text is UTF-16 little-endian. Nothing when it is empty, is not valid in its encoding or
// holds a control character other than Tab, CR and LF.
std::optional<std::u16string> UserListText(std::span<const uint8_t> content);

}  // namespace quilo
