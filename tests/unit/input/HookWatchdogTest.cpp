// The watchdog that notices a lost keyboard hook.
#include <gtest/gtest.h>

#include <string>

#include "input/HookWatchdog.h"

namespace quilo {
namespace {

// A timeline of events: 'h' the hook saw an event, 'r' raw input reported one, '.' 100 ms pass.
// Returns where the watchdog asked for the hook, as the index into the timeline, or -1.
int FirstAlarm(const std::string& timeline) {
  THookWatchdog watchdog;
  DWORD now = 100000;
  for (std::size_t i = 0; i < timeline.size(); ++i) {
    switch (timeline[i]) {
      case 'h': watchdog.HookSaw(now); break;
      case 'r':
        if (watchdog.RawKey(now)) return static_cast<int>(i);
        break;
      default: now += 100; break;
    }
    now += 1;
  }
  return -1;
}

TEST(HookWatchdog, ActsOnlyOnKeysTheHookDidNotSee) {
  struct Case {
    const char* timeline;
    int alarm;
  } cases[] = {
      {"hrhrhrhr", -1},              // every event seen, then reported
      {"hhhhrr", -1},                // the hook swallowed some: they are never reported
      {"hr......rr", 9},             // the hook went quiet: the second unseen key acts
      {"hr......r.h.r", -1},         // an unseen event, then the hook is back: no alarm
      {"hhhh......rr", 11},          // credit from swallowed keys lapses with the silence
      {"hhhh..rrrr", -1},            // within the lapse, credit covers the reports
      {"hhrr..rr", 7},               // spent credit covers nothing more
      {"rr", 1},                     // no hook from the start
  };
  for (const Case& c : cases) EXPECT_EQ(FirstAlarm(c.timeline), c.alarm) << c.timeline;
}

}  // namespace
}  // namespace quilo
