#pragma once
// What the user does with the mouse and in dialogs on the simulated desktop, as the KEYS
// notation writes it: click a shown control or menu entry, use the tray icon, pick an item,
// type into an edit box, answer a message box, let time pass.
#include <stdexcept>

#include "platform/sim/KeysNotation.h"

namespace quilo::harness {

class SimSession;

// A NAME or TEXT that matches nothing on the screen.
struct UserActionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void Perform(SimSession& session, const sim::UiAction& action);

}  // namespace quilo::harness
