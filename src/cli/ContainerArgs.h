#pragma once
// Arguments shared by the pack and unpack commands: --kind KIND IN OUT.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "storage/ContainerKinds.h"
#include "storage/Encp.h"

namespace quilo::cli {

struct ContainerArgs {
  TContainerFormat format;
  std::string kindName;
  std::string in;
  std::string out;
};

// Empty (after printing the usage) when the arguments do not fit.
std::optional<ContainerArgs> ParseContainerArgs(const Args& args, const char* usage);

// The whole file; throws std::runtime_error when it cannot be read or holds more than maxBytes
// (a device such as /dev/zero never ends), naming `limit`, what the bound stands for.
std::vector<uint8_t> ReadFileBytes(const std::string& path, std::size_t maxBytes, const std::string& limit);

}  // namespace quilo::cli
