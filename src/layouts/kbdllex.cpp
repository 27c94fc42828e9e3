#include "layouts/kbdllex.h"

namespace quilo {

// Until the fixed layouts arrive, every key passes.
std::u16string KeyBoardLL::ProcessVKeyDown(int, bool&) { return {}; }
void KeyBoardLL::ProcessVKeyUP(int, bool&) {}

}  // namespace quilo
