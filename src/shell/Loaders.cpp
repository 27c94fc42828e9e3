#include "shell/Loaders.h"

#include "platform/Os.h"
#include "storage/FILE_IO.h"

namespace quilo {

void LoadWordDatabaseStep() {}

void LoadCorrectionDictionariesStep() {}

void ScanLayoutShortcutsStep() {}

// Until layout files can be read, a layout exists when its file does.
bool LoadFixedLayout(const std::u16string& name) {
  return name == u"Quilo" || platform::Os().FileExists(GetDataFolder() + u"Keyboard Layouts\\" + name + u".kbl");
}

void FreeLayoutTablesStep() {}

}  // namespace quilo
