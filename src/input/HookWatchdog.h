#pragma once
// Notices that the system removed the keyboard hook: keyboard input keeps reaching the system
// (raw input, which does not pass the hook chain) while the hook sees nothing.
//
// Every event the hook is called with gives one credit, which the raw report of the same event
// takes back. A key the hook swallowed may never be reported raw, so credits are dropped once
// the hook has been quiet for StaleAfter. A raw event without credit was not seen by the hook;
// two in a row (a key press and its release) mean the hook is gone. In the worst case the keys
// typed within StaleAfter of the hook's last event, and one more key, reach the application
// untranslated before the hook is back.
#include "platform/Win32Types.h"

namespace quilo {

class THookWatchdog {
 public:
  static constexpr DWORD StaleAfter = 500;  // ms
  static constexpr int UnseenToAct = 2;

  // The hook procedure was called with an event at `time`.
  void HookSaw(DWORD time);
  // A keyboard event reached the system at `time`; true when the hook must be installed again.
  bool RawKey(DWORD time);
  void Reset() { *this = THookWatchdog{}; }

 private:
  int Credit = 0;
  int Unseen = 0;
  DWORD LastSeen = 0;
};

// Fed by the hook procedure, asked by the shell.
extern THookWatchdog HookWatchdog;

}  // namespace quilo
