#include "input/HookWatchdog.h"

#include <algorithm>

namespace quilo {

THookWatchdog HookWatchdog;

namespace {
// Enough for the events one key press injects (a retyped word), not so many that a burst of
// swallowed keys hides a lost hook for long.
constexpr int MaxCredit = 64;
}  // namespace

void THookWatchdog::HookSaw(DWORD time) {
  if (time - LastSeen > StaleAfter) Credit = 0;
  Credit = std::min(Credit + 1, MaxCredit);
  LastSeen = time;
  Unseen = 0;
}

bool THookWatchdog::RawKey(DWORD time) {
  if (time - LastSeen > StaleAfter) Credit = 0;
  if (Credit > 0) {
    --Credit;
    return false;
  }
  if (++Unseen < UnseenToAct) return false;
  Unseen = 0;
  return true;
}

}  // namespace quilo
