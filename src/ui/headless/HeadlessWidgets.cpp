/*
 * Backs the widget layer with the simulated desktop: each form is a hidden desktop window whose
 * visibility, title and rectangle FormChanged copies over, and each enabled timer has a due time
 * in due_. Every advance of the desktop's clock runs RunTimers, which fires the due timers one by
 * one in the order they fall due.
 */
#include "ui/headless/HeadlessWidgets.h"

#include <vector>

namespace quilo::ui {

HeadlessWidgets::HeadlessWidgets(sim::SimDesktop& desktop) : desktop_(desktop) {
  InstallWidgets(this);
  desktop_.onAdvance = [this](DWORD from, DWORD to) { RunTimers(from, to); };
}

HeadlessWidgets::~HeadlessWidgets() {
  // Unhooked first, so no later advance of the desktop calls into this object.
  desktop_.onAdvance = nullptr;
  UninstallWidgets(this);
}

Hwnd HeadlessWidgets::CreateWindowFor(TForm& form) {
  const Hwnd handle =
      desktop_.CreateAppWindow(form.Caption(), u"T" + form.Name(), false, sim::SimDesktop::ProgramThread);
  desktop_.Window(handle)->visible = false;
  return handle;
}

void HeadlessWidgets::DestroyWindowFor(TForm& form) { desktop_.DestroyAppWindow(form.Handle()); }

void HeadlessWidgets::FormChanged(TForm& form) {
  sim::SimWindow* window = desktop_.Window(form.Handle());
  if (window == nullptr) return;
  window->visible = form.Visible();
  window->title = form.Caption();
  window->rect = RECT{form.Left(), form.Top(), form.Left() + form.Width(), form.Top() + form.Height()};
}

void HeadlessWidgets::TimerChanged(TTimer& timer) {
  // Disabled or with interval 0, the timer is dropped from due_ and never fires.
  if (timer.Enabled() && timer.Interval() > 0)
    due_[&timer] = desktop_.Now() + timer.Interval();
  else
    due_.erase(&timer);
}

void HeadlessWidgets::TrayChanged(TTrayIcon& tray) { tray_ = tray.Visible() ? &tray : nullptr; }

int HeadlessWidgets::TextWidth(const TFont& font, std::u16string_view text) {
  // Example: 10 units at size 8 give 10 * 8 * 3 / 4 = 60 pixels.
  return static_cast<int>(text.size()) * font.Size * 3 / 4;
}

void HeadlessWidgets::ChangeDpi(int dpi) {
  desktop_.Dpi = dpi;
  // Iterates a copy, since a handler may add or free forms.
  for (TForm* form : std::vector<TForm*>(ScreenForms())) form->FormDpiChanged();
}

Hwnd HeadlessWidgets::ApplicationWindow() {
  if (applicationWindow_ == 0)
    applicationWindow_ = desktop_.CreateAppWindow(u"", u"TApplication", false, sim::SimDesktop::ProgramThread);
  return applicationWindow_;
}

void HeadlessWidgets::RunTimers(DWORD from, DWORD to) {
  for (;;) {
    TTimer* next = nullptr;
    DWORD when = 0;
    // Differences from `from` keep the order right across a wrap of the DWORD clock. From 1000 to
    // 1250, a 100 ms timer due at 1100 fires at 1100 and at 1200, and is left due at 1300.
    for (const auto& [timer, due] : due_)
      if (due - from <= to - from && (next == nullptr || due - from < when - from)) {
        next = timer;
        when = due;
      }
    if (next == nullptr) return;
    // The clock shows the moment the timer fires; re-arm before the handler may change it.
    desktop_.SetNow(when);
    due_[next] = when + next->Interval();
    if (next->OnTimer) next->OnTimer();
    // Forms the handler released are freed before the next timer fires.
    Application().FreeReleased();
  }
}

}  // namespace quilo::ui
