/*
 * Turns the pack and unpack arguments into a container format, a kind name and two paths, and
 * reads an input file whole under a size bound. ParseContainerArgs takes the first --kind that has
 * a value, treats every other argument as a file, and maps the kind name through a fixed table; on
 * any mismatch it prints the usage and returns empty. ReadFileBytes reads in 64 KiB chunks and
 * throws once the running total would pass the bound.
 */
#include "cli/ContainerArgs.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>

namespace quilo::cli {
namespace {

std::optional<TContainerKind> KindByName(const std::string& name) {
  // Names must match exactly; "user" and "postcorrections" give the same kind, while kindName
  // keeps the name as typed.
  static const std::map<std::string, TContainerKind> kinds{
      {"layout", TContainerKind::Layout},
      {"postcorrections", TContainerKind::PostCorrections},
      {"meanings", TContainerKind::Meanings},
      {"emoji", TContainerKind::Emoji},
      {"user", TContainerKind::PostCorrections},  // the user's learned corrections
  };
  const auto it = kinds.find(name);
  if (it == kinds.end()) return std::nullopt;
  return it->second;
}

}  // namespace

std::optional<ContainerArgs> ParseContainerArgs(const Args& args, const char* usage) {
  std::optional<std::string> kindName;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // A second --kind, or one with nothing after it, lands in the file list; "--kind layout --kind
    // emoji a b" gives three files and fails.
    if (args[i] == "--kind" && i + 1 < args.size() && !kindName)
      kindName = args[++i];
    else
      files.push_back(args[i]);
  }
  std::optional<TContainerKind> kind;
  if (kindName) kind = KindByName(*kindName);
  // A missing --kind prints only the usage; an unknown one is named first.
  if (!kind || files.size() != 2) {
    if (kindName && !kind) std::fprintf(stderr, "quilo-cli: unknown kind \"%s\"\n", kindName->c_str());
    std::fprintf(stderr, "usage: quilo-cli %s\n", usage);
    return std::nullopt;
  }
  return ContainerArgs{ContainerFormat(*kind), *kindName, files[0], files[1]};
}

std::vector<uint8_t> ReadFileBytes(const std::string& path, std::size_t maxBytes, const std::string& limit) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::vector<uint8_t> bytes;
  char buffer[1 << 16];
  // gcount keeps a short last chunk that failed the full read: 70,000 bytes read as 65,536 then
  // 4,464.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    // Checked before inserting, so no more than maxBytes are ever held, even from an endless
    // device.
    if (bytes.size() + static_cast<std::size_t>(in.gcount()) > maxBytes)
      throw std::runtime_error(path + " holds more than " + limit);
    bytes.insert(bytes.end(), buffer, buffer + in.gcount());
  }
  // bad() tells a read error apart from the end of file that ended the loop.
  if (in.bad()) throw std::runtime_error("cannot read " + path);
  return bytes;
}

}  // namespace quilo::cli
