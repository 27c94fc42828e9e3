/*
 * Writes and reads tagged containers. SaveContainer puts the data length before the LZH code,
 * enciphers all of it under the key and puts the plain tag in front; UnpackContainer checks the
 * tag and reverses these steps. LoadContainerBytes and LoadContainer turn a failed unpack into a
 * termination request. SaveContainerFile writes through ReplaceFile, which replaces the target
 * only by renaming a fully written temporary file.
 */
#include "storage/Encp.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "storage/PC1Cypher.h"
#include "storage/Termination.h"
#include "storage/lzh.h"

namespace quilo {
namespace {

// Little-endian: 0x00000105 becomes the bytes 05 01 00 00.
void PutUint32(std::vector<uint8_t>& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint32_t GetUint32(std::span<const uint8_t> in) {
  return static_cast<uint32_t>(in[0]) | static_cast<uint32_t>(in[1]) << 8 | static_cast<uint32_t>(in[2]) << 16 |
         static_cast<uint32_t>(in[3]) << 24;
}

std::filesystem::filesystem_error FileError(const char* what, const std::filesystem::path& path) {
  // Takes errno at the moment of the call, so it must be built right after the failing operation.
  return std::filesystem::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

}  // namespace

void SaveContainer(std::span<const uint8_t> source, std::vector<uint8_t>& dest, std::string_view tag,
                   std::u16string_view key) {
  // The tag is written as is and read back as four bytes, so any other length is refused before
  // any output.
  if (tag.size() != 4) throw std::invalid_argument("container tag must have four characters");
  std::vector<uint8_t> packed;
  PutUint32(packed, static_cast<uint32_t>(source.size()));
  const std::vector<uint8_t> code = LZHPackBuffer(source);
  packed.insert(packed.end(), code.begin(), code.end());

  TPC1Cypher cypher(key);
  // assign drops any earlier content of dest, so the container always begins with the tag.
  dest.assign(tag.begin(), tag.end());
  dest.reserve(4 + packed.size());
  // One cypher object takes every byte in order, so reading must start a new cypher with the same
  // key and feed the bytes in the same order.
  for (uint8_t byte : packed) dest.push_back(cypher.Cypher(byte));
}

std::optional<std::vector<uint8_t>> UnpackContainer(std::span<const uint8_t> file, uint32_t tag,
                                                   std::u16string_view key) {
  if (file.size() < 4 || GetUint32(file) != tag) return std::nullopt;
  const std::span<const uint8_t> body = file.subspan(4);
  // A tag with no body unpacks to empty data; a body of one to three bytes cannot hold the length
  // and is refused.
  if (body.empty()) return std::vector<uint8_t>{};
  if (body.size() < 4) return std::nullopt;

  TPC1Cypher cypher(key);
  std::vector<uint8_t> packed;
  packed.reserve(body.size());
  for (uint8_t byte : body) packed.push_back(cypher.Decypher(byte));

  const uint32_t length = GetUint32(packed);
  // The declared length is checked before unpacking, so a wrong key or a damaged length cannot ask
  // for more than 64 MiB.
  if (length > kMaxContainerDataSize) return std::nullopt;
  try {
    return LZHUnpackBuffer(std::span(packed).subspan(4), static_cast<int32_t>(length));
  } catch (const ElzhException&) {
    return std::nullopt;
  }
}

bool LoadContainerBytes(std::vector<uint8_t>& dest, std::span<const uint8_t> file, uint32_t tag,
                        std::u16string_view key) {
  auto data = UnpackContainer(file, tag, key);
  if (!data) {
    RequestTermination();
    return false;
  }
  dest = std::move(*data);
  return true;
}

bool LoadContainer(std::vector<uint8_t>& dest, const std::filesystem::path& fileName, uint32_t tag,
                   std::u16string_view key) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) throw FileError("Cannot open file", fileName);
  std::vector<uint8_t> file;
  try {
    file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    throw FileError("Cannot read file", fileName);  // a folder, or a read error
  }
  // bad() catches a read error that threw nothing; reaching the end of the file is not a failure
  // here.
  if (in.bad()) throw FileError("Cannot read file", fileName);
  return LoadContainerBytes(dest, file, tag, key);
}

void ReplaceFile(const std::filesystem::path& fileName, std::span<const uint8_t> bytes) {
  std::error_code ec;
  const auto status = std::filesystem::symlink_status(fileName, ec);
  // symlink_status looks at the name itself, so a link is refused even when it points to a regular
  // file; a name that does not exist passes.
  if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw std::filesystem::filesystem_error("Not a regular file, so not replaced", fileName,
                                            std::make_error_code(std::errc::invalid_argument));

  std::filesystem::path temporary = fileName;
  temporary += ".tmp";
  // A link left under the temporary name would have the content written to where it points.
  std::filesystem::remove(temporary, ec);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw FileError("Cannot create file", temporary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // close flushes, so a failed flush also shows here; the partial temporary file is removed
    // before throwing.
    if (!out) {
      const auto error = FileError("Cannot write file", temporary);
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      throw error;
    }
  }
  // The rename is the only step that touches fileName, so after any earlier failure the old file
  // stays whole.
  std::filesystem::rename(temporary, fileName, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw std::filesystem::filesystem_error("Cannot replace file", temporary, fileName, ec);
  }
}

void SaveContainerFile(const std::filesystem::path& fileName, std::span<const uint8_t> source, std::string_view tag,
                       std::u16string_view key) {
  std::vector<uint8_t> container;
  SaveContainer(source, container, tag, key);
  ReplaceFile(fileName, container);
}

}  // namespace quilo
