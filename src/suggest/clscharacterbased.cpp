#include "suggest/clscharacterbased.h"

#include "suggest/clsE2BCharBased.h"

namespace quilo {

TCharacterBased::TCharacterBased() : Engine(std::make_unique<TE2BCharBased>()) {}
TCharacterBased::~TCharacterBased() = default;

std::u16string TCharacterBased::ProcessVKeyDown(int KeyCode, bool& Block) { return Engine->ProcessVKeyDown(KeyCode, Block); }
void TCharacterBased::ProcessVKeyUP(int KeyCode, bool& Block) { Engine->ProcessVKeyUP(KeyCode, Block); }
void TCharacterBased::ResetDeadKey() { Engine->ResetDeadKey(); }
void TCharacterBased::SelectCandidate(const std::u16string& Item) { Engine->SelectCandidate(Item); }
bool TCharacterBased::AutoCorrectEnabled() const { return Engine->AutoCorrectEnabled(); }
void TCharacterBased::SetAutoCorrectEnabled(bool enabled) { Engine->SetAutoCorrectEnabled(enabled); }

}  // namespace quilo
