// The simulated file system: "C:\ProgramData\Quilo\" is a host folder; names ignore case there,
// as on Windows. Every other path exists nowhere.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/sim/SimDesktop.h"
#include "text/TextCase.h"
#include "text/Utf16.h"

namespace quilo::sim {

namespace fs = std::filesystem;

namespace {

// Both the folder reported to callers and the prefix that HostPath maps onto the host begin with
// this.
constexpr std::u16string_view AppData = u"C:\\ProgramData";

// Each part is matched against the folder's entries ignoring case; unmatched parts stay as written.
std::string Resolve(const std::string& root, std::u16string_view relative) {
  // Each part is looked up in the path resolved so far, so a case-corrected folder name carries
  // over to the parts below it.
  fs::path path(root);
  std::size_t start = 0;
  // Using <= lets the part after the last backslash be handled; empty parts, from a leading or
  // doubled backslash as in "\Settings\x.ini", are skipped.
  while (start <= relative.size()) {
    std::size_t end = relative.find(u'\\', start);
    if (end == std::u16string_view::npos) end = relative.size();
    const auto part = relative.substr(start, end - start);
    start = end + 1;
    if (part.empty()) continue;
    std::string chosen = ToUtf8(part);
    std::error_code ec;
    // An exact spelling that exists wins; the folder is searched only when it doesn't and the path
    // so far is a directory.
    if (!fs::exists(path / chosen, ec) && fs::is_directory(path, ec)) {
      for (const auto& entry : fs::directory_iterator(path, ec))
        if (AsciiLower(FromUtf8(entry.path().filename().string())) == AsciiLower(part)) {
          chosen = entry.path().filename().string();
          break;
        }
    }
    path /= chosen;
  }
  return path.string();
}

// A whole-name match where '*' spans any run, including an empty one, and '?' spans exactly one
// unit, with ASCII case ignored: "*.INI" matches "a.ini" and ".ini".
bool Matches(std::u16string_view pattern, std::u16string_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern[0] == u'*') {
    for (std::size_t i = 0; i <= name.size(); ++i)
      if (Matches(pattern.substr(1), name.substr(i))) return true;
    return false;
  }
  if (name.empty()) return false;
  if (pattern[0] != u'?' && AsciiLower(pattern.substr(0, 1)) != AsciiLower(name.substr(0, 1))) return false;
  return Matches(pattern.substr(1), name.substr(1));
}

}  // namespace

void SimDesktop::SetDataFolder(std::string hostFolder) { dataFolder_ = std::move(hostFolder); }
void SimDesktop::SetWritableOverlay(std::string hostFolder) { overlay_ = std::move(hostFolder); }

std::optional<std::u16string> SimDesktop::CommonAppDataFolder() {
  if (!appDataAvailable_) return std::nullopt;
  return std::u16string(AppData);
}

void SimDesktop::OpenDocument(std::u16string_view file) { openedDocuments_.emplace_back(file); }

std::optional<std::string> SimDesktop::HostPath(std::u16string_view path, bool forWriting) const {
  // The rest of the path must be empty or begin with a backslash, so "C:\ProgramData\QuiloX" maps
  // nowhere. With no data folder set, every path maps nowhere.
  const std::u16string prefix = std::u16string(AppData) + u"\\Quilo";
  if (dataFolder_.empty() || path.size() < prefix.size() || AsciiLower(path.substr(0, prefix.size())) != AsciiLower(prefix))
    return std::nullopt;
  const auto rest = path.substr(prefix.size());
  if (!rest.empty() && rest[0] != u'\\') return std::nullopt;
  // Writes always go to the overlay; reads use the overlay only where the file already exists
  // there.
  if (!overlay_.empty()) {
    std::string layered = Resolve(overlay_, rest);
    std::error_code ec;
    if (forWriting || fs::exists(layered, ec)) return layered;
  }
  return Resolve(dataFolder_, rest);
}

