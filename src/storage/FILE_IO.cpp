/*
 * Builds folder paths from what the platform layer reports, lists the plain files that match a
 * mask, strips the folder and extension from a path, and hands documents to the shell. Paths use
 * backslash separators throughout.
 */
#include "storage/FILE_IO.h"

#include "platform/Os.h"

namespace quilo {

using platform::Os;

std::u16string GetDataFolder() { return GetCommonAppDataFolder() + u"Quilo\\"; }

std::u16string GetCommonAppDataFolder() {
  auto folder = Os().CommonAppDataFolder();
  if (!folder) return {};
  return AddBackslash(*folder);
}

std::u16string AddBackslash(std::u16string_view text) {
  std::u16string result(text);
  // An empty text stays empty, so a failed folder lookup never becomes a root-relative "\".
  if (!result.empty() && result.back() != u'\\') result += u'\\';
  return result;
}

void OpenWithShell(std::u16string_view file) { Os().OpenDocument(file); }

int ListFolderFiles(std::u16string_view mask, std::vector<std::u16string>& list) {
  int count = 0;
  for (const auto& entry : Os().FindFiles(mask)) {
    if (entry.directory || entry.name == u"." || entry.name == u"..") continue;
    list.push_back(entry.name);
    ++count;
  }
  return count;
}

std::u16string FileTitleOf(std::u16string_view path) {
  // A drive colon also ends the folder part, so "C:a.txt" gives "a".
  auto folderEnd = path.find_last_of(u"\\:");
  std::u16string_view name = folderEnd == std::u16string_view::npos ? path : path.substr(folderEnd + 1);
  auto dot = name.rfind(u'.');
  if (dot != std::u16string_view::npos) name = name.substr(0, dot);
  return std::u16string(name);
}

std::u16string ExeFolder() {
  std::u16string path = Os().ExecutablePath();
  auto end = path.find_last_of(u"\\:");
  return end == std::u16string::npos ? std::u16string() : path.substr(0, end + 1);
}

}  // namespace quilo
