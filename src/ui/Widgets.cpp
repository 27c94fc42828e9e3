/*
 * Holds the program-wide widget state. It has the installed backend that forms, timers and tray
 * icons report changes to, the application that keeps created forms and frees released ones, and a
 * registry of live forms. Show and BringToFront stamp a rising counter, and FormsInFront uses that
 * stamp to order shown forms front to back, with each shadow just behind its form.
 */
#include "ui/Widgets.h"

#include "ui/ShadowForm.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace quilo::ui {
namespace {

WidgetBackend* installed = nullptr;

std::vector<TForm*>& Forms() {
  static std::vector<TForm*> forms;
  return forms;
}

}  // namespace

WidgetBackend& Widgets() {
  // With no backend installed no window can be made, so the program stops at once.
  if (installed == nullptr) {
    std::fputs("quilo: no widget backend installed\n", stderr);
    std::abort();
  }
  return *installed;
}

void InstallWidgets(WidgetBackend* backend) { installed = backend; }

void UninstallWidgets(WidgetBackend* backend) {
  // Only the backend now installed can remove itself, so a stale uninstall leaves a newer backend
  // in place.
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
    // Forms leave forms_ here rather than in Release, so a form can release itself from its own
    // handler and keep running until this runs.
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

void TRadioButton::SetChecked() {
  if (Group != nullptr)
    for (TRadioButton* other : *Group) other->Checked = false;
  Checked = true;
}

std::u16string TItemsControl::Selected() const {
  // An ItemIndex of -1 or past the end gives the empty text.
  return ItemIndex >= 0 && ItemIndex < static_cast<int>(Items.size()) ? Items[ItemIndex] : std::u16string();
}

bool TItemsControl::Select(std::u16string_view text) {
  const auto it = std::find(Items.begin(), Items.end(), text);
  if (it == Items.end()) return false;
  ItemIndex = static_cast<int>(it - Items.begin());
  return true;
}

bool TComboBox::UserPick(std::u16string_view text) {
  if (!Select(text)) return false;
  // OnChange runs only when the text was found and selected.
  if (OnChange) OnChange();
  return true;
}

void TEdit::SetText(std::u16string text) {
  text_ = std::move(text);
  if (OnChange) OnChange();
}

void TListBox::ScrollToSelection() {
  const int rows = VisibleRows();
  const int count = static_cast<int>(Items.size());
  if (ItemIndex >= 0) {
    if (ItemIndex < TopIndex) TopIndex = ItemIndex;
    // Keeps the selection visible: with 5 rows, TopIndex 0 and ItemIndex 7, TopIndex becomes 3.
    // The clamp then keeps the last page full, so with 10 items TopIndex is at most 5.
    if (ItemIndex >= TopIndex + rows) TopIndex = ItemIndex - rows + 1;
  }
  TopIndex = std::clamp(TopIndex, 0, std::max(0, count - rows));
}

bool TListBox::UserPick(std::u16string_view text) {
  if (!Select(text)) return false;
  ScrollToSelection();
  Click();
  return true;
}

int TListView::InsertSorted(std::u16string caption, std::u16string subItem) {
  // upper_bound places a caption after equal ones, so equal captions keep insertion order;
  // SubItems is inserted at the same index to stay parallel.
  const auto at = std::upper_bound(Items.begin(), Items.end(), caption);
  const auto index = at - Items.begin();
  Items.insert(at, std::move(caption));
  SubItems.insert(SubItems.begin() + index, std::move(subItem));
  return static_cast<int>(index);
}

void TListView::Delete(int index) {
  if (index < 0 || index >= static_cast<int>(Items.size())) return;
  Items.erase(Items.begin() + index);
  SubItems.erase(SubItems.begin() + index);
  // Deleting the selected row clears the selection; deleting a row above it moves the index up by
  // one.
  if (ItemIndex == index) ItemIndex = -1;
  if (ItemIndex > index) --ItemIndex;
}

void TListView::Clear() {
  Items.clear();
  SubItems.clear();
  ItemIndex = -1;
  TopIndex = 0;
}

namespace {
std::uint64_t frontCounter = 0;

bool IsPopup(const TForm& form) { return form.Style() == TFormStyle::Popup || form.Style() == TFormStyle::FocusPopup; }
}  // namespace

TForm::TForm(std::u16string name, TFormStyle style) : name_(std::move(name)), style_(style) {
  Forms().push_back(this);
  handle_ = Widgets().CreateWindowFor(*this);
}

TForm::~TForm() {
  // Forms shown modally over this one lose their owner pointer, so their Hide does not touch this
  // destroyed form.
  for (TForm* form : Forms())
    if (form->modalOwner_ == this) form->modalOwner_ = nullptr;
  Widgets().DestroyWindowFor(*this);
  std::erase(Forms(), this);
}

void TForm::Changed() { Widgets().FormChanged(*this); }

void TForm::Show() {
  if (visible_) return;
  visible_ = true;
  // Each show takes a new, higher stamp, so the form comes first within its layer.
  zOrder_ = ++frontCounter;
  Changed();
  FormShow();
}

void TForm::BringToFront() {
  zOrder_ = ++frontCounter;
  Widgets().FormToFront(*this, IsDialog() || style_ == TFormStyle::FocusPopup);
}

void TForm::Hide() {
  if (!visible_) return;
  // The owner takes input again before this form goes, so the system gives it the focus back.
  TForm* owner = std::exchange(modalOwner_, nullptr);
  if (owner != nullptr) owner->SetEnabled(true);
  visible_ = false;
  Changed();
  if (owner != nullptr) owner->BringToFront();
  FormHide();
}

void TForm::ShowModalOver(TForm& owner) {
  modalOwner_ = &owner;
  owner.SetEnabled(false);
  Show();
  BringToFront();
}

void TForm::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Changed();
}

