#pragma once
// Shell and file-system services: the common application-data folder (SHGetFolderPathW with
// CSIDL_COMMON_APPDATA), opening a document with its program (ShellExecuteW "open"), the
// executable's path (GetModuleFileNameW), and the files the data loaders read and write.
// Paths are Windows paths ("C:\ProgramData\Quilo\dictionary.dat").
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quilo::platform {

// What a library will do with a file it opens itself.
enum class FileAccess { Read, Write };

struct FoundFile {
  std::u16string name;  // without folder
  bool directory = false;
};

class Shell {
 public:
  virtual ~Shell() = default;

  // The folder without a trailing "\", or nothing when the shell fails.
  virtual std::optional<std::u16string> CommonAppDataFolder() = 0;
  virtual void OpenDocument(std::u16string_view file) = 0;
  virtual std::u16string ExecutablePath() = 0;

  virtual bool FileExists(std::u16string_view path) = 0;
  virtual bool DirectoryExists(std::u16string_view path) = 0;
  // FindFirstFileW/FindNextFileW over `mask` (a path whose last part may hold * and ?),
  // "." and ".." included as the system lists them.
  virtual std::vector<FoundFile> FindFiles(std::u16string_view mask) = 0;
  // The whole file as bytes; nothing when it is no regular file (a folder, a device, a pipe), is
  // longer than maxBytes or cannot be read.
  virtual std::optional<std::string> ReadFile(std::u16string_view path, std::size_t maxBytes) = 0;
  virtual bool WriteFile(std::u16string_view path, std::string_view bytes) = 0;
  // The path as the host's C library opens it (UTF-8), for libraries that open files themselves.
  virtual std::string NativePath(std::u16string_view path, FileAccess access) = 0;
};

}  // namespace quilo::platform
