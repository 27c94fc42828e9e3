#pragma once
// The per-user registry hive (HKEY_CURRENT_USER): open or create a key, test for a value,
// read and write string values, write integer values, delete values, close the key.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Win32Types.h"

namespace quilo::platform {

using RegKey = std::uintptr_t;  // 0: not open

class Registry {
 public:
  virtual ~Registry() = default;

  // `path` is relative to HKEY_CURRENT_USER, parts separated by "\"; key and value names ignore case.
  // Returns 0 when the key cannot be opened (or created, with `create`).
  virtual RegKey OpenKey(std::u16string_view path, bool create) = 0;
  virtual void CloseKey(RegKey key) = 0;
  virtual bool ValueExists(RegKey key, std::u16string_view name) = 0;
  // The string value `name`; nothing when it is missing or not a string.
  virtual std::optional<std::u16string> ReadString(RegKey key, std::u16string_view name) = 0;
  virtual bool WriteString(RegKey key, std::u16string_view name, std::u16string_view value) = 0;
  virtual bool WriteInteger(RegKey key, std::u16string_view name, DWORD value) = 0;
  virtual bool DeleteValue(RegKey key, std::u16string_view name) = 0;
};

}  // namespace quilo::platform
