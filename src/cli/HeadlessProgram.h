#pragma once
// The whole program for one command, on the simulated desktop: it reads the data folder of the
// options, writes to a scratch folder of its own and reports its message boxes on stderr.
#include <string>
#include <string_view>
#include <vector>

#include "cli/DataOptions.h"
#include "cli/ScratchFolder.h"
#include "harness/SimSession.h"
#include "platform/sim/KeysNotation.h"

namespace quilo::cli {

// The exit code of a command whose program asked to end.
constexpr int TerminatedExit = 3;

class HeadlessProgram {
 public:
  // The options' settings are stored after `layout`, when given, so --set can still override it.
  explicit HeadlessProgram(const DataOptions& options, std::u16string_view layout = {});

  harness::SimSession& Session() { return session_; }
  sim::SimDesktop& Desktop() { return session_.desktop; }

  // Starts the program and runs the strokes until they end or the program does; true when the
  // program asked to end. A user action that finds nothing throws harness::UserActionError.
  bool Run(const std::vector<sim::KeyStroke>& strokes);

 private:
  ScratchFolder scratch_;
  harness::SimSession session_;
};

// Text on one line of output: line breaks written as \n and \r.
std::string OneLine(std::u16string_view text);

}  // namespace quilo::cli
