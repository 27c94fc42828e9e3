#pragma once
// The small widget layer the shell draws with: forms, plain controls, timers and the tray icon.
// The objects hold the state; the installed WidgetBackend makes it real (Win32 windows) or
// keeps it in memory (headless, for tests and the CLI).
#include <algorithm>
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
  bool Bold = false;
  std::uint32_t Color = 0;  // 0xRRGGBB, for the texts the program draws itself
};

// Pictures of one size that buttons show by index: the skin's "ICO_" glyphs, by resource name.
struct TImageList {
  int Width = 0, Height = 0;  // at 96 DPI
  std::vector<std::u16string> Images;
};

// The base of every control; on its own a flat button drawn by the program (the bar's buttons,
// the popup entries). A control on a panel shows only while the panel shows.
struct TControl {
  virtual ~TControl() = default;
  std::u16string Name;
  bool Visible = true;
  const TControl* Parent = nullptr;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  std::u16string Caption;
  std::u16string Hint;
  TFont Font;
  // A control of a dialog shows its text in the dialog's font unless it has a font of its own.
  bool ParentFont = true;
  std::uint32_t Color = 0;  // face colour 0xRRGGBB; 0: the default face
  // The look the skin gives the control ("MENUEX", "MENUPEX", "PINEX"); empty: the plain look.
  std::u16string SkinSection;
  // The glyph the button shows, Images->Images[ImageIndex], left of its caption; none when unset.
  const TImageList* Images = nullptr;
  int ImageIndex = -1;
  std::function<void()> OnClick;
  // The pointer came over the control, at this screen point.
  std::function<void(int x, int y)> OnMouseEnter;
  std::function<void()> OnMouseLeave;
  // The left button went down on the control.
  std::function<void()> OnMouseDown;

  bool Showing() const { return Visible && (Parent == nullptr || Parent->Showing()); }
  void Click() {
    if (OnClick) OnClick();
  }
  // What a left click of the user does: a check box also toggles, a radio button checks itself.
  virtual void UserClick() { Click(); }
};

// A text on a dialog.
struct TLabel : TControl {};

// One of the program's pictures: an icon resource by its name ("MAINICON"), or a picture the
// widget layer draws itself (SplashPicture).
struct TImage : TControl {
  std::u16string Picture;
};

inline constexpr std::u16string_view SplashPicture = u"SPLASH";

// A pane of read-only text of many lines that the user scrolls; line breaks are "\n".
struct TMemo : TControl {
  std::u16string Text;
};

// A push button of a dialog.
struct TButton : TControl {};

// A push button of a dialog that the program draws: its face in its colour, its caption in its
// font; it takes the focus and is read out like any push button.
struct TDrawnButton : TButton {
  // Drawn pressed in (a page key whose page is on, the key being edited).
  bool Down = false;
};

// A frame that holds other controls (their Parent): a page of a dialog or a group of radio buttons.
struct TPanel : TControl {};

struct TCheckBox : TControl {
  bool Checked = false;
  void UserClick() override {
    Checked = !Checked;
    Click();
  }
};

// A radio button; checking one unchecks the others of its panel.
struct TRadioButton : TControl {
  bool Checked = false;
  std::vector<TRadioButton*>* Group = nullptr;
  void SetChecked();
  void UserClick() override {
    SetChecked();
    Click();
  }
};

// A control of lines to choose from.
struct TItemsControl : TControl {
  std::vector<std::u16string> Items;
  int ItemIndex = -1;  // -1: none selected
  std::u16string Selected() const;
  // Selects the first item `text`; false when there is none.
  bool Select(std::u16string_view text);
};