// With an overlay, a file written, or read but missing from the data folder, is the overlay's:
// the data folder is only read.
std::string SimDesktop::NativePath(std::u16string_view path, platform::FileAccess access) {
  auto host = HostPath(path, access == platform::FileAccess::Write);
  std::error_code ec;
  // A path found in neither place is sent to the overlay, so a file created through the returned
  // path lands there.
  if (host && !overlay_.empty() && !fs::exists(*host, ec)) host = HostPath(path, true);
  // A folder of the data folder exists in the overlay too, as WriteFile makes it.
  const auto slash = path.rfind(u'\\');
  if (host && !overlay_.empty() && access == platform::FileAccess::Write && slash != std::u16string_view::npos &&
      DirectoryExists(path.substr(0, slash)))
    fs::create_directories(fs::path(*host).parent_path(), ec);
  // An unmapped path gets a host path under "/nonexistent/", so opening it fails.
  return host.value_or("/nonexistent/" + ToUtf8(path));
}

bool SimDesktop::FileExists(std::u16string_view path) {
  auto host = HostPath(path);
  std::error_code ec;
  return host && fs::is_regular_file(*host, ec);
}

bool SimDesktop::DirectoryExists(std::u16string_view path) {
  // A folder counts as existing when it is present in either the overlay or the data folder.
  if (!overlay_.empty()) {
    auto layered = HostPath(path, true);
    std::error_code ec;
    if (layered && fs::is_directory(*layered, ec)) return true;
  }
  auto host = HostPath(path);
  std::error_code ec;
  return host && fs::is_directory(*host, ec);
}

std::vector<platform::FoundFile> SimDesktop::FindFiles(std::u16string_view mask) {
  std::vector<platform::FoundFile> found;
  const auto slash = mask.rfind(u'\\');
  // A mask without a backslash names no folder and finds nothing.
  if (slash == std::u16string_view::npos) return found;
  const auto folder = mask.substr(0, slash);
  const auto pattern = mask.substr(slash + 1);
  if (!DirectoryExists(folder)) return found;
  // The dot entries are listed when the pattern matches them, so "*" yields both.
  if (Matches(pattern, u".")) found.push_back({u".", true});
  if (Matches(pattern, u"..")) found.push_back({u"..", true});
  // Names are remembered in lower case and the overlay is listed first, so an overlay entry hides
  // a data-folder entry of the same name. With no overlay both passes read the same folder, and
  // this drops the repeats.
  std::set<std::u16string> seen;
  std::error_code ec;
  for (const auto& host : {HostPath(folder, true), HostPath(folder)}) {
    if (!host || !fs::is_directory(*host, ec)) continue;
    for (const auto& entry : fs::directory_iterator(*host, ec)) {
      const auto name = FromUtf8(entry.path().filename().string());
      if (Matches(pattern, name) && seen.insert(AsciiLower(name)).second) found.push_back({name, entry.is_directory(ec)});
    }
  }
  // NTFS lists names in order.
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return AsciiLower(a.name) < AsciiLower(b.name); });
  return found;
}

// Opening a pipe would wait for a writer and a device may never end: only regular files are read.
std::optional<std::string> SimDesktop::ReadFile(std::u16string_view path, std::size_t maxBytes) {
  auto host = HostPath(path);
  std::error_code ec;
  if (!host || !fs::is_regular_file(*host, ec)) return std::nullopt;
  const auto size = fs::file_size(*host, ec);
  // A file larger than maxBytes, or whose size can't be read, is not read at all.
  if (ec || size > maxBytes) return std::nullopt;
  std::ifstream in(*host, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(size, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  // A short read or bytes left over, which the file would have if its size changed since it was
  // measured, fails the read.
  if (static_cast<std::size_t>(in.gcount()) != size || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
  return bytes;
}

bool SimDesktop::WriteFile(std::u16string_view path, std::string_view bytes) {
  auto host = HostPath(path, true);
  if (!host) return false;
  const auto slash = path.rfind(u'\\');
  // The parent folder must exist in the simulated tree; a path without a backslash is refused.
  if (slash == std::u16string_view::npos || !DirectoryExists(path.substr(0, slash))) return false;
  std::error_code ec;
  if (!overlay_.empty()) fs::create_directories(fs::path(*host).parent_path(), ec);
  // An existing file is truncated; success is the stream's state after the write.
  std::ofstream out(*host, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace quilo::sim
