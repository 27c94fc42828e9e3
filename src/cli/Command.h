#pragma once
// quilo-cli subcommands register themselves; main() looks them up by name.
#include <functional>
#include <string>
#include <vector>

namespace quilo::cli {

using Args = std::vector<std::string>;
// Returns the process exit code.
using CommandFn = std::function<int(const Args& args)>;

struct CommandRegistration {
  CommandRegistration(const char* name, const char* usage, CommandFn run);
};

}  // namespace quilo::cli
