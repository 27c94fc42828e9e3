#pragma once
// The simulated desktop of a fuzzing run, with the data folder on a fresh host folder that is
// removed when the run ends. The targets write the file under test there and let the program read
// it as it reads its data folder.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "platform/sim/SimDesktop.h"

namespace quilo::fuzz {

class DataFolder {
 public:
  static DataFolder& Get() {
    static DataFolder folder;
    return folder;
  }

  sim::SimDesktop desktop;
  const std::filesystem::path& Host() const { return host_; }

  std::filesystem::path Write(const std::filesystem::path& relative, std::span<const uint8_t> bytes) const {
    const std::filesystem::path file = host_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file;
  }

  std::vector<uint8_t> Read(const std::filesystem::path& relative) const {
    std::ifstream in(host_ / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  DataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quilo-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    host_ = pattern;
    desktop.SetDataFolder(host_.string());
  }
  ~DataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(host_, ignored);
  }

  std::filesystem::path host_;
};

// A violated property: libFuzzer reports the input that caused it.
inline void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace quilo::fuzz
