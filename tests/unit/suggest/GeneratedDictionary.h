#pragma once
// Suites over the dictionary the build generates into the data folder: loaded once per suite,
// unloaded after it, since the word lists are process-wide.
#include <gtest/gtest.h>

#include <string>

#include "platform/sim/SimDesktop.h"
#include "storage/FILE_IO.h"
#include "text/Utf16.h"
#include "suggest/WordDatabase.h"

namespace quilo::testing {

class GeneratedDictionarySuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    UnloadWordDatabase();
    sim::SimDesktop desktop;
    desktop.SetDataFolder(QUILO_DATA_DIR);
    LoadWordDatabase(GetDataFolder(), [](const std::u16string& text) { FAIL() << ToUtf8(text); });
  }
  static void TearDownTestSuite() { UnloadWordDatabase(); }
};

}  // namespace quilo::testing
