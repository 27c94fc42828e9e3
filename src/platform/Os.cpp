/*
 * Holds one global backend pointer and an optional keyboard override; neither is owned. Os()
 * prints a message and aborts when no backend is installed, and Keyboard() falls back to Os().
 */
#include "platform/Os.h"

#include <cstdio>
#include <cstdlib>

namespace quilo::platform {
namespace {
OsServices* installed = nullptr;
KeyboardInput* installedKeyboard = nullptr;
}

OsServices& Os() {
  if (installed == nullptr) {
    std::fputs("quilo: no operating-system backend installed\n", stderr);
    std::abort();
  }
  return *installed;
}

void InstallOs(OsServices* backend) { installed = backend; }

void UninstallOs(OsServices* backend) {
  // Leaves a newer backend in place.
  if (installed == backend) installed = nullptr;
}

KeyboardInput& Keyboard() { return installedKeyboard != nullptr ? *installedKeyboard : Os(); }

// Passing nullptr sends Keyboard() back to the backend.
void InstallKeyboard(KeyboardInput* keyboard) { installedKeyboard = keyboard; }

}  // namespace quilo::platform
