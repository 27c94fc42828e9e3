/*
 * Simulates the parts of Windows that the program calls through OsServices, and registers itself
 * as the active OS for as long as it lives. Physical presses and SendInput both place key events
 * on one queue. Pump drains that queue through Deliver, which offers each event to the installed
 * hook and, unless the hook swallows it, updates the key-state table and types into the foreground
 * window's EditField. Windows live in a map keyed by handle; focus, caret position and GUI-thread
 * queries are all derived from that map and the foreground handle. Message boxes and mutexes
 * answer from test-set queues and sets, and every call is logged for assertions.
 */
#include "platform/sim/SimDesktop.h"

#include "platform/sim/UsKeyboard.h"

#include <algorithm>

namespace quilo::sim {

SimDesktop::SimDesktop() {
  // Bit 0x01 of a keys_ entry is the toggle state and bit 0x80 is the down state.
  keys_[VK_NUMLOCK] = 0x01;  // Num Lock is on, as on most desktops
  platform::InstallOs(this);
}

SimDesktop::~SimDesktop() { platform::UninstallOs(this); }

void SimDesktop::ClearLogs() {
  hookCalls_.clear();
  // Queued answers, the hook installation count and the trim count are not cleared.
  sendInputCalls_.clear();
  messageBoxes_.clear();
  openedDocuments_.clear();
  debugOutput_.clear();
  fileDialogs_.clear();
}

// ---------------------------------------------------------------- keyboard

void SimDesktop::PressKey(int vk) {
  lastInput_ = tick_;
  Feed(Physical(vk, false));
}

void SimDesktop::ReleaseKey(int vk) {
  lastInput_ = tick_;
  Feed(Physical(vk, true));
}

// A navigation key sent by the number pad keeps its scan code and, unlike the separate keys of
// that name, is no extended key.
SimDesktop::KeyEvent SimDesktop::Physical(int vk, bool up) const {
  const int sent = NumPadKey(vk, (keys_[VK_NUMLOCK] & 0x01) != 0);
  // Physical events are never injected. The extended flag is set only when the number pad did not
  // remap the key.
  return {static_cast<DWORD>(sent), UsScanCode(vk), up, false, sent == vk && IsExtendedKey(vk)};
}

void SimDesktop::Advance(DWORD ms) {
  const DWORD target = tick_ + ms;
  // The callback runs while the clock still reads `from`. It may move the clock with SetNow, but
  // the clock always ends at `target`.
  if (onAdvance) onAdvance(tick_, target);
  tick_ = target;
}

void SimDesktop::Feed(const KeyEvent& event) {
  queue_.push_back(event);
  Pump();
}

// Events injected while the hook runs wait until that hook call has returned.
void SimDesktop::Pump() {
  // SendInput called from inside the hook procedure lands here while an event is being delivered.
  // Its events stay queued and are delivered in order after the current Deliver returns, just as
  // Windows does.
  if (pumping_) return;
  pumping_ = true;
  while (!queue_.empty()) {
    const KeyEvent event = queue_.front();
    queue_.pop_front();
    Deliver(event);
  }
  pumping_ = false;
}

void SimDesktop::Deliver(const KeyEvent& event) {
  const int vk = static_cast<int>(event.vk);
  const bool isAlt = vk == VK_MENU || vk == VK_LMENU || vk == VK_RMENU;
  // For the Alt key itself, Alt counts as down on its press and not on its release. So an Alt
  // press sends WM_SYSKEYDOWN and the release sends WM_KEYUP.
  const bool altDown = isAlt ? !event.up : Down(VK_MENU);
  // Alt together with Ctrl sends plain key messages, not system ones.
  const bool sys = altDown && !Down(VK_CONTROL);
  const UINT message = event.up ? (sys ? WM_SYSKEYUP : WM_KEYUP) : (sys ? WM_SYSKEYDOWN : WM_KEYDOWN);

  KBDLLHOOKSTRUCT record;
  record.vkCode = event.vk;
  record.scanCode = event.scan;
  record.flags = (event.up ? LLKHF_UP : 0) | (event.injected ? LLKHF_INJECTED : 0) | (altDown ? LLKHF_ALTDOWN : 0) |
                 (event.extended ? LLKHF_EXTENDED : 0);
  record.time = tick_;

  bool swallowed = false;
  if (hookProc_ != nullptr && !event.unhooked) {
    // The procedure is read once because it may unhook itself during the call.
    const HOOKPROC proc = hookProc_;
    swallowed = proc(HC_ACTION, message, reinterpret_cast<LPARAM>(&record)) != 0;
    HookCall call{event.vk, event.scan, message, event.injected, swallowed};
    hookCalls_.push_back(call);
    if (onHookCall) onHookCall(call);
  }
  // A swallowed event has no further effect: no raw input, no key state, no typing.
  if (swallowed) return;
  ReportRawKey(event);
  // Key state changes before typing, so a Shift press counts for the keys that follow it, and a
  // held Ctrl stops the field from typing.
  ApplyToKeyState(event);
  ApplyToFocusedWindow(event);
}

void SimDesktop::ApplyToKeyState(const KeyEvent& event) {
  int vk = static_cast<int>(event.vk);
  // A Unicode packet carries a character rather than a key, so it changes no key state.
  if (vk == VK_PACKET) return;
  // A generic modifier stands for its left key.
  if (vk == VK_SHIFT) vk = VK_LSHIFT;
  if (vk == VK_CONTROL) vk = VK_LCONTROL;
  if (vk == VK_MENU) vk = VK_LMENU;
  auto& state = keys_[vk & 0xFF];
  if (event.up) {
    state &= static_cast<std::uint8_t>(~0x80);
  } else {
    // Only a transition from up to down flips the lock bit, so repeated presses while the key is
    // held flip it once.
    if ((state & 0x80) == 0 && (vk == VK_CAPITAL || vk == VK_NUMLOCK || vk == VK_SCROLL)) state ^= 0x01;
    state |= 0x80;
  }
  const auto merge = [this](int generic, int left, int right) {
    // Each generic modifier keeps its own toggle bit and counts as down when either side is down.
    // For example, LSHIFT down and RSHIFT up gives VK_SHIFT 0x80.
    keys_[generic] = static_cast<std::uint8_t>((keys_[generic] & 0x01) | ((keys_[left] | keys_[right]) & 0x80));
  };
  merge(VK_SHIFT, VK_LSHIFT, VK_RSHIFT);
  merge(VK_CONTROL, VK_LCONTROL, VK_RCONTROL);
  merge(VK_MENU, VK_LMENU, VK_RMENU);
}

void SimDesktop::ApplyToFocusedWindow(const KeyEvent& event) {
  // The focused field is the edit field of the foreground window, if it has one.
  EditField* field = Field();
  if (field == nullptr || event.up) return;
  if (event.vk == VK_PACKET) {
    // For a Unicode packet, the scan code holds the UTF-16 unit itself.
    field->Insert(std::u16string(1, static_cast<char16_t>(event.scan)));
    return;
  }
  if (Down(VK_CONTROL) || Down(VK_MENU) || Down(VK_LWIN) || Down(VK_RWIN)) return;
  const int vk = static_cast<int>(event.vk);
  switch (vk) {
    case VK_BACK: return field->Backspace();
    case VK_DELETE: return field->Delete();
    case VK_LEFT: return field->Left();
    case VK_RIGHT: return field->Right();
    case VK_HOME: return field->Home();
    case VK_END: return field->End();
    // Enter types a CR LF, as the edit control does.
    case VK_RETURN: return field->Insert(u"\r\n");
    case VK_TAB: return field->Insert(u"\t");
    default: break;
  }
  if (auto c = UsCharacter(vk, Down(VK_SHIFT), (keys_[VK_CAPITAL] & 0x01) != 0, (keys_[VK_NUMLOCK] & 0x01) != 0))
    field->Insert(std::u16string(1, *c));
}

Hhook SimDesktop::SetWindowsHookExW(int idHook, HOOKPROC proc, Handle, ThreadId) {
  // Returns 0 on failure. A successful call replaces any earlier procedure, and handles count up
  // from 0x100.
  if (idHook != WH_KEYBOARD_LL || proc == nullptr || failHooks_) return 0;
  hookProc_ = proc;
  hookHandle_ = nextHookHandle_++;
  ++hookInstallations_;
  return hookHandle_;
}

// This desktop has no other hooks: the event goes on to the window.
LRESULT SimDesktop::CallNextHookEx(Hhook, int, WPARAM, LPARAM) { return 0; }

bool SimDesktop::UnhookWindowsHookEx(Hhook hook) {
  // The handle of a hook that a later installation replaced is stale and is refused.
  if (hook == 0 || hook != hookHandle_) return false;
  hookProc_ = nullptr;
  hookHandle_ = 0;
  return true;
}

std::int16_t SimDesktop::GetKeyState(int vk) {
  const std::uint8_t state = keys_[vk & 0xFF];
  // Setting the high byte makes the result negative while the key is down. For example, Caps Lock
  // held down and toggled gives 0xFF81.
  std::int16_t result = (state & 0x80) != 0 ? static_cast<std::int16_t>(0xFF80) : 0;
  return static_cast<std::int16_t>(result | (state & 0x01));
}

UINT SimDesktop::SendInput(std::span<const INPUT> inputs, int) {
  // The call is logged before any of its events are delivered.
  sendInputCalls_.emplace_back(inputs.begin(), inputs.end());
  if (onSendInput) onSendInput(sendInputCalls_.back());
  for (const INPUT& input : inputs) {
    const bool unicode = (input.ki.dwFlags & KEYEVENTF_UNICODE) != 0;
    // The extended flag comes from the key table, not from the caller's KEYEVENTF flags.
    const DWORD vk = unicode ? static_cast<DWORD>(VK_PACKET) : input.ki.wVk;
    queue_.push_back({vk, input.ki.wScan, (input.ki.dwFlags & KEYEVENTF_KEYUP) != 0, true,
                      IsExtendedKey(static_cast<int>(vk))});
  }
  Pump();
  return static_cast<UINT>(inputs.size());
}

UINT SimDesktop::MapVirtualKeyW(UINT code, UINT mapType) {
  // Only the VK-to-scan mapping is known. Every other map type gives 0.
  return mapType == MAPVK_VK_TO_VSC ? UsScanCode(static_cast<int>(code)) : 0;
}

// ---------------------------------------------------------------- windows

Hwnd SimDesktop::CreateAppWindow(std::u16string title, std::u16string className, bool withEdit, ThreadId thread) {
  SimWindow window;
  window.handle = nextWindow_;
  // Handles step by 4 from 0x1000 (0x1000, 0x1004, and so on), so a later window always has a
  // larger handle.
  nextWindow_ += 4;
  window.title = std::move(title);
  window.className = std::move(className);
  // Thread 0 asks for a new thread id, counting up from 100.
  window.thread = thread != 0 ? thread : nextThread_++;
  if (withEdit) window.edit.emplace();
  const Hwnd handle = window.handle;
  windows_[handle] = std::move(window);
  return handle;
}

Hwnd SimDesktop::CreateChildWindow(Hwnd parent, std::u16string className) {
  const SimWindow* owner = Window(parent);
  // A child runs on its parent's thread. If the parent is not known, the child gets a new thread,
  // but its parent handle is still recorded.
  const Hwnd child = CreateAppWindow(u"", std::move(className), false, owner != nullptr ? owner->thread : 0);
  windows_[child].parent = parent;
  return child;
}

void SimDesktop::DestroyAppWindow(Hwnd window) {
  windows_.erase(window);
  if (foreground_ == window) foreground_ = 0;
}

void SimDesktop::SetTitle(Hwnd window, std::u16string title) {
  if (auto* w = Window(window)) w->title = std::move(title);
}

SimWindow* SimDesktop::Window(Hwnd window) {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

EditField* SimDesktop::Field(Hwnd window) {
  // A window of 0 means the foreground window.
  SimWindow* w = Window(window != 0 ? window : foreground_);
  return w != nullptr && w->edit ? &*w->edit : nullptr;
}

std::u16string SimDesktop::FieldText(Hwnd window) {
  const EditField* field = Field(window);
  return field != nullptr ? field->Text() : std::u16string();
}

bool SimDesktop::SetForegroundWindow(Hwnd window) {
  // Unlike SetForeground, which tests use, this call refuses handles that are not windows.
  if (!IsWindow(window)) return false;
  foreground_ = window;
  return true;
}

std::u16string SimDesktop::GetWindowTextW(Hwnd window) {
  const SimWindow* w = Window(window);
  return w != nullptr ? w->title : std::u16string();
}

std::u16string SimDesktop::GetClassNameW(Hwnd window) {
  const SimWindow* w = Window(window);
  return w != nullptr ? w->className : std::u16string();
}

Hwnd SimDesktop::FindChildWindow(Hwnd parent, std::u16string_view className) {
  // The map is ordered by handle, so the earliest-created matching child wins.
  for (const auto& [handle, window] : windows_)
    if (window.parent == parent && window.className == className) return handle;
  return 0;
}

ThreadId SimDesktop::GetWindowThreadProcessId(Hwnd window) {
  const SimWindow* w = Window(window);
  return w != nullptr ? w->thread : 0;
}

// The caret sits after the character before it on its line, 8 pixels a character, 16 high.
POINT SimDesktop::CaretOf(const SimWindow& window) const {
  POINT point{4, 4};
  if (!window.edit) return point;
  point.x = 4 + 8 * static_cast<int>(window.edit->CaretColumn());
  point.y = 4 + 16 * static_cast<int>(window.edit->CaretLine());
  return point;
}

// The thread's active window is the foreground window when that is one of its own.
bool SimDesktop::GetGUIThreadInfo(ThreadId thread, GUITHREADINFO& info) {
  const SimWindow* active = Window(foreground_);
  if (active == nullptr || active->thread != thread) {
    active = nullptr;
    // Otherwise the thread's top-level window with the lowest handle stands in as its active
    // window.
    for (const auto& [handle, window] : windows_)
      if (window.thread == thread && window.parent == 0) {
        active = &window;
        break;
      }
  }
  if (active == nullptr) return false;
  info = GUITHREADINFO{};
  // The focus is always the top-level window itself, never one of its children.
  info.hwndActive = info.hwndFocus = active->handle;
  if (active->edit) {
    info.hwndCaret = active->handle;
    const POINT caret = CaretOf(*active);
    info.rcCaret = RECT{caret.x, caret.y, caret.x + 1, caret.y + 16};
  }
  return true;
}

bool SimDesktop::AttachThreadInput(ThreadId, ThreadId to, bool attach) {
  // Only the most recent attachment is remembered, and any detach clears it.
  attachedTo_ = attach ? to : 0;
  return true;
}

Hwnd SimDesktop::GetFocus() {
  // With no attached thread, focus is looked up for the program's own thread.
  const ThreadId thread = attachedTo_ != 0 ? attachedTo_ : ProgramThread;
  GUITHREADINFO info;
  return GetGUIThreadInfo(thread, info) ? info.hwndFocus : 0;
}

bool SimDesktop::GetCaretPos(POINT& point) {
  const SimWindow* w = Window(GetFocus());
  if (w == nullptr || !w->edit) return false;
  point = CaretOf(*w);
  return true;
}

bool SimDesktop::ClientToScreen(Hwnd window, POINT& point) {
  const SimWindow* w = Window(window);
  if (w == nullptr) return false;
  point.x += w->rect.left;
  point.y += w->rect.top;
  return true;
}

RECT SimDesktop::MonitorRect(POINT point) {
  const auto distance = [point](const RECT& r) {
    // The right and bottom edges are exclusive. So with the default monitor, x = 1366 is one pixel
    // away.
    const long dx = point.x < r.left ? r.left - point.x : point.x >= r.right ? point.x - r.right + 1 : 0;
    const long dy = point.y < r.top ? r.top - point.y : point.y >= r.bottom ? point.y - r.bottom + 1 : 0;
    return dx * dx + dy * dy;
  };
  // On a tie the earlier monitor wins, so the primary is preferred.
  return *std::min_element(monitors_.begin(), monitors_.end(),
                           [&](const RECT& a, const RECT& b) { return distance(a) < distance(b); });
}

void SimDesktop::MakeNoActivate(Hwnd window) {
  if (auto* w = Window(window)) w->noActivate = true;
}

void SimDesktop::MakeTopMost(Hwnd window) {
  if (auto* w = Window(window)) w->topMost = true;
}

void SimDesktop::HideWindow(Hwnd window) {
  if (auto* w = Window(window)) w->visible = false;
}

namespace {

// The button a message box of `type` presses when the user just hits Enter.
int DefaultButton(UINT type) {
  // `which` is 0, 1 or 2 for the first, second or third button. For example, MB_YESNOCANCEL with
  // MB_DEFBUTTON3 gives IDCANCEL.
  const int which = (type & MB_DEFMASK) == MB_DEFBUTTON3 ? 2 : (type & MB_DEFMASK) == MB_DEFBUTTON2 ? 1 : 0;
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return which == 0 ? IDOK : IDCANCEL;
    case MB_YESNO: return which == 0 ? IDYES : IDNO;
    case MB_YESNOCANCEL: return which == 0 ? IDYES : which == 1 ? IDNO : IDCANCEL;
    default: return IDOK;
  }
}

}  // namespace

int SimDesktop::MessageBoxW(Hwnd, std::u16string_view text, std::u16string_view caption, UINT type) {
  // The box is logged and reported before it is answered.
  messageBoxes_.push_back({std::u16string(text), std::u16string(caption), type});
  if (onMessageBox) onMessageBox(messageBoxes_.back());
  if (!answers_.empty()) {
    // Queued answers are used first-in first-out and are not checked against the box's buttons.
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  return DefaultButton(type);
}

// ---------------------------------------------------------------- process

platform::MutexResult SimDesktop::CreateMutexW(bool, std::u16string_view name) {
  const Handle handle = nextHandle_++;
  std::u16string key(name);
  // A name counts as taken if another process holds it or if a handle still open here owns it.
  bool taken = foreignMutexes_.contains(key);
  for (const auto& [h, owned] : mutexes_) taken = taken || owned == key;
  // A handle that found the name taken records no name, so only the first holder owns it. Closing
  // that holder's handle frees the name for the next creation.
  mutexes_[handle] = taken ? std::u16string() : key;
  return {handle, taken};
}

void SimDesktop::CloseHandle(Handle handle) { mutexes_.erase(handle); }

UINT SimDesktop::SetErrorMode(UINT mode) {
  const UINT previous = errorMode_;
  errorMode_ = mode;
  return previous;
}

}  // namespace quilo::sim
