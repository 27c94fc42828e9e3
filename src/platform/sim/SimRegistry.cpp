// The simulated per-user registry: keys and value names ignore case, as Windows does.
#include "platform/sim/SimDesktop.h"
#include "text/TextCase.h"

namespace quilo::sim {

// Keys are stored flat under their lower-cased full path, so a key's existence says nothing about
// its parent or its subkeys.
SimDesktop::RegValues* SimDesktop::FindKey(std::u16string_view path) {
  auto it = registry_.find(AsciiLower(path));
  return it == registry_.end() ? nullptr : &it->second;
}

const SimDesktop::RegValues* SimDesktop::FindKey(std::u16string_view path) const {
  auto it = registry_.find(AsciiLower(path));
  return it == registry_.end() ? nullptr : &it->second;
}

void SimDesktop::SetRegString(std::u16string_view path, std::u16string_view name, std::u16string_view value) {
  // The key is created if missing, and any earlier value of either type is replaced. Names are
  // stored lower-cased, so RegValueNames returns them that way.
  registry_[AsciiLower(path)][AsciiLower(name)] = RegValue{std::u16string(value)};
}

void SimDesktop::SetRegInteger(std::u16string_view path, std::u16string_view name, DWORD value) {
  registry_[AsciiLower(path)][AsciiLower(name)] = RegValue{value};
}

std::optional<std::u16string> SimDesktop::RegString(std::u16string_view path, std::u16string_view name) const {
  const RegValues* key = FindKey(path);
  if (key == nullptr) return std::nullopt;
  auto it = key->find(AsciiLower(name));
  // A value of the other type reads as missing: an integer asked for as a string gives nothing.
  if (it == key->end() || !std::holds_alternative<std::u16string>(it->second.data)) return std::nullopt;
  return std::get<std::u16string>(it->second.data);
}

std::optional<DWORD> SimDesktop::RegInteger(std::u16string_view path, std::u16string_view name) const {
  const RegValues* key = FindKey(path);
  if (key == nullptr) return std::nullopt;
  auto it = key->find(AsciiLower(name));
  if (it == key->end() || !std::holds_alternative<DWORD>(it->second.data)) return std::nullopt;
  return std::get<DWORD>(it->second.data);
}

bool SimDesktop::RegValueExists(std::u16string_view path, std::u16string_view name) const {
  const RegValues* key = FindKey(path);
  return key != nullptr && key->contains(AsciiLower(name));
}

bool SimDesktop::RegKeyExists(std::u16string_view path) const { return FindKey(path) != nullptr; }

std::vector<std::u16string> SimDesktop::RegValueNames(std::u16string_view path) const {
  std::vector<std::u16string> names;
  if (const RegValues* key = FindKey(path))
    for (const auto& [name, value] : *key) names.push_back(name);
  return names;
}

// Only this exact key is erased; its subkeys stay, and handles opened on it keep its path.
void SimDesktop::DeleteRegKey(std::u16string_view path) { registry_.erase(AsciiLower(path)); }

// From now on OpenKey returns 0 for this path, even if the key exists.
void SimDesktop::FailRegKey(std::u16string_view path) { failingKeys_.insert(AsciiLower(path)); }

// A result of 0 means failure. Each successful call hands out a new handle, even for an already
// open key, and create adds the key empty when it is missing.
platform::RegKey SimDesktop::OpenKey(std::u16string_view path, bool create) {
  const auto lower = AsciiLower(path);
  if (failingKeys_.contains(lower)) return 0;
  if (!registry_.contains(lower)) {
    if (!create) return 0;
    registry_[lower];
  }
  const platform::RegKey key = nextKey_++;
  // The handle maps to the path, not to the key's values, so a key deleted later is written again
  // through the same handle.
  openKeys_[key] = lower;
  return key;
}

void SimDesktop::CloseKey(platform::RegKey key) { openKeys_.erase(key); }

// An unknown or closed handle makes every handle operation fail or read nothing.
bool SimDesktop::ValueExists(platform::RegKey key, std::u16string_view name) {
  auto it = openKeys_.find(key);
  return it != openKeys_.end() && RegValueExists(it->second, name);
}

std::optional<std::u16string> SimDesktop::ReadString(platform::RegKey key, std::u16string_view name) {
  auto it = openKeys_.find(key);
  if (it == openKeys_.end()) return std::nullopt;
  return RegString(it->second, name);
}

bool SimDesktop::WriteString(platform::RegKey key, std::u16string_view name, std::u16string_view value) {
  auto it = openKeys_.find(key);
  if (it == openKeys_.end()) return false;
  SetRegString(it->second, name, value);
  return true;
}

bool SimDesktop::WriteInteger(platform::RegKey key, std::u16string_view name, DWORD value) {
  auto it = openKeys_.find(key);
  if (it == openKeys_.end()) return false;
  SetRegInteger(it->second, name, value);
  return true;
}

bool SimDesktop::DeleteValue(platform::RegKey key, std::u16string_view name) {
  auto it = openKeys_.find(key);
  if (it == openKeys_.end()) return false;
  // Returns true only when a value by that name was removed.
  return registry_[it->second].erase(AsciiLower(name)) > 0;
}

}  // namespace quilo::sim
