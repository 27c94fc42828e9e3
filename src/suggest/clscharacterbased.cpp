/*
 * Forwards each call of the phonetic typing wrapper unchanged to the one engine it creates in its
 * constructor and owns until it is destroyed; it keeps no state of its own.
 */
#include "suggest/clscharacterbased.h"

#include "suggest/clsE2BCharBased.h"

namespace quilo {

TCharacterBased::TCharacterBased(TTypingContext& Context) : Engine(std::make_unique<TE2BCharBased>(Context)) {}
// Defaulted here, where the engine's type is complete, because the unique_ptr must see the full
// type to delete it.
TCharacterBased::~TCharacterBased() = default;

std::u16string TCharacterBased::ProcessVKeyDown(int KeyCode, bool& Block) { return Engine->ProcessVKeyDown(KeyCode, Block); }
void TCharacterBased::ProcessVKeyUP(int KeyCode, bool& Block) { Engine->ProcessVKeyUP(KeyCode, Block); }
void TCharacterBased::ResetDeadKey() { Engine->ResetDeadKey(); }
void TCharacterBased::PickCandidate(int Index) { Engine->PickCandidate(Index); }
void TCharacterBased::LoadLearnedWords() { Engine->LoadLearnedWords(); }
void TCharacterBased::SaveLearnedWords() { Engine->SaveLearnedWords(); }
bool TCharacterBased::AutoCorrectEnabled() const { return Engine->AutoCorrectEnabled(); }
void TCharacterBased::SetAutoCorrectEnabled(bool enabled) { Engine->SetAutoCorrectEnabled(enabled); }

}  // namespace quilo
