/*
 * Maps the widget layer's forms, timers and tray icon onto Win32. Each form gets a top-level
 * window of a class registered under its name, and FormProc routes that window's messages to
 * FormMessage. A hidden application window owns the timers, the tray callbacks and the popup-close
 * message. A module-level pointer to the instance constructed last lets the static window
 * procedures and the low-level mouse hook reach its maps. FormChanged pushes form state to its
 * window. A 100 ms repaint timer covers what changes without a call: it keeps floating forms
 * ordered, syncs dialog controls and invalidates forms whose drawn state changed.
 */
#include "ui/win32/Win32Widgets.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <utility>
#include <vector>

#include "platform/win32/WideText.h"
#include "ui/win32/Fonts.h"
#include "ui/win32/FormPainter.h"
#include "ui/win32/TrayIcons.h"
#include "ui/ShadowForm.h"

namespace quilo::ui::win32 {
namespace {

using platform::win32::Wide;

// Set by the constructor and cleared by the destructor. The static callbacks check it for null, so
// messages arriving outside that span fall through to DefWindowProcW.
Win32Widgets* self = nullptr;

// Private messages in the WM_APP range for the application window: the tray icon's callback and
// the request to close every popup.
constexpr UINT TrayCallback = WM_APP + 1;
constexpr UINT ClosePopupsMessage = WM_APP + 2;
constexpr UINT TrayId = 1;
// Timer id 1 on the application window drives KeepFloatingFormsOnTop and RepaintChangedForms. Form
// timers take ids from nextTimerId_, which starts at 1000, so they never share this id.
constexpr UINT_PTR RepaintTimer = 1;
constexpr UINT RepaintInterval = 100;
// Class of the hidden application window that owns the timers and the tray icon.
constexpr wchar_t ApplicationClass[] = L"TApplication";

// The forms that float over the user's work: tool windows, always on top, never activated, so
// that the window being typed into keeps the focus. The tray menu floats too but takes the focus.
bool Floats(const TForm& form) { return form.Style() != TFormStyle::Dialog; }
// Clicks on these forms return MA_NOACTIVATE, and the forms show with SW_SHOWNOACTIVATE. Dialog
// and ToolDialog forms are not in this set.
bool NeverActive(const TForm& form) {
  return form.Style() == TFormStyle::Floating || form.Style() == TFormStyle::FloatingFrameless ||
         form.Style() == TFormStyle::Popup || form.Style() == TFormStyle::Shadow;
}
bool IsShadow(const TForm& form) { return form.Style() == TFormStyle::Shadow; }

// CreateWindowFor casts the HWND into the backend's Hwnd type; this casts it back.
HWND AsHwnd(Hwnd handle) { return reinterpret_cast<HWND>(handle); }

}  // namespace

// Order matters here. The class must be registered before the application window is created, and
// that window must exist before SetTimer and the tray icon can refer to it. InstallWidgets comes
// last, after everything the other methods use is set up.
Win32Widgets::Win32Widgets(HINSTANCE instance) : instance_(instance) {
  self = this;
  // The standard and common-control window classes must be registered before any such control can
  // be created.
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = ApplicationProc;
  windowClass.hInstance = instance_;
  windowClass.lpszClassName = ApplicationClass;
  RegisterClassExW(&windowClass);
  // A zero-sized hidden popup with WS_EX_TOOLWINDOW gets no taskbar button. It owns every floating
  // form and receives the timer and tray messages.
  application_ = CreateWindowExW(WS_EX_TOOLWINDOW, ApplicationClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                 instance_, nullptr);
  // The shell broadcasts this registered message when the taskbar is recreated; ApplicationMessage
  // re-adds the icon when it arrives.
  taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
  SetTimer(application_, RepaintTimer, RepaintInterval, nullptr);
  // Slots 0 and 1 match the two indices ShowTrayIcon chooses between.
  trayIcons_[0] = LoadTrayIcon(instance_, 0);
  trayIcons_[1] = LoadTrayIcon(instance_, 1);
  PrepareBanglaFonts();
  InstallWidgets(this);
}

// Tears down in reverse order. The backend is uninstalled first, then the hook, the tray icon and
// the icons, and finally the application window they belong to. Destroying that window also ends
// its timers.
Win32Widgets::~Win32Widgets() {
  InstallWidgets(nullptr);
  if (mouseHook_ != nullptr) UnhookWindowsHookEx(mouseHook_);
  if (trayShown_) ShowTrayIcon(NIM_DELETE);
  for (HICON icon : trayIcons_) DestroyIcon(icon);
  DestroyWindow(application_);
  self = nullptr;
}

// Registers one class per form name. For example, a form named Bar gets class TBar, and a second
// form with that name finds the class through GetClassInfoExW and reuses it.
std::wstring Win32Widgets::RegisterFormClass(const std::u16string& formName) {
  const std::wstring name = L"T" + Wide(formName);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  if (GetClassInfoExW(instance_, name.c_str(), &windowClass)) return name;
  windowClass.lpfnWndProc = FormProc;
  windowClass.hInstance = instance_;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.hIcon = LoadIconW(instance_, L"MAINICON");
  windowClass.lpszClassName = name.c_str();
  RegisterClassExW(&windowClass);
  return name;
}

Hwnd Win32Widgets::CreateWindowFor(TForm& form) {
  const std::wstring className = RegisterFormClass(form.Name());
  const bool floats = Floats(form);
  // A dialog has its own taskbar button and no owner; a tool dialog stays on top without one.
  const bool toolDialog = form.Style() == TFormStyle::ToolDialog;
  // A Dialog gets a caption, system menu and minimize box. A ToolDialog gets a captioned popup.
  // Shadow and FloatingFrameless forms get a bare popup, and every other floating style gets a
  // bordered one.
  const DWORD style = !floats     ? WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN
                      : toolDialog ? WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN
                      : form.Style() == TFormStyle::FloatingFrameless || IsShadow(form) ? WS_POPUP
                                                                                       : WS_POPUP | WS_BORDER;
  // A shadow is layered (per-pixel alpha) and transparent to the mouse.
  const DWORD exStyle = !floats            ? WS_EX_APPWINDOW | WS_EX_CONTROLPARENT
                        : toolDialog        ? WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_CONTROLPARENT
                        : IsShadow(form)    ? WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_LAYERED | WS_EX_TRANSPARENT
                        : NeverActive(form) ? WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE
                                            : WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
  // Every floating form is owned by the hidden application window, while a Dialog has no owner.
  const HWND window = CreateWindowExW(exStyle, className.c_str(), Wide(form.Caption()).c_str(), style, form.Left(),
                                      form.Top(), form.Width(), form.Height(), floats ? application_ : nullptr,
                                      nullptr, instance_, nullptr);
  // The window enters forms_ only after CreateWindowExW returns. Messages sent during creation
  // therefore find no form in FormProc and get default handling.
  forms_[window] = &form;
  return reinterpret_cast<Hwnd>(window);
}

// Every per-window map is cleared before DestroyWindow, so messages sent during destruction find
// no form. The popup hook is re-evaluated afterwards because this may have been the last visible
// popup.
void Win32Widgets::DestroyWindowFor(TForm& form) {
  const HWND window = AsHwnd(form.Handle());
  forms_.erase(window);
  shadowDrawn_.erase(window);
  drawn_.erase(&form);
  hovered_.erase(window);
  dialogs_.Forget(window);
  dialogsMade_.erase(window);
  DestroyWindow(window);
  WatchClicksWhilePopupsShow();
}

// Pushes the form's state onto its window in turn: caption, position and size, layering, dialog
// controls, enabled state, visibility and z-order, then a repaint. Where it can, each step
// compares with the window first, so an unchanged form causes little work.
void Win32Widgets::FormChanged(TForm& form) {
  const HWND window = AsHwnd(form.Handle());
  if (window == nullptr) return;
  if (IsShadow(form)) {
    UpdateShadow(form, window);
    return;
  }
  const std::wstring caption = Wide(form.Caption());
  wchar_t current[256] = {};
  GetWindowTextW(window, current, 256);
  if (caption != current) SetWindowTextW(window, caption.c_str());
  // A dialog is laid out at 96 DPI and drawn at the monitor's; the other forms lay themselves out.
  const int dpi = form.IsDialog() ? FormDpi(form) : 96;
  // Only the size is scaled; position is used as is. For example, a 300 x 200 dialog on a 144 DPI
  // monitor becomes 450 x 300 pixels.
  SetWindowPos(window, nullptr, form.Left(), form.Top(), MulDiv(form.Width(), dpi, 96), MulDiv(form.Height(), dpi, 96),
               SWP_NOZORDER | SWP_NOACTIVATE);

  // Partial transparency through a layered window; fully transparent is simply hidden.
  const bool translucent = form.AlphaBlend() && form.AlphaBlendValue() > 0 && form.AlphaBlendValue() < 255;
  const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
  // When the form is no longer translucent, removing WS_EX_LAYERED returns the window to ordinary
  // opaque drawing.
  if (translucent) {
    SetWindowLongPtrW(window, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    SetLayeredWindowAttributes(window, 0, form.AlphaBlendValue(), LWA_ALPHA);
  } else if ((exStyle & WS_EX_LAYERED) != 0) {
    SetWindowLongPtrW(window, GWL_EXSTYLE, exStyle & ~WS_EX_LAYERED);
  }
  // A dialog's controls exist once the dialog has filled its list of them, when it first shows.
  if (form.IsDialog() && form.Visible() && dialogsMade_.insert(window).second) dialogs_.Create(form, window, dpi);
  dialogs_.Sync(form, window);
  if ((IsWindowEnabled(window) != FALSE) != form.Enabled()) EnableWindow(window, form.Enabled());
  const bool shown = form.SeenOnScreen();
  if (shown != (IsWindowVisible(window) != FALSE)) {
    ShowWindow(window, !shown ? SW_HIDE : NeverActive(form) ? SW_SHOWNOACTIVATE : SW_SHOW);
    // Focus moves to ActiveControl only when the window becomes visible, not on every change.
    if (shown && form.ActiveControl != nullptr) dialogs_.Focus(window, *form.ActiveControl);
  }
  // Reasserted on each change while shown, since another window may have risen above it.
  if (shown && Floats(form))
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  InvalidateRect(window, nullptr, FALSE);
  // Visibility may have changed, so the mouse hook is installed or removed to match.
  WatchClicksWhilePopupsShow();
}

// The state string decides whether to redraw. For example, picture shadow at 300x40 and 144 DPI
// gives "shadow|300x40@144", and only a change in that string rebuilds the bitmap. Position and
// z-order are set on every call.
void Win32Widgets::UpdateShadow(TForm& form, HWND window) {
  const auto& shadow = static_cast<const TShadowForm&>(form);
  // Without a form to sit under, the shadow is placed at the top of the topmost band.
  const HWND below = shadow.Below != nullptr ? AsHwnd(shadow.Below->Handle()) : HWND_TOPMOST;
  const int dpi = FormDpi(form);
  const std::wstring state = Wide(shadow.Picture()) + L"|" + std::to_wstring(form.Width()) + L"x" +
                             std::to_wstring(form.Height()) + L"@" + std::to_wstring(dpi);
  std::wstring& drawn = shadowDrawn_[window];
  // A hidden shadow keeps its old drawn state, so showing it again at the same size and DPI does
  // not rebuild the bitmap.
  if (form.SeenOnScreen() && state != drawn) {
    const int border = shadow.BorderSize();
    // The border is scaled to the monitor's DPI, so 12 at 144 DPI becomes 18. Without the picture
    // no bitmap comes back and drawn stays unchanged, so the next call tries again.
    if (const HBITMAP frame = pictures_.NineSliceFrame(Wide(shadow.Picture()), border, MulDiv(border, dpi, 96),
                                                        form.Width(), form.Height())) {
      const HDC screen = GetDC(nullptr);
      const HDC memory = CreateCompatibleDC(screen);
      const HGDIOBJ old = SelectObject(memory, frame);
      ::POINT place{form.Left(), form.Top()}, source{0, 0};
      ::SIZE size{form.Width(), form.Height()};
      // Source-over blending with constant alpha 255 uses the bitmap's per-pixel premultiplied
      // alpha unchanged.
      BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
      // Moves, sizes and sets the contents of the layered window in one call.
      UpdateLayeredWindow(window, screen, &place, &size, memory, &source, 0, &blend, ULW_ALPHA);
      SelectObject(memory, old);
      DeleteDC(memory);
      ReleaseDC(nullptr, screen);
      DeleteObject(frame);
      drawn = state;
    }
  }
  const bool shown = form.SeenOnScreen();
  // Runs on every call, so the shadow follows its form's moves even when the bitmap is unchanged.
  SetWindowPos(window, below, form.Left(), form.Top(), form.Width(), form.Height(),
               SWP_NOACTIVATE | (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

// An enabled timer with a positive interval keeps the id it was first given, so a changed interval
// reuses that id. Disabling the timer, or a zero interval, kills it and drops both mappings. Ids
// count up from nextTimerId_: the first timer gets 1000, the next 1001.
void Win32Widgets::TimerChanged(TTimer& timer) {
  auto it = timerIds_.find(&timer);
  if (timer.Enabled() && timer.Interval() > 0) {
    const UINT_PTR id = it != timerIds_.end() ? it->second : nextTimerId_++;
    timerIds_[&timer] = id;
    timers_[id] = &timer;
    SetTimer(application_, id, timer.Interval(), nullptr);  // the same id restarts the interval
  } else if (it != timerIds_.end()) {
    KillTimer(application_, it->second);
    timers_.erase(it->second);
    timerIds_.erase(it);
  }
}

void Win32Widgets::TrayChanged(TTrayIcon& tray) {
  tray_ = &tray;
  if (tray.Visible()) {
    // trayShown_ chooses between NIM_ADD and NIM_MODIFY, so a second call while visible updates
    // the icon and tip instead of adding another icon.
    ShowTrayIcon(trayShown_ ? NIM_MODIFY : NIM_ADD);
    trayShown_ = true;
  } else {
    if (trayShown_) ShowTrayIcon(NIM_DELETE);
    trayShown_ = false;
    tray_ = nullptr;  // an icon that is gone may be a destroyed one
  }
}

// NIM_DELETE needs only the window and id. The other actions also fill in the icon, callback
// message and tip from tray_.
void Win32Widgets::ShowTrayIcon(DWORD action) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = application_;
  data.uID = TrayId;
  if (action != NIM_DELETE && tray_ != nullptr) {
    data.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
    data.uCallbackMessage = TrayCallback;
    // Any IconIndex other than 0 picks the second icon, so the index always stays within
    // trayIcons_.
    data.hIcon = trayIcons_[tray_->IconIndex() == 0 ? 0 : 1];
    // The hint is cut to one less than szTip's length. Because data was zeroed, the copied tip
    // stays terminated.
    const std::wstring hint = Wide(tray_->Hint).substr(0, std::size(data.szTip) - 1);
    std::wcsncpy(data.szTip, hint.c_str(), std::size(data.szTip) - 1);
  }
  Shell_NotifyIconW(action, &data);
}

// Drains pending messages without waiting. A WM_QUIT taken off the queue is posted again, so
// RunMessageLoop's GetMessageW still sees it and stops.
void Win32Widgets::ProcessMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    Dispatch(message);
  }
}

Hwnd Win32Widgets::ApplicationWindow() { return reinterpret_cast<Hwnd>(application_); }

// Activation goes through SetForegroundWindow. Otherwise the window is only raised, and a floating
// form stays in the topmost band.
void Win32Widgets::FormToFront(TForm& form, bool activate) {
  const HWND window = AsHwnd(form.Handle());
  if (activate) {
    SetForegroundWindow(window);
  } else {
    SetWindowPos(window, Floats(form) ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  }
}

// Measures on the screen DC with a font MakeFontFor builds for this text, then deletes the font.
// The width is in the screen DC's pixels.
int Win32Widgets::TextWidth(const TFont& font, std::u16string_view text) {
  const HDC dc = GetDC(nullptr);
  const HFONT handle = MakeFontFor(dc, font, text);
  const HGDIOBJ old = SelectObject(dc, handle);
  const std::wstring wide = Wide(text);
  SIZE size{};
  GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  SelectObject(dc, old);
  DeleteObject(handle);
  ReleaseDC(nullptr, dc);
  return size.cx;
}

// The function pointer is looked up once and cached in a static. A form without a window, or a
// zero result, falls back to the screen's vertical DPI.
int Win32Widgets::FormDpi(const TForm& form) {
  // GetDpiForWindow comes with Windows 10; before it every monitor has the system's DPI.
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (getDpiForWindow != nullptr && form.Handle() != 0)
    if (const UINT dpi = getDpiForWindow(AsHwnd(form.Handle())); dpi != 0) return static_cast<int>(dpi);
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

void Win32Widgets::DragForm(TForm& form) {
  // Releasing capture first lets the system's move loop take the mouse. SendMessageW returns only
  // when the drag ends.
  ReleaseCapture();
  SendMessageW(AsHwnd(form.Handle()), WM_SYSCOMMAND, 0xF012, 0);  // SC_MOVE with the mouse
}

void Win32Widgets::FocusControl(TForm& form, TControl& control) { dialogs_.Focus(AsHwnd(form.Handle()), control); }

// IsDialogMessageW is tried only for windows whose dialog controls exist. A message it handles
// must not be translated or dispatched again.
bool Win32Widgets::Dispatch(MSG& message) {
  // Tab, the arrow keys, Enter and Esc work in the dialog that has the focus.
  const HWND active = GetActiveWindow();
  if (active != nullptr && dialogsMade_.contains(active) && IsDialogMessageW(active, &message)) return true;
  TranslateMessage(&message);
  DispatchMessageW(&message);
  return true;
}

void Win32Widgets::RunMessageLoop() {
  MSG message;
  // GetMessageW returns 0 on WM_QUIT and -1 on error, and both end the loop, as Terminated does.
  while (!Application().Terminated() && GetMessageW(&message, nullptr, 0, 0) > 0) {
    Dispatch(message);
    // Forms released during the event are freed once it is over.
    Application().FreeReleased();
  }
}

::LRESULT CALLBACK Win32Widgets::PopupMouseHook(int code, ::WPARAM wParam, ::LPARAM lParam) {
  // Runs on this thread for each low-level mouse event while installed, and only button presses
  // count. A press outside every visible Popup form posts ClosePopupsMessage; a press inside one
  // does nothing.
  if (code == HC_ACTION && self != nullptr &&
      (wParam == WM_LBUTTONDOWN || wParam == WM_RBUTTONDOWN || wParam == WM_MBUTTONDOWN)) {
    const auto* mouse = reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
    bool inside = false;
    for (const auto& [window, form] : self->forms_) {
      ::RECT rect;
      if (form->Style() == TFormStyle::Popup && form->Visible() && GetWindowRect(window, &rect) &&
          PtInRect(&rect, mouse->pt))
        inside = true;
    }
    // Closed after the hook returns: the click itself goes on to wherever it was made.
    if (!inside) PostMessageW(self->application_, ClosePopupsMessage, 0, 0);
  }
  // The event always goes on to the next hook and is never swallowed.
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Keeps the hook installed exactly while at least one Popup form is visible. It runs after each
// form change and destruction, so the hook does not outlive the last popup.
void Win32Widgets::WatchClicksWhilePopupsShow() {
  bool popupShown = false;
  for (const auto& [window, form] : forms_) popupShown = popupShown || (form->Style() == TFormStyle::Popup && form->Visible());
  if (popupShown && mouseHook_ == nullptr)
    mouseHook_ = SetWindowsHookExW(WH_MOUSE_LL, PopupMouseHook, instance_, 0);
  else if (!popupShown && mouseHook_ != nullptr) {
    UnhookWindowsHookEx(mouseHook_);
    mouseHook_ = nullptr;
  }
}

// The floating forms stay above every other window, the front one on top: an activated window
// can rise above them otherwise.
void Win32Widgets::KeepFloatingFormsOnTop() {
  // Pairs each shown floating form with its ZOrder, so sorting puts them in back-to-front order.
  std::vector<std::pair<std::uint64_t, HWND>> floating;
  for (const auto& [window, form] : forms_)
    if (Floats(*form) && form->SeenOnScreen()) floating.emplace_back(form->ZOrder(), window);
  // Each move to HWND_TOPMOST puts a window at the top of the band, so the highest ZOrder ends
  // frontmost. For example, orders 3, 7 and 5 are raised as 3, 5, 7. SWP_NOOWNERZORDER leaves the
  // application window's order alone.
  std::sort(floating.begin(), floating.end());
  for (const auto& [order, window] : floating)
    if (!IsShadow(*forms_[window]))
      SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOOWNERZORDER);
  // Shadows are skipped in the first pass and placed afterwards right under their forms, so
  // raising a form cannot leave its shadow above it.
  for (const auto& [order, window] : floating)
    if (const auto* shadow = dynamic_cast<const TShadowForm*>(forms_[window]); shadow && shadow->Below)
      SetWindowPos(window, AsHwnd(shadow->Below->Handle()), 0, 0, 0, 0,
                   SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOOWNERZORDER);
}

// Tracks one hovered control per window. Moving onto a different control fires the old one's
// OnMouseLeave, then the new one's OnMouseEnter with the cursor in screen coordinates. Tracking is
// requested again on each change because WM_MOUSELEAVE ends it, and that message calls Hover with
// nullptr.
void Win32Widgets::Hover(TForm& form, HWND window, TControl* control) {
  TControl*& current = hovered_[window];
  if (current == control) return;
  if (current != nullptr && current->OnMouseLeave) current->OnMouseLeave();
  current = control;
  if (control != nullptr && control->OnMouseEnter) {
    ::POINT cursor{};
    GetCursorPos(&cursor);
    control->OnMouseEnter(cursor.x, cursor.y);
  }
  TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
  TrackMouseEvent(&track);
  (void)form;
}

// Runs from the repaint timer. DrawnState is compared with the last one stored, and the window is
// invalidated only on a difference, so idle forms are not repainted.
void Win32Widgets::RepaintChangedForms() {
  for (const auto& [window, form] : forms_) {
    dialogs_.Sync(*form, window);
    std::u16string state = DrawnState(*form);
    auto& drawn = drawn_[form];
    if (state != drawn) {
      drawn = std::move(state);
      InvalidateRect(window, nullptr, FALSE);
    }
  }
}

::LRESULT CALLBACK Win32Widgets::FormProc(HWND window, UINT message, ::WPARAM wParam, ::LPARAM lParam) {
  if (self != nullptr) {
    auto it = self->forms_.find(window);
    if (it != self->forms_.end()) return self->FormMessage(*it->second, window, message, wParam, lParam);
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

::LRESULT Win32Widgets::FormMessage(TForm& form, HWND window, UINT message, ::WPARAM wParam, ::LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window, &paint);
      ::RECT client;
      GetClientRect(window, &client);
      // Drawn off screen first, so the bar does not flicker.
      const HDC buffer = CreateCompatibleDC(dc);
      // The bitmap must be compatible with the window DC. A new memory DC holds only a monochrome
      // bitmap, so a bitmap made from it would lose colour.
      const HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
      const HGDIOBJ old = SelectObject(buffer, bitmap);
      PaintForm(form, buffer, client, pictures_, FormDpi(form));
      BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
      SelectObject(buffer, old);
      DeleteObject(bitmap);
      DeleteDC(buffer);
      EndPaint(window, &paint);
      // FormPaint runs after the window is painted and EndPaint has finished.
      form.FormPaint();
      return 0;
    }
    case WM_NCHITTEST:
      // HTTRANSPARENT passes mouse hits to the window underneath, alongside WS_EX_TRANSPARENT.
      if (IsShadow(form)) return HTTRANSPARENT;
      break;
    case 0x02E0:  // WM_DPICHANGED: the form lays itself out again at the new DPI
      form.FormDpiChanged();
      return 0;
    case WM_ERASEBKGND:
    case WM_PRINTCLIENT:  // themed group boxes and radio buttons ask for the background behind them
      if (form.IsDialog() && message == WM_PRINTCLIENT) {
        ::RECT client;
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
      }
      // Returning 1 reports the background as erased without painting it, since WM_PAINT copies a
      // full client-sized buffer over it.
      return message == WM_ERASEBKGND ? 1 : 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      // A dialog's static and button controls get the button-face background, matching its class
      // brush. Other forms fall through to default handling.
      if (!form.IsDialog()) break;
      SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<::LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_MOUSEACTIVATE:
      // A click on such a form does not activate it, so the keyboard focus stays where it was.
      if (NeverActive(form)) return MA_NOACTIVATE;
      break;
    case WM_ACTIVATE:
      // Every activation state other than WA_INACTIVE, whether by click or by keyboard, counts as
      // activation.
      if (LOWORD(wParam) == WA_INACTIVE)
        form.FormDeactivate();
      else
        form.FormActivate();
      break;
    case WM_MOVE: {
      ::RECT rect;
      GetWindowRect(window, &rect);
      // Only positions the form does not already hold are reported back, such as after the user
      // drags it. Moves made by FormChanged already match and are not reported.
      if (rect.left != form.Left() || rect.top != form.Top()) form.Moved(rect.left, rect.top);
      break;
    }
    case WM_COMMAND:
      if (dialogs_.Command(form, window, wParam, lParam)) {
        // Runs only when DialogControls recognised the command; otherwise the message gets default
        // handling.
        dialogs_.Sync(form, window);  // a handler may have changed other controls (a page)
        return 0;
      }
      break;
    case WM_DRAWITEM:
      if (dialogs_.DrawItem(window, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return TRUE;
      break;
    case WM_NOTIFY:
      if (dialogs_.Notify(window, *reinterpret_cast<const NMHDR*>(lParam))) {
        dialogs_.Sync(form, window);
        return 0;
      }
      break;
    case WM_MOUSEMOVE:
      // Coordinates pass through short so that positions left of or above the client area stay
      // negative. Dialogs skip hover tracking.
      if (!form.IsDialog())
        Hover(form, window, ControlAt(form, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
      return 0;
    case WM_MOUSELEAVE:
      Hover(form, window, nullptr);
      return 0;
    // OnMouseDown fires on dialogs too, but UserClick fires only on button release and only on
    // non-dialog forms.
    case WM_LBUTTONDOWN:
      if (TControl* control = ControlAt(form, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))))
        if (control->OnMouseDown) control->OnMouseDown();
      return 0;
    case WM_LBUTTONUP:
      if (form.IsDialog()) break;
      if (TControl* control = ControlAt(form, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)))) {
        // Runs before UserClick with this form passed, so the control's handler runs after the
        // other popups are closed.
        ClosePopupsExcept(&form);
        control->UserClick();
        InvalidateRect(window, nullptr, FALSE);
      }
      return 0;
    case WM_CLOSE:  // Alt+F4 does not close the floating forms
      // A dialog's close goes through TForm::Close. Returning 0 without DefWindowProcW keeps the
      // window from being destroyed here.
      if (form.IsDialog()) form.Close();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

::LRESULT CALLBACK Win32Widgets::ApplicationProc(HWND window, UINT message, ::WPARAM wParam, ::LPARAM lParam) {
  // Only the one application window is served; any other window of that class gets default
  // handling.
  if (self != nullptr && self->application_ == window) return self->ApplicationMessage(window, message, wParam, lParam);
  return DefWindowProcW(window, message, wParam, lParam);
}

::LRESULT Win32Widgets::ApplicationMessage(HWND window, UINT message, ::WPARAM wParam, ::LPARAM lParam) {
  // The repaint timer reorders the floating forms before repainting. Other ids are looked up in
  // timers_, so a timer disabled after its message was queued finds no entry and is ignored.
  if (message == WM_TIMER) {
    if (wParam == RepaintTimer) {
      KeepFloatingFormsOnTop();
      RepaintChangedForms();
    } else if (auto it = timers_.find(wParam); it != timers_.end() && it->second->OnTimer) {
      it->second->OnTimer();
    }
    return 0;
  }
  if (message == TrayCallback) {
    TrayMessage(lParam);
    return 0;
  }
  if (message == ClosePopupsMessage) {
    ClosePopupsExcept(nullptr);
    return 0;
  }
  // A close request to the application window and the end of the session end the program in
  // order (settings and learned words saved); Alt+F4 on the bar reaches only the bar, which ignores it.
  if (message == WM_CLOSE) {
    Application().RequestEnd();
    return 0;
  }
  // TRUE lets the session end. The work waits for WM_ENDSESSION and runs only if the session
  // really ends, when wParam is TRUE.
  if (message == WM_QUERYENDSESSION) return TRUE;
  if (message == WM_ENDSESSION) {
    if (wParam != FALSE) Application().RequestEnd();
    return 0;
  }
  if (message == taskbarCreated_ && trayShown_) {  // the shell restarted: show the icon again
    ShowTrayIcon(NIM_ADD);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// The low word of lParam carries the mouse message. A right-button press reports the cursor in
// screen coordinates, while a left-button release and a double click map to OnClick and
// OnDblClick.
void Win32Widgets::TrayMessage(::LPARAM mouseMessage) {
  // tray_ is null after the icon was hidden, so callbacks that arrive later are dropped.
  if (tray_ == nullptr) return;
  switch (LOWORD(mouseMessage)) {
    case WM_RBUTTONDOWN: {
      ::POINT cursor{};
      GetCursorPos(&cursor);
      if (tray_->OnMouseDown) tray_->OnMouseDown(cursor.x, cursor.y);
      break;
    }
    case WM_LBUTTONUP:
      if (tray_->OnClick) tray_->OnClick();
      break;
    case WM_LBUTTONDBLCLK:
      if (tray_->OnDblClick) tray_->OnDblClick();
      break;
    default:
      break;
  }
}

}  // namespace quilo::ui::win32