// A drop-down list to choose one item from.
struct TComboBox : TItemsControl {
  std::function<void()> OnChange;
  // Selects the item `text` as the user does (the change event runs); false when there is none.
  bool UserPick(std::u16string_view text);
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

// A list of lines; a click on a line selects it and runs OnClick.
class TListBox : public TItemsControl {
 public:
  // The first line shown; the list scrolls so that the selected line is in view.
  int TopIndex = 0;
  int ItemHeight = 18;
  int VisibleRows() const { return ItemHeight > 0 ? std::max(1, Height / ItemHeight) : 1; }
  void ScrollToSelection();
  // Clicks the first line `text` as the user does; false when there is none.
  bool UserPick(std::u16string_view text);
};

// A list of rows in columns (a report list view): Items holds the first column, SubItems the
// second; a click on a row selects it and runs OnClick.
class TListView : public TListBox {
 public:
  std::vector<std::u16string> Columns;  // the column captions
  std::vector<std::u16string> SubItems;
  // Inserts a row where `caption` keeps Items sorted by code unit; returns its index.
  int InsertSorted(std::u16string caption, std::u16string subItem);
  void Delete(int index);
  void Clear();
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
  // The form went in front of the others; `activate`: it also takes the focus.
  virtual void FormToFront(TForm& form, bool activate) = 0;
  // The width of `text` in `font`, in pixels.
  virtual int TextWidth(const TFont& font, std::u16string_view text) = 0;
  // Lets the user drag the form with the mouse button that is down (WM_SYSCOMMAND 0xF012).
  virtual void DragForm(TForm& form) = 0;
  // The dots per inch of the monitor the form is on (96 at 100 %).
  virtual int FormDpi(const TForm& form) = 0;
  // Gives `control` of the form the keyboard focus.
  virtual void FocusControl(TForm& form, TControl& control) = 0;
};

WidgetBackend& Widgets();
void InstallWidgets(WidgetBackend* backend);
// Removes `backend` if it is the one installed.
void UninstallWidgets(WidgetBackend* backend);

// How a form's window behaves: floating forms (the bar, the candidate window, hints) and popups
// are drawn by the program, stay on top and never take the focus, framed or (the bar, which its
// buttons fill) frameless; a popup closes when the user clicks elsewhere; a focus popup (the tray
// menu) takes the focus and closes when it loses it; dialogs are ordinary windows of system
// controls with their own taskbar button; a tool dialog is made of system controls too but
// stays on top without a taskbar button (a small dialog of another window). A shadow is a picture
// with per-pixel alpha behind a floating form: click-through, never activated, on top with its form.
enum class TFormStyle { Floating, FloatingFrameless, Popup, FocusPopup, Dialog, ToolDialog, Shadow };

class TForm {
 public:
  explicit TForm(std::u16string name, TFormStyle style = TFormStyle::Floating);
  virtual ~TForm();
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  const std::u16string& Name() const { return name_; }
  TFormStyle Style() const { return style_; }
  // Made of system controls: a dialog or a tool dialog.
  bool IsDialog() const { return style_ == TFormStyle::Dialog || style_ == TFormStyle::ToolDialog; }
  Hwnd Handle() const { return handle_; }

  bool Visible() const { return visible_; }
  void Show();
  void Hide();
  // Runs FormClose, then hides the form.
  void Close();
  // Shows the form in front of `owner`, which takes no input until this form hides.
  void ShowModalOver(TForm& owner);
  // A form that is not enabled takes no input (while a modal form shows over it).
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Puts the form in front of the others (taking the focus unless it floats).
  void BringToFront();
  // Shown, and not made transparent by its alpha value.
  bool SeenOnScreen() const { return visible_ && !(alphaBlend_ && alpha_ == 0); }
  // Higher for the form brought to the front more recently.
  std::uint64_t ZOrder() const { return zOrder_; }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left);
  void SetTop(int top);
  void SetBounds(int left, int top, int width, int height);
  // The system moved the window (the user dragged it): records the place, then FormMoved.
  void Moved(int left, int top);
  // Sizes are given at 96 DPI and scaled to the monitor's DPI.
  int Dpi() const { return Widgets().FormDpi(*this); }
  int Scaled(int pixels) const;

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
  // The button Enter clicks in a dialog; Esc closes it.
  TControl* DefaultButton = nullptr;
  // The control that has the focus when the dialog shows (an edit box with its text selected).
  TControl* ActiveControl = nullptr;

  // Gives `control` the focus (an edit box with its text selected).
  void FocusControl(TControl& control);

  // The form lost the focus (a focus popup closes then).
  virtual void FormDeactivate() {}
  virtual void FormMoved() {}
  // The form came to a monitor of another DPI, or the monitor's scale changed.
  virtual void FormDpiChanged() {}
  // The form was activated, or its window repainted.
  virtual void FormActivate() {}
  virtual void FormPaint() {}

 protected:
  virtual void FormShow() {}
  virtual void FormHide() {}
  // Asked before closing; false keeps the form open.
  virtual bool CloseQuery() { return true; }
  virtual void FormClose() {}
  // Tells the backend to bring the window up to date.
  void Changed();

 private:
  std::u16string name_;
  TFormStyle style_;
  std::uint64_t zOrder_ = 0;
  Hwnd handle_ = 0;
  bool visible_ = false;
  bool enabled_ = true;
  TForm* modalOwner_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool alphaBlend_ = false;
  std::uint8_t alpha_ = 255;
  std::u16string caption_;
};

// The application's forms, in creation order.
const std::vector<TForm*>& ScreenForms();
// The forms seen on screen, the front one first: floating forms above dialogs.
std::vector<TForm*> FormsInFront();
// The shown control called `name` on the forms in front, the front one first; else the popup
// entry (a control of a floating form without a name) whose caption is `name`; else nullptr.
TControl* FindShownControl(std::u16string_view name, TForm** owner = nullptr);
// Closes the popups other than `keep`, as a click elsewhere does.
void ClosePopupsExcept(const TForm* keep);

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
