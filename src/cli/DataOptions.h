#pragma once
// The options the commands that start the program share: the data folder and settings.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "cli/Command.h"
#include "platform/sim/SimDesktop.h"

namespace quilo::cli {

struct DataOptions {
  std::string data = QUILO_DEFAULT_DATA_DIR;
  // NAME=VALUE pairs in the order given.
  std::vector<std::pair<std::string, std::string>> settings;

  enum class Taken { No, Yes, Malformed };
  // Takes "--data DIR" or "--set NAME=VALUE" at args[i], leaving i on the option's value.
  // Malformed: the option ends the arguments without its value, or a --set value lacks "=".
  Taken Take(const Args& args, std::size_t& i);
  // The settings into the program's registry key, where it reads them at start.
  void WriteSettings(sim::SimDesktop& desktop) const;
};

}  // namespace quilo::cli
