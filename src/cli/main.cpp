/*
 * Dispatches quilo-cli to the command named by the first argument. Each command file adds itself
 * to the registry through a static CommandRegistration. A missing or unknown name prints every
 * usage and exits with 2.
 */
#include <cstdio>
#include <map>

#include "cli/Command.h"

namespace quilo::cli {
namespace {

struct Entry {
  std::string usage;
  CommandFn run;
};

// A function-local static, so the map exists before any other file's registration runs.
std::map<std::string, Entry>& Registry() {
  static std::map<std::string, Entry> registry;
  return registry;
}

int Usage() {
  std::fprintf(stderr, "usage:\n");
  for (const auto& [name, entry] : Registry()) std::fprintf(stderr, "  quilo-cli %s\n", entry.usage.c_str());
  return 2;
}

}  // namespace

CommandRegistration::CommandRegistration(const char* name, const char* usage, CommandFn run) {
  Registry()[name] = Entry{usage, std::move(run)};
}

}  // namespace quilo::cli

int main(int argc, char** argv) {
  using namespace quilo::cli;
  if (argc < 2) return Usage();
  auto it = Registry().find(argv[1]);
  if (it == Registry().end()) return Usage();
  return it->second.run(Args(argv + 2, argv + argc));
}
