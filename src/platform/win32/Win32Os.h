/*
 * Declares Win32Os, the OsServices implementation that the program uses on Windows. Every method
 * is an override, grouped by the service it belongs to: keyboard, registry, shell and files,
 * process, desktop windows, common dialogs and the input watch. Win32Os.cpp holds most bodies,
 * while the dialogs and the input watch live in their own source files. Several methods keep Win32
 * names but take the program's own handle and struct types, which the sources convert to the
 * system's.
 */
#pragma once
// The operating-system services over the real Win32 API.
#include <windows.h>

#include "platform/Os.h"

namespace quilo::platform::win32 {

// The class adds no fields; its hook and input-watch state lives in file-level variables in the
// sources.
class Win32Os : public OsServices {
 public:
  // KeyboardInput
  Hhook SetWindowsHookExW(int idHook, quilo::HOOKPROC proc, Handle module, ThreadId threadId) override;
  // The hook handle passes straight through to the system.
  quilo::LRESULT CallNextHookEx(Hhook hook, int nCode, quilo::WPARAM wParam, quilo::LPARAM lParam) override;
  bool UnhookWindowsHookEx(Hhook hook) override;
  std::int16_t GetKeyState(int vk) override;
  std::int16_t GetAsyncKeyState(int vk) override;
  // The records hold only keyboard data, and the system always gets sizeof ::INPUT no matter what
  // cbSize says.
  quilo::UINT SendInput(std::span<const quilo::INPUT> inputs, int cbSize) override;
  quilo::UINT MapVirtualKeyW(quilo::UINT code, quilo::UINT mapType) override;

  // Registry
  RegKey OpenKey(std::u16string_view path, bool create) override;
  // A key of 0 is ignored.
  void CloseKey(RegKey key) override;
  bool ValueExists(RegKey key, std::u16string_view name) override;
  // Returns an empty optional if the value is missing or not a string type.
  std::optional<std::u16string> ReadString(RegKey key, std::u16string_view name) override;
  bool WriteString(RegKey key, std::u16string_view name, std::u16string_view value) override;
  bool WriteInteger(RegKey key, std::u16string_view name, quilo::DWORD value) override;
  bool DeleteValue(RegKey key, std::u16string_view name) override;

  // Shell
  std::optional<std::u16string> CommonAppDataFolder() override;
  void OpenDocument(std::u16string_view file) override;
  std::u16string ExecutablePath() override;
  bool FileExists(std::u16string_view path) override;
  bool DirectoryExists(std::u16string_view path) override;
  std::vector<FoundFile> FindFiles(std::u16string_view mask) override;
  // Reads only disk files no larger than maxBytes, and returns the whole file or nothing.
  std::optional<std::string> ReadFile(std::u16string_view path, std::size_t maxBytes) override;
  bool WriteFile(std::u16string_view path, std::string_view bytes) override;
  // Returns the path as UTF-8 whatever access is asked for.
  std::string NativePath(std::u16string_view path, FileAccess access) override;

  // Process
  MutexResult CreateMutexW(bool initialOwner, std::u16string_view name) override;
  void CloseHandle(Handle handle) override;
  void TrimWorkingSet() override;
  quilo::DWORD GetLastInputTime() override;
  quilo::DWORD GetTickCount() override;
  quilo::UINT SetErrorMode(quilo::UINT mode) override;
  void OutputDebugStringW(std::u16string_view text) override;

  // Desktop
  Hwnd GetForegroundWindow() override;
  bool SetForegroundWindow(Hwnd window) override;
  bool IsWindow(Hwnd window) override;
  std::u16string GetWindowTextW(Hwnd window) override;
  std::u16string GetClassNameW(Hwnd window) override;
  Hwnd FindChildWindow(Hwnd parent, std::u16string_view className) override;
  ThreadId GetWindowThreadProcessId(Hwnd window) override;
  ThreadId GetCurrentThreadId() override;
  bool GetGUIThreadInfo(ThreadId thread, quilo::GUITHREADINFO& info) override;
  bool AttachThreadInput(ThreadId from, ThreadId to, bool attach) override;
  Hwnd GetFocus() override;
  bool GetCaretPos(quilo::POINT& point) override;
  bool ClientToScreen(Hwnd window, quilo::POINT& point) override;
  int ScreenWidth() override;
  int ScreenHeight() override;
  quilo::RECT MonitorRect(quilo::POINT point) override;
  void MakeNoActivate(Hwnd window) override;
  void MakeTopMost(Hwnd window) override;
  void HideWindow(Hwnd window) override;
  int MessageBoxW(Hwnd owner, std::u16string_view text, std::u16string_view caption, quilo::UINT type) override;

  // CommonDialogs (Win32CommonDialogs.cpp)
  std::optional<std::u16string> FileDialog(Hwnd owner, const FileDialogRequest& request) override;
  // Returns an empty optional when the user cancels; the size is in whole points.
  std::optional<FontChoice> FontDialog(Hwnd owner, const FontChoice& initial) override;

  // InputWatch (Win32InputWatch.cpp)
  bool StartInputWatch(InputWatchEvents events) override;
  // Safe to call when no watch is running, and StartInputWatch calls it first.
  void StopInputWatch() override;
};

}  // namespace quilo::platform::win32
