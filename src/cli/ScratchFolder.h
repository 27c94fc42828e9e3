#pragma once
// The folder a command's run writes to in place of its data folder, which it only reads:
// created empty, removed with everything in it when the object goes.
#include <filesystem>
#include <string>

namespace quilo::cli {

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace quilo::cli
