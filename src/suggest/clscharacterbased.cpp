#include "suggest/clscharacterbased.h"

namespace quilo {

// Until phonetic typing arrives, every key passes.
std::u16string TCharacterBased::ProcessVKeyDown(int, bool&) { return {}; }
void TCharacterBased::ProcessVKeyUP(int, bool&) {}
void TCharacterBased::ResetDeadKey() {}
void TCharacterBased::SelectCandidate(const std::u16string&) {}

}  // namespace quilo
