#pragma once
// The small widget layer the shell draws with: forms, plain controls, timers and the tray icon.
// The objects hold the state; the installed WidgetBackend makes it real (Win32 windows) or
// keeps it in memory (headless, for tests and the CLI).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Win32Types.h"

namespace quilo::ui {

class TForm;
class TTimer;
class TTrayIcon;

struct TFont {
  std::u16string Name = u"Tahoma";
  int Size = 8;
};

// Buttons, labels and panels: what the shell sets on them and what they do when clicked.
struct TControl {
  virtual ~TControl() = default;
  std::u16string Name;
  bool Visible = true;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  std::u16string Caption;
  std::u16string Hint;
  TFont Font;
  std::uint32_t Color = 0;  // face colour 0xRRGGBB; 0: the default face
  std::function<void()> OnClick;
  void Click() {
    if (OnClick) OnClick();
  }
};

// An edit box: setting the text runs the change event, as typing into it does.
class TEdit : public TControl {
 public:
  const std::u16string& Text() const { return text_; }
  void SetText(std::u16string text);
  std::function<void()> OnChange;

 private:
  std::u16string text_;
};

class TListBox : public TControl {
 public:
  std::vector<std::u16string> Items;
  int ItemIndex = -1;
};

class WidgetBackend {
 public:
  virtual ~WidgetBackend() = default;
  virtual Hwnd CreateWindowFor(TForm& form) = 0;
  virtual void DestroyWindowFor(TForm& form) = 0;
  // Visibility, bounds, alpha or caption of the form changed.
  virtual void FormChanged(TForm& form) = 0;
  // Enabled or interval changed; a destroyed timer arrives disabled.
  virtual void TimerChanged(TTimer& timer) = 0;
  virtual void TrayChanged(TTrayIcon& tray) = 0;
  virtual void ProcessMessages() = 0;
  virtual Hwnd ApplicationWindow() = 0;
};

WidgetBackend& Widgets();
void InstallWidgets(WidgetBackend* backend);
// Removes `backend` if it is the one installed.
void UninstallWidgets(WidgetBackend* backend);

// How a form stands on the screen: an ordinary window, or floating over the user's work (on top,
// never activated, so the window being typed into keeps the focus), framed or not.
enum class TFormKind { Window, Floating, FloatingBorderless };

class TForm {
 public:
  explicit TForm(std::u16string name, TFormKind kind = TFormKind::Window);
  virtual ~TForm();
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  const std::u16string& Name() const { return name_; }
  TFormKind Kind() const { return kind_; }
  Hwnd Handle() const { return handle_; }

  bool Visible() const { return visible_; }
  void Show();
  void Hide();
  // Runs FormClose, then hides the form.
  void Close();

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left);
  void SetTop(int top);
  void SetBounds(int left, int top, int width, int height);

  bool AlphaBlend() const { return alphaBlend_; }
  std::uint8_t AlphaBlendValue() const { return alpha_; }
  void SetAlphaBlend(bool on);
  void SetAlphaBlendValue(std::uint8_t alpha);

  const std::u16string& Caption() const { return caption_; }
  void SetCaption(std::u16string caption);
  std::u16string Hint;
  TFont Font;
  // The controls the form shows, in drawing order, positioned in the form's client area.
  std::vector<TControl*> Controls;

 protected:
  virtual void FormShow() {}
  virtual void FormHide() {}
  virtual void FormClose() {}

 private:
  void Changed();

  std::u16string name_;
  TFormKind kind_;
  Hwnd handle_ = 0;
  bool visible_ = false;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool alphaBlend_ = false;
  std::uint8_t alpha_ = 255;
  std::u16string caption_;
};

// The application's forms, in creation order.
const std::vector<TForm*>& ScreenForms();

class TTimer {
 public:
  TTimer() = default;
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  bool Enabled() const { return enabled_; }
  // Enabling (again) starts a new interval.
  void SetEnabled(bool enabled);
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned ms);
  std::function<void()> OnTimer;

 private:
  bool enabled_ = false;
  unsigned interval_ = 1000;
};

class TTrayIcon {
 public:
  TTrayIcon() = default;
  ~TTrayIcon();
  TTrayIcon(const TTrayIcon&) = delete;
  TTrayIcon& operator=(const TTrayIcon&) = delete;

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  int IconIndex() const { return iconIndex_; }
  void SetIconIndex(int index);
  std::u16string Hint;
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  std::function<void(int x, int y)> OnMouseDown;

 private:
  bool visible_ = false;
  int iconIndex_ = 1;
};

// The application object: title, the main-form options, the forms it owns and the request to end.
class TApplication {
 public:
  std::u16string Title;
  bool MainFormOnTaskBar = false;
  bool ShowMainForm = true;

  bool Terminated() const { return terminated_; }
  void Terminate() { terminated_ = true; }
  // Another program or Windows asks the program to end (a close request to the application
  // window, the end of the session): OnEndRequest ends it in order, once.
  std::function<void()> OnEndRequest;
  void RequestEnd() {
    if (!terminated_ && OnEndRequest) OnEndRequest();
  }
  void ProcessMessages() { Widgets().ProcessMessages(); }
  Hwnd Handle() { return Widgets().ApplicationWindow(); }

  // Creates a form that lives until DestroyForms.
  template <class T, class... Args>
  T* CreateForm(Args&&... args) {
    auto form = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = form.get();
    forms_.push_back(std::move(form));
    return raw;
  }
  // Frees `form` once the event being handled is over (a form may release itself).
  void Release(TForm* form);
  // Frees the released forms; the backend calls it between events.
  void FreeReleased();
  // Frees every form, the last created first, and forgets the end request.
  void Reset();

 private:
  bool terminated_ = false;
  std::vector<std::unique_ptr<TForm>> forms_;
  std::vector<TForm*> released_;
};

TApplication& Application();

}  // namespace quilo::ui
