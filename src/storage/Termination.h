#pragma once
// Asking the program to end in an orderly way, from code that cannot reach the shell: a data
// file with a wrong tag or a damaged body makes its reader request termination. The shell
// connects its shutdown; until then a request is only remembered.
#include <functional>

namespace quilo {

using TTerminationHandler = std::function<void()>;

// Installs the shell's shutdown (an empty handler disconnects it); returns the previous one.
TTerminationHandler SetTerminationHandler(TTerminationHandler handler);
// Records the request and calls the handler, if one is connected.
void RequestTermination();
// True once RequestTermination has been called.
bool TerminationRequested();

}  // namespace quilo
