// Looks into the Wine desktop for the end-to-end tests; results go to stdout as UTF-8.
//   wine_helper text             Notepad's text, each line break as one "\n"
//   wine_helper clear            empties Notepad and gives it the focus
//   wine_helper dialog CAPTION   the texts of the message box with that caption; then closes it
//   wine_helper window CLASS     succeeds when a visible top-level window of that class exists
//   wine_helper rect CLASS       "left top width height" of that window on the screen
//   wine_helper version FILE     the product version in the version resource of FILE
//   wine_helper charat N         "x y": the screen point at the left edge of Notepad's character N
//   wine_helper stall CLASS MS   holds the thread of that window still for MS milliseconds, so
//                                that its keyboard hook calls time out
//   wine_helper client CLASS     "left top" of the client area of that window on the screen
//   wine_helper front CLASS      succeeds when the foreground window is of that class
// Exit code 0 on success, 1 when the window is not there.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

namespace {

void PrintUtf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
  std::fwrite(out.data(), 1, out.size(), stdout);
}

std::wstring TextOf(HWND window) {
  const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const auto copied = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(copied));
  return text;
}

// Wine's edit control reports a typed line break as "\r\r\n", Windows' as "\r\n".
std::wstring WithPlainLineBreaks(const std::wstring& text) {
  std::wstring plain;
  for (size_t i = 0; i < text.size(); ++i) {
    size_t end = i;
    while (end < text.size() && text[end] == L'\r') ++end;
    if (end > i && end < text.size() && text[end] == L'\n') i = end;
    plain += text[i];
  }
  return plain;
}

// The first visible top-level window of the class (a hidden one may come first), else the first.
HWND WindowOfClass(const wchar_t* className) {
  const HWND first = FindWindowExW(nullptr, nullptr, className, nullptr);
  for (HWND window = first; window; window = FindWindowExW(nullptr, window, className, nullptr))
    if (IsWindowVisible(window)) return window;
  return first;
}

HWND NotepadEdit() {
  const HWND notepad = FindWindowW(L"Notepad", nullptr);
  return notepad ? FindWindowExW(notepad, nullptr, L"Edit", nullptr) : nullptr;
}

BOOL CALLBACK PrintStatic(HWND child, LPARAM) {
  wchar_t className[64] = {};
  GetClassNameW(child, className, 64);
  if (lstrcmpiW(className, L"Static") == 0) {
    const std::wstring text = TextOf(child);
    if (!text.empty()) {
      PrintUtf8(text);
      std::fputc('\n', stdout);
    }
  }
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  _setmode(_fileno(stdout), _O_BINARY);  // "\n" stays "\n"
  const std::wstring command = argv[1];
  if (command == L"text") {
    const HWND edit = NotepadEdit();
    if (!edit) return 1;
    PrintUtf8(WithPlainLineBreaks(TextOf(edit)));
    return 0;
  }
  if (command == L"clear") {
    const HWND edit = NotepadEdit();
    if (!edit) return 1;
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    SetForegroundWindow(GetParent(edit));
    SetFocus(edit);
    return 0;
  }
  if (command == L"dialog" && argc == 3) {
    const HWND box = FindWindowW(L"#32770", argv[2]);
    if (!box) return 1;
    EnumChildWindows(box, PrintStatic, 0);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    return 0;
  }
  if (command == L"window" && argc == 3) {
    const HWND window = WindowOfClass(argv[2]);
    return window && IsWindowVisible(window) ? 0 : 1;
  }
  if (command == L"rect" && argc == 3) {
    const HWND window = WindowOfClass(argv[2]);
    RECT rect;
    if (!window || !GetWindowRect(window, &rect)) return 1;
    std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    return 0;
  }
  if (command == L"version" && argc == 3) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(argv[2], &ignored);
    std::wstring info(size, L'\0');
    wchar_t* version = nullptr;
    UINT length = 0;
    if (size == 0 || !GetFileVersionInfoW(argv[2], 0, size, info.data()) ||
        !VerQueryValueW(info.data(), L"\\StringFileInfo\\040904B0\\ProductVersion", reinterpret_cast<void**>(&version),
                        &length))
      return 1;
    PrintUtf8(std::wstring(version, length > 0 ? length - 1 : 0));
    return 0;
  }
  if (command == L"charat" && argc == 3) {
    const HWND edit = NotepadEdit();
    if (!edit) return 1;
    const auto position = SendMessageW(edit, EM_POSFROMCHAR, static_cast<WPARAM>(_wtoi(argv[2])), 0);
    if (position == -1) return 1;
    POINT point{static_cast<short>(LOWORD(position)) + 1, static_cast<short>(HIWORD(position)) + 4};
    ClientToScreen(edit, &point);
    std::printf("%ld %ld\n", point.x, point.y);
    return 0;
  }
  if (command == L"stall" && argc == 4) {
    const HWND window = WindowOfClass(argv[2]);
    const DWORD threadId = window ? GetWindowThreadProcessId(window, nullptr) : 0;
    const HANDLE thread = threadId ? OpenThread(THREAD_SUSPEND_RESUME, FALSE, threadId) : nullptr;
    if (!thread) return 1;
    SuspendThread(thread);
    Sleep(static_cast<DWORD>(_wtoi(argv[3])));
    ResumeThread(thread);
    CloseHandle(thread);
    return 0;
  }
  if (command == L"client" && argc == 3) {  // where the client area of the window starts on the screen
    const HWND window = WindowOfClass(argv[2]);
    POINT origin{0, 0};
    if (!window || !ClientToScreen(window, &origin)) return 1;
    std::printf("%ld %ld\n", origin.x, origin.y);
    return 0;
  }
  if (command == L"front" && argc == 3) {
    wchar_t className[64] = {};
    const HWND front = GetForegroundWindow();
    return front && GetClassNameW(front, className, 64) && lstrcmpiW(className, argv[2]) == 0 ? 0 : 1;
  }
  return 2;
}
