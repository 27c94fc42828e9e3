#include "ui/Widgets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace quilo::ui {
namespace {

WidgetBackend* installed = nullptr;

std::vector<TForm*>& Forms() {
  static std::vector<TForm*> forms;
  return forms;
}

}  // namespace

WidgetBackend& Widgets() {
  if (installed == nullptr) {
    std::fputs("quilo: no widget backend installed\n", stderr);
    std::abort();
  }
  return *installed;
}

void InstallWidgets(WidgetBackend* backend) { installed = backend; }

void UninstallWidgets(WidgetBackend* backend) {
  if (installed == backend) installed = nullptr;
}

TApplication& Application() {
  static TApplication application;
  return application;
}

void TApplication::Release(TForm* form) {
  if (std::find(released_.begin(), released_.end(), form) == released_.end()) released_.push_back(form);
}

void TApplication::FreeReleased() {
  while (!released_.empty()) {
    TForm* form = released_.back();
    released_.pop_back();
    auto it = std::find_if(forms_.begin(), forms_.end(), [&](const auto& f) { return f.get() == form; });
    if (it != forms_.end()) forms_.erase(it);
  }
}

void TApplication::Reset() {
  released_.clear();
  while (!forms_.empty()) forms_.pop_back();
  terminated_ = false;
  OnEndRequest = nullptr;
  Title.clear();
  MainFormOnTaskBar = false;
  ShowMainForm = true;
}

void TEdit::SetText(std::u16string text) {
  text_ = std::move(text);
  if (OnChange) OnChange();
}

TForm::TForm(std::u16string name, TFormKind kind) : name_(std::move(name)), kind_(kind) {
  Forms().push_back(this);
  handle_ = Widgets().CreateWindowFor(*this);
}

TForm::~TForm() {
  Widgets().DestroyWindowFor(*this);
  std::erase(Forms(), this);
}

void TForm::Changed() { Widgets().FormChanged(*this); }

void TForm::Show() {
  if (visible_) return;
  visible_ = true;
  Changed();
  FormShow();
}

void TForm::Hide() {
  if (!visible_) return;
  visible_ = false;
  Changed();
  FormHide();
}

void TForm::Close() {
  FormClose();
  Hide();
}

void TForm::SetLeft(int left) { SetBounds(left, top_, width_, height_); }
void TForm::SetTop(int top) { SetBounds(left_, top, width_, height_); }

void TForm::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Changed();
}

void TForm::SetAlphaBlend(bool on) {
  alphaBlend_ = on;
  Changed();
}

void TForm::SetAlphaBlendValue(std::uint8_t alpha) {
  alpha_ = alpha;
  Changed();
}

void TForm::SetCaption(std::u16string caption) {
  caption_ = std::move(caption);
  Changed();
}

const std::vector<TForm*>& ScreenForms() { return Forms(); }

TTimer::~TTimer() {
  if (enabled_) {
    enabled_ = false;
    Widgets().TimerChanged(*this);
  }
}

void TTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Widgets().TimerChanged(*this);
}

void TTimer::SetInterval(unsigned ms) {
  interval_ = ms;
  Widgets().TimerChanged(*this);
}

TTrayIcon::~TTrayIcon() {
  if (visible_) {
    visible_ = false;
    Widgets().TrayChanged(*this);
  }
}

void TTrayIcon::SetVisible(bool visible) {
  visible_ = visible;
  Widgets().TrayChanged(*this);
}

void TTrayIcon::SetIconIndex(int index) {
  iconIndex_ = index;
  Widgets().TrayChanged(*this);
}

}  // namespace quilo::ui
