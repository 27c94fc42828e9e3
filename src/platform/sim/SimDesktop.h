#pragma once
// A simulated Windows desktop: keyboard with hook chain and injection queue, windows with
// Notepad-like edit fields, an in-memory registry, a file system rooted in a host folder,
// named mutexes, a clock, and logs of everything the system did, for exact assertions.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/Os.h"
#include "platform/sim/EditField.h"

namespace quilo::sim {

// One call of the hook procedure and its verdict.
struct HookCall {
  DWORD vk = 0;
  DWORD scanCode = 0;
  UINT message = 0;
  bool injected = false;
  bool swallowed = false;
};

struct MessageBoxRecord {
  std::u16string text;
  std::u16string caption;
  UINT type = 0;
};

struct SimWindow {
  Hwnd handle = 0;
  std::u16string title;
  std::u16string className;
  ThreadId thread = 0;
  Hwnd parent = 0;
  bool visible = true;
  RECT rect{0, 0, 640, 480};
  bool noActivate = false;
  bool topMost = false;
  std::optional<EditField> edit;
};

class SimDesktop : public platform::OsServices {
 public:
  // The program's own user-interface thread.
  static constexpr ThreadId ProgramThread = 1;

  SimDesktop();
  ~SimDesktop() override;
  SimDesktop(const SimDesktop&) = delete;
  SimDesktop& operator=(const SimDesktop&) = delete;

  // --- The user and the test ---
  // A physical key press or release, delivered through the hook like Windows does.
  void PressKey(int vk);
  void ReleaseKey(int vk);
  // Advances the clock; the widget layer fires its due timers through `onAdvance`.
  void Advance(DWORD ms);
  DWORD Now() const { return tick_; }
  // Moves the clock within an Advance, for the widget layer's timers.
  void SetNow(DWORD tick) { tick_ = tick; }

  Hwnd CreateAppWindow(std::u16string title, std::u16string className, bool withEdit = true,
                       ThreadId thread = 0);
  Hwnd CreateChildWindow(Hwnd parent, std::u16string className);
  void DestroyAppWindow(Hwnd window);
  void SetTitle(Hwnd window, std::u16string title);
  void SetForeground(Hwnd window) { foreground_ = window; }
  SimWindow* Window(Hwnd window);
  // The edit field of `window` (the foreground window when 0); empty text when it has none.
  std::u16string FieldText(Hwnd window = 0);
  EditField* Field(Hwnd window = 0);

  // Registry seen from outside the program (paths under HKEY_CURRENT_USER).
  void SetRegString(std::u16string_view path, std::u16string_view name, std::u16string_view value);
  void SetRegInteger(std::u16string_view path, std::u16string_view name, DWORD value);
  std::optional<std::u16string> RegString(std::u16string_view path, std::u16string_view name) const;
  std::optional<DWORD> RegInteger(std::u16string_view path, std::u16string_view name) const;
  bool RegValueExists(std::u16string_view path, std::u16string_view name) const;
  bool RegKeyExists(std::u16string_view path) const;
  // The names of the values under `path` (in lower case), in name order.
  std::vector<std::u16string> RegValueNames(std::u16string_view path) const;
  void DeleteRegKey(std::u16string_view path);
  // Opening (or creating) this key fails from now on.
  void FailRegKey(std::u16string_view path);

  // "C:\ProgramData\Quilo\" is this host folder; other paths exist nowhere.
  void SetDataFolder(std::string hostFolder);
  // Writes to the data folder go to this host folder instead, and reads find them there first;
  // the data folder itself is then only read.
  void SetWritableOverlay(std::string hostFolder);
  void SetCommonAppDataAvailable(bool available) { appDataAvailable_ = available; }
  void SetExecutablePath(std::u16string path) { exePath_ = std::move(path); }

  // Another process owns the named mutex.
  void HoldMutexElsewhere(std::u16string name) { foreignMutexes_.insert(std::move(name)); }
  void FailHookInstallation(bool fail) { failHooks_ = fail; }
  // The button the user presses in the next message box (IDYES, IDNO, IDCANCEL, IDOK); without
  // one a message box takes its default button.
  void AnswerNextMessageBox(int button) { answers_.push_back(button); }
  // The file the user chooses in the next open or save dialog; a name without a folder is taken
  // in the folder the dialog shows, as when it is typed into the dialog. Without one the user
  // cancels the dialog. (SimDialogs.cpp)
  void AnswerNextFileDialog(std::u16string path) { fileAnswers_.push_back(std::move(path)); }
  // The font the user chooses in the next font dialog; without one the user cancels it.
  void AnswerNextFontDialog(platform::FontChoice font) { fontAnswers_.push_back(std::move(font)); }