void TForm::Close() {
  if (!CloseQuery()) return;
  // CloseQuery can veto the close; otherwise FormClose runs before the form is hidden.
  FormClose();
  Hide();
}

void TForm::FocusControl(TControl& control) { Widgets().FocusControl(*this, control); }

void TForm::SetLeft(int left) { SetBounds(left, top_, width_, height_); }
void TForm::SetTop(int top) { SetBounds(left_, top, width_, height_); }

void TForm::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Changed();
}

int TForm::Scaled(int pixels) const {
  const long long scaled = static_cast<long long>(pixels) * Dpi();
  // Rounds half away from zero: 23 pixels at 120 DPI is 2760/96 = 28.75, and (2760 + 48) / 96
  // gives 29.
  return static_cast<int>((scaled + (scaled >= 0 ? 48 : -48)) / 96);
}

void TForm::Moved(int left, int top) {
  // Only records the position and runs FormMoved; unlike SetBounds, it does not call Changed.
  left_ = left;
  top_ = top;
  FormMoved();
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

std::vector<TForm*> FormsInFront() {
  std::vector<TForm*> shown;
  for (TForm* form : Forms())
    if (form->SeenOnScreen()) shown.push_back(form);
  // Dialogs form the back layer: every other shown form comes before any dialog, and within a
  // layer the higher stamp comes first.
  const auto layer = [](const TForm* form) { return form->Style() == TFormStyle::Dialog ? 0 : 1; };
  std::stable_sort(shown.begin(), shown.end(), [&](const TForm* a, const TForm* b) {
    return layer(a) != layer(b) ? layer(a) > layer(b) : a->ZOrder() > b->ZOrder();
  });
  // A shadow lies right behind its form.
  for (TForm* form : std::vector<TForm*>(shown)) {
    const auto* shadow = dynamic_cast<const TShadowForm*>(form);
    if (shadow == nullptr || shadow->Below == nullptr) continue;
    const auto below = std::find(shown.begin(), shown.end(), shadow->Below);
    if (below == shown.end()) continue;
    std::erase(shown, form);
    shown.insert(std::find(shown.begin(), shown.end(), shadow->Below) + 1, form);
  }
  return shown;
}

TControl* FindShownControl(std::u16string_view name, TForm** owner) {
  const auto found = [&](TForm* form, TControl* control) {
    if (owner != nullptr) *owner = form;
    return control;
  };
  auto forms = FormsInFront();
  // Disabled forms, such as an owner under a modal form, are skipped.
  std::erase_if(forms, [](const TForm* form) { return !form->Enabled(); });
  for (TForm* form : forms)
    for (TControl* control : form->Controls)
      if (control->Showing() && control->Name == name) return found(form, control);
  // This second pass matches popup entries by caption, and it runs only after no control on any
  // enabled form matched by name.
  for (TForm* form : forms)
    if (IsPopup(*form))
      for (TControl* control : form->Controls)
        if (control->Showing() && control->Caption == name) return found(form, control);
  return nullptr;
}

void ClosePopupsExcept(const TForm* keep) {
  // FormsInFront returns its own vector, so forms closing during the loop do not disturb it.
  for (TForm* form : FormsInFront())
    if (form != keep && IsPopup(*form)) form->Close();
}

TTimer::~TTimer() {
  // An enabled timer reports itself disabled to the backend before it is destroyed.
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
