#include "shell/Loaders.h"

#include "input/LowLevelKeyboardHook.h"
#include "layouts/KBLayParser.h"
#include "platform/Os.h"
#include "shell/GUIBar.h"
#include "storage/FILE_IO.h"
#include "suggest/PostcorrectionEx.h"
#include "suggest/WordDatabase.h"
#include "ui/Widgets.h"

namespace quilo {

namespace {

// A required data file could not be loaded: the user is told, and the program ends once
// control is back in the message loop.
void DataFileFailed(const std::u16string& message) {
  platform::Os().MessageBoxW(0, message, u"Quilo", MB_ICONERROR | MB_OK);
  ui::Application().Terminate();
}

}  // namespace

void LoadWordDatabaseStep() {
  LoadWordDatabase(GetDataFolder(), DataFileFailed);
  // Reading the file touched many pages that the lists no longer need.
  if (TopBar != nullptr) TopBar->TrimAppMemorySize();
}

void LoadCorrectionDictionariesStep() { LoadCorrectionDictionaries(GetDataFolder(), DataFileFailed); }

void ScanLayoutShortcutsStep() { LayoutShortcuts = ScanLayoutShortcuts(); }

bool LoadFixedLayout(const std::u16string& name) { return LoadLayout(name); }

void FreeLayoutTablesStep() {
  NewLayoutTables();
  LayoutShortcuts.clear();
  LayoutDisplayNames.clear();
  LayoutFileNames.clear();
}

}  // namespace quilo
