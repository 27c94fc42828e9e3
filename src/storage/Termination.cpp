/*
 * Keeps one process-wide record of a termination request and the connected handler, created on
 * first use. The flag is set before the handler runs, so the handler already sees it.
 */
#include "storage/Termination.h"

#include <utility>

namespace quilo {
namespace {

struct TerminationState {
  TTerminationHandler handler;
  bool requested = false;
};

TerminationState& State() {
  static TerminationState state;
  return state;
}

}  // namespace

TTerminationHandler SetTerminationHandler(TTerminationHandler handler) {
  return std::exchange(State().handler, std::move(handler));
}

void RequestTermination() {
  State().requested = true;
  if (State().handler) State().handler();
}

bool TerminationRequested() { return State().requested; }

}  // namespace quilo
