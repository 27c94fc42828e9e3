#pragma once
// The system's text is UTF-16; files, the CLI and tests speak UTF-8.
#include <string>
#include <string_view>

namespace quilo {

std::u16string FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view text);

}  // namespace quilo
