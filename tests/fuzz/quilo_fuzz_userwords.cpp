// The user's learned-word file ("harborLanternGlow.dat"), damaged in any way. Its plain content
// gives only text a list can hold, and what is saved from it reads back the same. A file with the
// tag (damage at the container level) goes through the data folder: the exit replaces it only
// when it could be read, with one that loads the same entries again.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "FuzzDataFolder.h"
#include "storage/FILE_IO.h"
#include "suggest/PostcorrectionEx.h"

using namespace quilo;

namespace {

bool IsClean(const std::u16string& text) {
  for (char16_t c : text)
    if (c != u'\t' && (c < 0x20 || (c >= 0x7F && c <= 0x9F))) return false;
  return true;
}

void ThroughTheDataFolder(std::span<const uint8_t> file) {
  auto& folder = fuzz::DataFolder::Get();
  folder.Write("harborLanternGlow.dat", file);
  UserPostCorrections().clear();
  LoadUserPostCorrections(GetDataFolder());
  const TDictionary loaded = UserPostCorrections();
  SaveUserPostCorrections(GetDataFolder());
  if (folder.Read("harborLanternGlow.dat") != std::vector<uint8_t>(file.begin(), file.end())) {
    UserPostCorrections().clear();
    LoadUserPostCorrections(GetDataFolder());
    fuzz::Check(UserPostCorrections() == loaded);
  }
  UserPostCorrections().clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::span<const uint8_t> input(data, size);
  if (size >= 4 && std::memcmp(data, "PCR0", 4) == 0) {
    ThroughTheDataFolder(input);
    return 0;
  }
  TDictionary entries;
  if (!AddUserPostCorrectionLines(input, entries)) {
    fuzz::Check(entries.empty());
    return 0;
  }
  for (const auto& [key, value] : entries) fuzz::Check(IsClean(key) && IsClean(value));
  TDictionary again;
  fuzz::Check(AddUserPostCorrectionLines(UserPostCorrectionsText(entries), again) && again == entries);
  return 0;
}
