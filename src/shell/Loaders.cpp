#include "shell/Loaders.h"

#include "input/LowLevelKeyboardHook.h"
#include "layouts/KBLayParser.h"

namespace quilo {

void LoadWordDatabaseStep() {}

void LoadCorrectionDictionariesStep() {}

void ScanLayoutShortcutsStep() { ScanLayoutShortcuts(); }

bool LoadFixedLayout(const std::u16string& name) { return LoadLayout(name); }

void FreeLayoutTablesStep() {
  NewLayoutTables();
  LayoutShortcuts.clear();
  LayoutDisplayNames.clear();
  LayoutFileNames.clear();
}

}  // namespace quilo
