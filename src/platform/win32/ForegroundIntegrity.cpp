#include <windows.h>

#include "platform/win32/ForegroundIntegrity.h"

#include <optional>
#include <vector>

namespace quilo::platform::win32 {
namespace {

// The mandatory integrity level (SECURITY_MANDATORY_*_RID) of the process, if its token is
// readable; `denied` tells whether it was not for lack of access.
std::optional<DWORD> IntegrityOf(HANDLE process, bool& denied) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(process, TOKEN_QUERY, &token)) {
    denied = GetLastError() == ERROR_ACCESS_DENIED;
    return std::nullopt;
  }
  std::optional<DWORD> level;
  DWORD size = 0;
  GetTokenInformation(token, TokenIntegrityLevel, nullptr, 0, &size);
  if (size > 0) {
    std::vector<BYTE> buffer(size);
    if (GetTokenInformation(token, TokenIntegrityLevel, buffer.data(), size, &size)) {
      const auto* label = reinterpret_cast<const TOKEN_MANDATORY_LABEL*>(buffer.data());
      const DWORD count = *GetSidSubAuthorityCount(label->Label.Sid);
      if (count > 0) level = *GetSidSubAuthority(label->Label.Sid, count - 1);
    }
  }
  CloseHandle(token);
  return level;
}

}  // namespace

// Asked at every key: the foreground window can change between two key presses.
bool ForegroundOutranksUs() {
  const HWND foreground = GetForegroundWindow();
  if (foreground == nullptr) return false;
  DWORD processId = 0;
  GetWindowThreadProcessId(foreground, &processId);
  if (processId == 0 || processId == GetCurrentProcessId()) return false;

  bool denied = false;
  static const std::optional<DWORD> ours = IntegrityOf(GetCurrentProcess(), denied);
  if (!ours) return false;  // nothing to compare with: behave as without the check
  const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
  const std::optional<DWORD> theirs = IntegrityOf(process, denied);
  CloseHandle(process);
  return theirs ? *theirs > *ours : denied;
}

}  // namespace quilo::platform::win32
