// quilo-cli unpack: writes the plain content of a protected container of the given kind.
#include <cstdio>
#include <exception>
#include <string>

#include "cli/ContainerArgs.h"

namespace {

constexpr const char* kUsage = "unpack --kind layout|postcorrections|meanings|emoji|user IN OUT";

// Runtime failures exit with 1; bad arguments exit with 2.
int Fail(const std::string& message) {
  std::fprintf(stderr, "quilo-cli unpack: %s\n", message.c_str());
  return 1;
}

int Unpack(const quilo::cli::Args& args) {
  const auto parsed = quilo::cli::ParseContainerArgs(args, kUsage);
  if (!parsed) return 2;
  const auto& [format, kindName, in, out] = *parsed;
  std::vector<uint8_t> file;
  try {
    // The read is capped at kMaxContainerFileSize.
    file = quilo::cli::ReadFileBytes(in, quilo::kMaxContainerFileSize, "any container holds");
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  // The first four bytes must equal the kind's tag; a file shorter than four bytes fails here too.
  if (file.size() < 4 || std::string(file.begin(), file.begin() + 4) != format.tag)
    return Fail(in + ": wrong tag for kind " + kindName + " (expected \"" + std::string(format.tag) + "\")");
  std::vector<uint8_t> plain;
  // A failed load is reported as damage or a different key, and OUT is not written.
  if (!quilo::LoadContainerBytes(plain, file, quilo::ContainerTag(format.tag), format.key))
    return Fail(in + ": damaged file (or a different key)");

  try {
    // OUT is written only after the whole content has loaded.
    quilo::ReplaceFile(out, plain);
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  return 0;
}

quilo::cli::CommandRegistration reg{"unpack", kUsage, Unpack};

}  // namespace
