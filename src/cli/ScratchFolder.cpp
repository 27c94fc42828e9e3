/*
 * Names the folder by process id, clears anything left under that name, and on destruction removes
 * it without throwing.
 */
#include "cli/ScratchFolder.h"

#include <unistd.h>

namespace quilo::cli {

ScratchFolder::ScratchFolder()
    : path_(std::filesystem::temp_directory_path() / ("quilo-cli-" + std::to_string(::getpid()))) {
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace quilo::cli
