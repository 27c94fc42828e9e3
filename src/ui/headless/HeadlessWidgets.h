#pragma once
// The widget layer without a screen: forms are windows of the simulated desktop, timers run on
// the desktop's clock (SimDesktop::Advance), the tray icon is only its state.
#include <map>

#include "platform/sim/SimDesktop.h"
#include "ui/Widgets.h"

namespace quilo::ui {

class HeadlessWidgets : public WidgetBackend {
 public:
  explicit HeadlessWidgets(sim::SimDesktop& desktop);
  ~HeadlessWidgets() override;
  HeadlessWidgets(const HeadlessWidgets&) = delete;
  HeadlessWidgets& operator=(const HeadlessWidgets&) = delete;

  Hwnd CreateWindowFor(TForm& form) override;
  void DestroyWindowFor(TForm& form) override;
  void FormChanged(TForm& form) override;
  void TimerChanged(TTimer& timer) override;
  void TrayChanged(TTrayIcon& tray) override;
  void ProcessMessages() override {}
  Hwnd ApplicationWindow() override;
  void FormToFront(TForm&, bool) override {}
  void DragForm(TForm&) override {}
  int FormDpi(const TForm&) override { return desktop_.Dpi; }
  // The screen's scale changes to `dpi`: every form hears of it.
  void ChangeDpi(int dpi);
  void FocusControl(TForm&, TControl&) override {}
  // A fixed advance per UTF-16 unit: three quarters of the font's point size.
  int TextWidth(const TFont& font, std::u16string_view text) override;

  // The tray icon last shown, while it is shown.
  TTrayIcon* Tray() const { return tray_; }
  // Where the tray icon sits on the simulated screen.
  static constexpr int TrayX = 1300, TrayY = 750;

 private:
  // Fires the timers due up to `to`, in the order they fall due.
  void RunTimers(DWORD from, DWORD to);

  sim::SimDesktop& desktop_;
  std::map<TTimer*, DWORD> due_;
  Hwnd applicationWindow_ = 0;
  TTrayIcon* tray_ = nullptr;
};

}  // namespace quilo::ui