  // --- Faults and the mouse (SimFaults.cpp) ---
  // A click into the focused field that puts its caret before UTF-16 unit `unit` (past the end:
  // at the end); the input watch sees the press first.
  void ClickAt(std::size_t unit);
  // A mouse button press over `window`, as the input watch reports it.
  void PressMouseOver(Hwnd window);
  // Delivers a key release to the applications without the hook seeing it.
  void ReleaseKeyUnhooked(int vk);
  // The system removes the keyboard hook silently, as after a hook call that took too long.
  void LoseHook();
  // The session is unlocked or the machine resumes.
  void SessionBack();
  bool InputWatched() const { return watching_; }

  // --- What the system did ---
  bool HookInstalled() const { return hookProc_ != nullptr; }
  int HookInstallations() const { return hookInstallations_; }
  const std::vector<HookCall>& HookCalls() const { return hookCalls_; }
  const std::vector<std::vector<INPUT>>& SendInputCalls() const { return sendInputCalls_; }
  const std::vector<MessageBoxRecord>& MessageBoxes() const { return messageBoxes_; }
  const std::vector<std::u16string>& OpenedDocuments() const { return openedDocuments_; }
  const std::vector<platform::FileDialogRequest>& FileDialogs() const { return fileDialogs_; }
  int WorkingSetTrims() const { return trims_; }
  UINT ErrorMode() const { return errorMode_; }
  const std::vector<std::u16string>& DebugOutput() const { return debugOutput_; }
  void ClearLogs();
  // The dots per inch of the screen (96 at 100 %).
  int Dpi = 96;

  std::function<void(const HookCall&)> onHookCall;
  std::function<void(const std::vector<INPUT>&)> onSendInput;
  std::function<void(const MessageBoxRecord&)> onMessageBox;
  std::function<void(DWORD from, DWORD to)> onAdvance;

  // --- KeyboardInput ---
  Hhook SetWindowsHookExW(int idHook, HOOKPROC proc, Handle module, ThreadId threadId) override;
  LRESULT CallNextHookEx(Hhook hook, int nCode, WPARAM wParam, LPARAM lParam) override;
  bool UnhookWindowsHookEx(Hhook hook) override;
  std::int16_t GetKeyState(int vk) override;
  UINT SendInput(std::span<const INPUT> inputs, int cbSize) override;
  UINT MapVirtualKeyW(UINT code, UINT mapType) override;

  // --- Registry ---
  platform::RegKey OpenKey(std::u16string_view path, bool create) override;
  void CloseKey(platform::RegKey key) override;
  bool ValueExists(platform::RegKey key, std::u16string_view name) override;
  std::optional<std::u16string> ReadString(platform::RegKey key, std::u16string_view name) override;
  bool WriteString(platform::RegKey key, std::u16string_view name, std::u16string_view value) override;
  bool WriteInteger(platform::RegKey key, std::u16string_view name, DWORD value) override;
  bool DeleteValue(platform::RegKey key, std::u16string_view name) override;

  // --- Shell ---
  std::optional<std::u16string> CommonAppDataFolder() override;
  void OpenDocument(std::u16string_view file) override;
  std::u16string ExecutablePath() override { return exePath_; }
  bool FileExists(std::u16string_view path) override;
  bool DirectoryExists(std::u16string_view path) override;
  std::vector<platform::FoundFile> FindFiles(std::u16string_view mask) override;
  std::optional<std::string> ReadFile(std::u16string_view path, std::size_t maxBytes) override;
  bool WriteFile(std::u16string_view path, std::string_view bytes) override;
  std::string NativePath(std::u16string_view path, platform::FileAccess access) override;

  // --- Process ---
  platform::MutexResult CreateMutexW(bool initialOwner, std::u16string_view name) override;
  void CloseHandle(Handle handle) override;
  void TrimWorkingSet() override { ++trims_; }
  DWORD GetLastInputTime() override { return lastInput_; }
  DWORD GetTickCount() override { return tick_; }
  UINT SetErrorMode(UINT mode) override;
  void OutputDebugStringW(std::u16string_view text) override { debugOutput_.emplace_back(text); }

