// quilo-cli pack: writes a plain file as a protected container of the given kind.
#include <cstdio>
#include <exception>

#include "cli/ContainerArgs.h"

namespace {

// ParseContainerArgs also prints this text when the arguments do not fit.
constexpr const char* kUsage = "pack --kind layout|postcorrections|meanings|emoji|user IN OUT";

int Pack(const quilo::cli::Args& args) {
  const auto parsed = quilo::cli::ParseContainerArgs(args, kUsage);
  // Exit code 2 means bad arguments, 1 means reading or writing failed, and 0 means success.
  if (!parsed) return 2;
  try {
    const std::vector<uint8_t> plain =
        quilo::cli::ReadFileBytes(parsed->in, quilo::kMaxContainerDataSize, "the 64 MiB that any reader accepts");
    // The tag and key come from the format chosen by --kind.
    quilo::SaveContainerFile(parsed->out, plain, parsed->format.tag, parsed->format.key);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quilo-cli pack: %s\n", e.what());
    return 1;
  }
  return 0;
}

quilo::cli::CommandRegistration reg{"pack", kUsage, Pack};

}  // namespace
