#pragma once
// The program block: single-instance check, creation of the forms, and the end after the
// message loop. Hosts (the Windows program, the CLI, tests) run the loop between the two.

namespace quilo {

class TTopBar;
class TAutoCompEx;

enum class StartResult {
  Running,         // forms created, hook installed; run the message loop
  AlreadyRunning,  // another instance holds the name; nothing was created
  Terminated,      // start-up asked the program to end
};

StartResult StartProgram();
// The running program's main bar and candidate window; null when it is not running.
TTopBar* RunningBar();
TAutoCompEx* RunningCandidateWindow();
// After the message loop: frees the forms and closes the mutex. Safe to call after any start.
void EndProgram();

}  // namespace quilo
