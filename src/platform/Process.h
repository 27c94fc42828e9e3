#pragma once
// Process services: the named mutex that keeps one instance (CreateMutexW, GetLastError,
// CloseHandle), working-set trimming (OpenProcess + SetProcessWorkingSetSize(-1, -1)),
// the time of the last user input (GetLastInputInfo), the tick count, the error mode and the
// debugger output (OutputDebugStringW).
#include <string_view>

#include "platform/Win32Types.h"

namespace quilo::platform {

struct MutexResult {
  Handle handle = 0;          // 0 when creation failed
  bool alreadyExists = false;  // GetLastError reported that the name was taken
};

class Process {
 public:
  virtual ~Process() = default;

  virtual MutexResult CreateMutexW(bool initialOwner, std::u16string_view name) = 0;
  virtual void CloseHandle(Handle handle) = 0;
  virtual void TrimWorkingSet() = 0;
  virtual DWORD GetLastInputTime() = 0;
  virtual DWORD GetTickCount() = 0;
  virtual UINT SetErrorMode(UINT mode) = 0;
  virtual void OutputDebugStringW(std::u16string_view text) = 0;
};

}  // namespace quilo::platform
