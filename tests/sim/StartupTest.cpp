// Start-up and exit of the whole program on the simulated desktop.
#include <gtest/gtest.h>

#include "platform/sim/SimSession.h"
#include "shell/GUIBar.h"
#include "storage/reg_rw.h"
#include "storage/Utf16.h"
#include "TempFolder.h"

namespace quilo {
namespace {

using sim::SimSession;

TEST(Startup, SwitchingKeyTogglesWithoutReachingTheField) {
  SimSession session(QUILO_DATA_DIR, testing::FreshFolder());
  ASSERT_EQ(session.Start(), StartResult::Running);
  session.Type("{F10}kj{F10}kj");
  EXPECT_EQ(ToUtf8(session.Text()), "কতkj");
  session.Exit();
}

}  // namespace
}  // namespace quilo
