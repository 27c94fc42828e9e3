#pragma once
// The one way portable code reaches the operating system: Os() returns the services of the
// installed backend (the simulated desktop in tests and the CLI, Win32 in the real program).
#include "platform/CommonDialogs.h"
#include "platform/Desktop.h"
#include "platform/InputWatch.h"
#include "platform/KeyboardInput.h"
#include "platform/Process.h"
#include "platform/Registry.h"
#include "platform/Shell.h"

namespace quilo::platform {

class OsServices : public KeyboardInput, public Registry, public Shell, public Process, public Desktop,
                    public InputWatch, public CommonDialogs {};

// The installed backend; calling it with none installed is a programming error (aborts).
OsServices& Os();
// Installs `backend` (not owned); the one installed last is used.
void InstallOs(OsServices* backend);
// Removes `backend` if it is the one installed.
void UninstallOs(OsServices* backend);

// The keyboard services: those of the installed backend, unless a keyboard alone is installed
// (the hook and the engines are tested that way, without a desktop).
KeyboardInput& Keyboard();
void InstallKeyboard(KeyboardInput* keyboard);

}  // namespace quilo::platform
