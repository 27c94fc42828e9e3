/*
 * Reads --data and --set one option at a time inside a command's own argument loop, then copies
 * the collected settings into the simulated registry.
 */
#include "cli/DataOptions.h"

#include "text/Utf16.h"
#include "storage/reg_rw.h"

namespace quilo::cli {

DataOptions::Taken DataOptions::Take(const Args& args, std::size_t& i) {
  // Both options need a following argument; at the last argument this returns No.
  if (i + 1 >= args.size()) return Taken::No;
  if (args[i] == "--data") {
    data = args[++i];
    return Taken::Yes;
  }
  if (args[i] != "--set") return Taken::No;
  const std::string& pair = args[++i];
  const auto eq = pair.find('=');
  if (eq == std::string::npos) return Taken::Malformed;
  settings.emplace_back(pair.substr(0, eq), pair.substr(eq + 1));
  return Taken::Yes;
}

void DataOptions::WriteSettings(sim::SimDesktop& desktop) const {
  for (const auto& [name, value] : settings) desktop.SetRegString(SettingsKey, FromUtf8(name), FromUtf8(value));
}

}  // namespace quilo::cli
