// dictionary.dat truncated, overwritten or built by hand: the load ends, with its words or with
// its message, within its budget, and writes nothing beside the file.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "FuzzDataFolder.h"
#include "storage/FILE_IO.h"
#include "suggest/WordDatabase.h"

using namespace quilo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  auto& folder = fuzz::DataFolder::Get();
  folder.Write("dictionary.dat", std::span(data, size));

  UnloadWordDatabase();
  LoadWordDatabase(GetDataFolder(), [](const std::u16string&) {});
  fuzz::Check(WordDatabaseLoaded());
  for (const char* beside : {"dictionary.dat-wal", "dictionary.dat-shm", "dictionary.dat-journal"})
    fuzz::Check(!std::filesystem::exists(folder.Host() / beside));
  UnloadWordDatabase();
  return 0;
}
