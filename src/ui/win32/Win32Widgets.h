#pragma once
// The widget layer on real windows: every form is a top-level window of its own class ("T" + the
// form's name), timers are SetTimer timers of a hidden application window, the tray icon is a
// notification-area icon (Shell_NotifyIconW).
#include <windows.h>

#include <map>
#include <set>
#include <string>

#include "ui/Widgets.h"
#include "ui/win32/DialogControls.h"
#include "ui/win32/Pictures.h"

namespace quilo::ui::win32 {

class Win32Widgets : public WidgetBackend {
 public:
  // Installs itself as the widget backend until destroyed.
  explicit Win32Widgets(HINSTANCE instance);
  ~Win32Widgets() override;
  Win32Widgets(const Win32Widgets&) = delete;
  Win32Widgets& operator=(const Win32Widgets&) = delete;

  Hwnd CreateWindowFor(TForm& form) override;
  void DestroyWindowFor(TForm& form) override;
  void FormChanged(TForm& form) override;
  void TimerChanged(TTimer& timer) override;
  void TrayChanged(TTrayIcon& tray) override;
  void ProcessMessages() override;
  Hwnd ApplicationWindow() override;
  void FormToFront(TForm& form, bool activate) override;
  int TextWidth(const TFont& font, std::u16string_view text) override;
  void DragForm(TForm& form) override;
  int FormDpi(const TForm& form) override;
  void FocusControl(TForm& form, TControl& control) override;

  // Dispatches messages until the application is terminated.
  void RunMessageLoop();

 private:
  static ::LRESULT CALLBACK FormProc(HWND window, UINT message, ::WPARAM wParam, ::LPARAM lParam);
  static ::LRESULT CALLBACK ApplicationProc(HWND window, UINT message, ::WPARAM wParam, ::LPARAM lParam);
  ::LRESULT FormMessage(TForm& form, HWND window, UINT message, ::WPARAM wParam, ::LPARAM lParam);
  ::LRESULT ApplicationMessage(HWND window, UINT message, ::WPARAM wParam, ::LPARAM lParam);
  void TrayMessage(::LPARAM mouseMessage);
  void ShowTrayIcon(DWORD action);
  void RepaintChangedForms();
  // While a popup shows, a mouse button pressed outside it closes it, as a click elsewhere does.
  static ::LRESULT CALLBACK PopupMouseHook(int code, ::WPARAM wParam, ::LPARAM lParam);
  void WatchClicksWhilePopupsShow();
  void KeepFloatingFormsOnTop();
  // A shadow goes right behind its form, drawn again when its picture or size changed.
  void UpdateShadow(TForm& form, HWND window);
  void Hover(TForm& form, HWND window, TControl* control);
  bool Dispatch(MSG& message);
  std::wstring RegisterFormClass(const std::u16string& formName);

  HINSTANCE instance_;
  Pictures pictures_{instance_};
  // What each shadow window shows now: picture, size and DPI.
  std::map<HWND, std::wstring> shadowDrawn_;
  HWND application_ = nullptr;
  UINT taskbarCreated_ = 0;
  std::map<HWND, TForm*> forms_;
  std::map<TForm*, std::u16string> drawn_;
  DialogControls dialogs_;
  std::set<HWND> dialogsMade_;
  std::map<HWND, TControl*> hovered_;
  HHOOK mouseHook_ = nullptr;
  std::map<TTimer*, UINT_PTR> timerIds_;
  std::map<UINT_PTR, TTimer*> timers_;
  UINT_PTR nextTimerId_ = 1000;
  TTrayIcon* tray_ = nullptr;
  bool trayShown_ = false;
  HICON trayIcons_[2] = {};
};

}  // namespace quilo::ui::win32
