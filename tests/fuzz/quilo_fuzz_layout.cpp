// Layout documents of any shape (XML of any shape, or no XML at all), as a layout file holds them
// once unpacked: the loader fills its tables or refuses the document, and the shortcut scan's
// reader takes a name and a shortcut or nothing, and the editor's reader refuses it or gives a
// layout that its writer writes and reads back unchanged, without crashing, hanging, exhausting
// memory or asking the program to end. (Damage to the container around the document is the container
// target's; the sim tests show such files skipped by the scan and refused by the loader.)
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzDataFolder.h"
#include "layouts/KBLayParser.h"
#include "layouts/LayoutDocument.h"
#include "storage/Termination.h"

using namespace quilo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string document(reinterpret_cast<const char*>(data), size);
  NewLayoutTables();
  ParseLayoutText(document);
  ReadLayoutHeader(document);
  try {
    const LayoutDocument layout = ReadLayoutDocument(document);
    fuzz::Check(ReadLayoutDocument(WriteLayoutDocument(layout)) == layout);
  } catch (const LayoutError&) {
  }
  fuzz::Check(!TerminationRequested());
  return 0;
}
