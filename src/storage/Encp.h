#pragma once
// The protected container of data and layout files: a four-character tag, then the PC1
// encipherment (under a key that depends on the kind of file) of the data's 32-bit length
// and its LZH code.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quilo {

// Declared lengths above this are refused: no data file comes near it.
inline constexpr uint32_t kMaxContainerDataSize = 64u << 20;
// Longer files are not read: the code of the largest data (LZH never doubles it) and the header
// fit well below.
inline constexpr std::size_t kMaxContainerFileSize = 2 * std::size_t{kMaxContainerDataSize} + 8;

// The tag as the 32-bit little-endian value of its four characters.
constexpr uint32_t ContainerTag(std::string_view tag) {
  uint32_t value = 0;
  for (std::size_t i = 0; i < 4 && i < tag.size(); ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(tag[i])) << (8 * i);
  return value;
}

// Packs, enciphers and tags source; dest receives the whole container.
void SaveContainer(std::span<const uint8_t> source, std::vector<uint8_t>& dest, std::string_view tag,
                   std::u16string_view key);

// The data of a container from its bytes; nothing on a wrong tag or a body that does not unpack.
// For files whose damage the caller handles itself.
std::optional<std::vector<uint8_t>> UnpackContainer(std::span<const uint8_t> file, uint32_t tag,
                                                   std::u16string_view key);

// Reads a container from its bytes. On a wrong tag or a body that does not unpack, asks the
// program to terminate, leaves dest unchanged and returns false; otherwise dest receives the
// data and the result is true.
bool LoadContainerBytes(std::vector<uint8_t>& dest, std::span<const uint8_t> file, uint32_t tag,
                        std::u16string_view key);

// LoadContainerBytes on a file's content. Throws std::filesystem::filesystem_error when the
// file cannot be read.
bool LoadContainer(std::vector<uint8_t>& dest, const std::filesystem::path& fileName, uint32_t tag,
                   std::u16string_view key);

// Writes bytes to fileName through a temporary file in the same folder, so the target is replaced
// only by a complete file. Only a regular file is replaced: a link, a device or a folder of that
// name is refused, since the rename would put a file in its place. Throws
// std::filesystem::filesystem_error.
void ReplaceFile(const std::filesystem::path& fileName, std::span<const uint8_t> bytes);

// ReplaceFile with the container of source.
void SaveContainerFile(const std::filesystem::path& fileName, std::span<const uint8_t> source, std::string_view tag,
                       std::u16string_view key);

}  // namespace quilo
