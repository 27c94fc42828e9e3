// The simulated desktop's mouse, its input watch and the faults a test injects.
#include "platform/sim/SimDesktop.h"
#include "platform/sim/UsKeyboard.h"

namespace quilo::sim {

void SimDesktop::PressMouseOver(Hwnd window) {
  lastInput_ = tick_;
  if (watching_ && watch_.MouseButtonDown) watch_.MouseButtonDown(window);
}

void SimDesktop::ClickAt(std::size_t unit) {
  PressMouseOver(foreground_);
  EditField* field = Field();
  if (field == nullptr) return;
  field->SetCaret(unit);  // never inside a CR LF or a surrogate pair
}

void SimDesktop::ReleaseKeyUnhooked(int vk) {
  lastInput_ = tick_;
  KeyEvent event{static_cast<DWORD>(vk), UsScanCode(vk), true, false};
  event.unhooked = true;
  Feed(event);
}

void SimDesktop::LoseHook() {
  hookProc_ = nullptr;
  hookHandle_ = 0;
}

void SimDesktop::SessionBack() {
  if (watching_ && watch_.SessionBack) watch_.SessionBack();
}

void SimDesktop::ReportRawKey(const KeyEvent& event) {
  if (!watching_ || !watch_.RawKey) return;
  int vk = static_cast<int>(event.vk);
  // Raw input tells the left and right keys apart; a generic modifier comes from the left one.
  if (vk == VK_SHIFT) vk = VK_LSHIFT;
  if (vk == VK_CONTROL) vk = VK_LCONTROL;
  if (vk == VK_MENU) vk = VK_LMENU;
  watch_.RawKey({vk, event.up, event.injected});
}

bool SimDesktop::StartInputWatch(platform::InputWatchEvents events) {
  watch_ = std::move(events);
  watching_ = true;
  return true;
}

void SimDesktop::StopInputWatch() {
  watch_ = {};
  watching_ = false;
}

}  // namespace quilo::sim
