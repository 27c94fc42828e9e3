// quilo.exe: the program block on the real Win32 services and windows.
#include <windows.h>

#include <float.h>

#include "platform/win32/Win32Os.h"
#include "shell/Quilo.h"
#include "ui/win32/Win32Widgets.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  _controlfp(_MCW_EM, _MCW_EM);  // all floating-point exceptions masked

  quilo::platform::win32::Win32Os os;
  quilo::platform::InstallOs(&os);
  int exitCode = 0;
  {
    quilo::ui::win32::Win32Widgets widgets(instance);
    if (quilo::StartProgram() == quilo::StartResult::Running) widgets.RunMessageLoop();
    else exitCode = 1;
    quilo::EndProgram();
  }
  quilo::platform::InstallOs(nullptr);
  return exitCode;
}
