#pragma once
// A fresh, empty host folder per test, to stand behind the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace quilo::testing {

inline std::string FreshFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (auto& c : name)
    if (c == '/') c = '_';
  // One folder per process: another test run at the same time uses the same test names.
  static const std::string run = "quilo-" + std::to_string(std::random_device{}());
  const auto path = std::filesystem::path(::testing::TempDir()) / run / name;
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path.string();
}

// A fresh folder holding the generated dictionary and lists, without the layout files.
inline std::string FreshDataFolder() {
  const std::string folder = FreshFolder();
  for (const auto& entry : std::filesystem::directory_iterator(QUILO_DATA_DIR))
    if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), std::filesystem::path(folder) / entry.path().filename());
  return folder;
}

}  // namespace quilo::testing
