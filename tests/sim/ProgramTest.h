#pragma once
// A fixture that runs the whole program on the simulated desktop, with a Notepad-like window
// in front, an empty registry, the built data files and a folder of its own for what it writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/SimSession.h"
#include "shell/GUIBar.h"
#include "shell/Quilo.h"
#include "text/Utf16.h"
#include "storage/reg_rw.h"
#include "InjectedInput.h"
#include "TempFolder.h"

namespace quilo::testing {

class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() : ProgramTest(QUILO_DATA_DIR, FreshFolder()) {}
  // Another data folder; without an overlay the program writes into it.
  ProgramTest(const std::string& data, const std::string& overlay)
      : dataFolder(overlay.empty() ? data : overlay), session(data, overlay) {}

  // Stores a setting before the program starts.
  void Set(std::u16string_view name, std::u16string_view value) {
    desktop.SetRegString(SettingsKey, name, value);
  }
  // A stored setting, "<missing>" when there is none.
  std::string Stored(std::u16string_view name) const {
    return ToUtf8(desktop.RegString(SettingsKey, name).value_or(u"<missing>"));
  }
  // Starts the program, waits for the splash to close and forgets what start-up logged.
  void Start() {
    ASSERT_EQ(session.Start(), StartResult::Running);
    desktop.ClearLogs();
  }
  std::string Text() { return ToUtf8(session.Text()); }
  TTopBar& Bar() { return *RunningBar(); }

  std::string dataFolder;  // what the program writes to its data folder lands here
  harness::SimSession session;
  sim::SimDesktop& desktop = session.desktop;
};

// A hook call as "vk message verdict", e.g. "79 down swallowed", "E7 up injected passed".
inline std::vector<std::string> HookLog(const sim::SimDesktop& desktop) {
  std::vector<std::string> lines;
  for (const auto& call : desktop.HookCalls()) {
    char text[64];
    const bool up = call.message == WM_KEYUP || call.message == WM_SYSKEYUP;
    const bool sys = call.message == WM_SYSKEYDOWN || call.message == WM_SYSKEYUP;
    std::snprintf(text, sizeof text, "%02X %s%s%s %s", static_cast<unsigned>(call.vk), sys ? "sys" : "",
                  up ? "up" : "down", call.injected ? " injected" : "", call.swallowed ? "swallowed" : "passed");
    lines.emplace_back(text);
  }
  return lines;
}

}  // namespace quilo::testing