  // --- Desktop ---
  Hwnd GetForegroundWindow() override { return foreground_; }
  bool SetForegroundWindow(Hwnd window) override;
  bool IsWindow(Hwnd window) override { return Window(window) != nullptr; }
  std::u16string GetWindowTextW(Hwnd window) override;
  std::u16string GetClassNameW(Hwnd window) override;
  Hwnd FindChildWindow(Hwnd parent, std::u16string_view className) override;
  ThreadId GetWindowThreadProcessId(Hwnd window) override;
  ThreadId GetCurrentThreadId() override { return ProgramThread; }
  bool GetGUIThreadInfo(ThreadId thread, GUITHREADINFO& info) override;
  bool AttachThreadInput(ThreadId from, ThreadId to, bool attach) override;
  Hwnd GetFocus() override;
  bool GetCaretPos(POINT& point) override;
  bool ClientToScreen(Hwnd window, POINT& point) override;
  int ScreenWidth() override { return 1366; }
  int ScreenHeight() override { return 768; }
  RECT MonitorRect(POINT point) override;
  // The first monitor is the primary one (ScreenWidth × ScreenHeight at 0, 0).
  void SetMonitors(std::vector<RECT> monitors) { monitors_ = std::move(monitors); }
  void MakeNoActivate(Hwnd window) override;
  void MakeTopMost(Hwnd window) override;
  void HideWindow(Hwnd window) override;
  int MessageBoxW(Hwnd owner, std::u16string_view text, std::u16string_view caption, UINT type) override;

  // --- CommonDialogs (SimDialogs.cpp) ---
  std::optional<std::u16string> FileDialog(Hwnd owner, const platform::FileDialogRequest& request) override;
  std::optional<platform::FontChoice> FontDialog(Hwnd owner, const platform::FontChoice& initial) override;

  // --- InputWatch (SimFaults.cpp) ---
  bool StartInputWatch(platform::InputWatchEvents events) override;
  void StopInputWatch() override;

 private:
  struct KeyEvent {
    DWORD vk = 0;
    DWORD scan = 0;
    bool up = false;
    bool injected = false;
    bool extended = false;
    bool unhooked = false;  // reaches the applications without passing the hook
  };
  // A physical key as the keyboard sends it, its number-pad keys following Num Lock.
  KeyEvent Physical(int vk, bool up) const;
  struct RegValue {
    std::variant<std::u16string, DWORD> data;
  };
  using RegValues = std::map<std::u16string, RegValue>;

  void Feed(const KeyEvent& event);
  // Raw input: every key event that reaches the applications.
  void ReportRawKey(const KeyEvent& event);
  void Pump();
  void Deliver(const KeyEvent& event);
  void ApplyToKeyState(const KeyEvent& event);
  void ApplyToFocusedWindow(const KeyEvent& event);
  bool Down(int vk) const { return (keys_[vk & 0xFF] & 0x80) != 0; }
  RegValues* FindKey(std::u16string_view path);
  const RegValues* FindKey(std::u16string_view path) const;
  // The host path of a data-folder path: in the overlay when it exists there (or `forWriting`),
  // else in the data folder; nothing for paths outside the data folder.
  std::optional<std::string> HostPath(std::u16string_view path, bool forWriting = false) const;
  POINT CaretOf(const SimWindow& window) const;

  std::uint8_t keys_[256] = {};
  std::deque<KeyEvent> queue_;
  bool pumping_ = false;
  HOOKPROC hookProc_ = nullptr;
  Hhook hookHandle_ = 0;
  Hhook nextHookHandle_ = 0x100;
  int hookInstallations_ = 0;
  bool failHooks_ = false;

  std::map<Hwnd, SimWindow> windows_;
  Hwnd nextWindow_ = 0x1000;
  ThreadId nextThread_ = 100;
  Hwnd foreground_ = 0;
  std::vector<RECT> monitors_{RECT{0, 0, 1366, 768}};
  ThreadId attachedTo_ = 0;

  std::map<std::u16string, RegValues> registry_;  // lower-case path -> values by lower-case name
  std::map<platform::RegKey, std::u16string> openKeys_;
  platform::RegKey nextKey_ = 1;
  std::set<std::u16string> failingKeys_;

  std::string dataFolder_;
  std::string overlay_;
  bool appDataAvailable_ = true;
  std::u16string exePath_ = u"C:\\Program Files\\Quilo\\Quilo.exe";

  std::set<std::u16string> foreignMutexes_;
  std::map<Handle, std::u16string> mutexes_;
  Handle nextHandle_ = 0x500;

  DWORD tick_ = 100000;
  DWORD lastInput_ = 100000;
  UINT errorMode_ = 0;
  int trims_ = 0;

  std::vector<HookCall> hookCalls_;
  std::vector<std::vector<INPUT>> sendInputCalls_;
  std::vector<MessageBoxRecord> messageBoxes_;
  std::deque<int> answers_;
  std::vector<std::u16string> openedDocuments_;
  std::vector<std::u16string> debugOutput_;
  std::deque<std::u16string> fileAnswers_;
  std::deque<platform::FontChoice> fontAnswers_;
  std::vector<platform::FileDialogRequest> fileDialogs_;

  platform::InputWatchEvents watch_;
  bool watching_ = false;
};

}  // namespace quilo::sim
