#pragma once
// The candidate window: the text being typed and the list of candidates, floating under the caret
// of the application being typed into. A pin button keeps it at a fixed place per window.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "input/TypingContext.h"
#include "platform/Win32Types.h"
#include "ui/Widgets.h"

namespace quilo {

// Where the window stands in one application window, and whether it follows the caret there.
struct TFollow {
  bool Following = true;
  int PosX = 0;
  int PosY = 0;
};

class TAutoCompEx : public ui::TForm, public TCandidateView {
 public:
  // `Bar`: the main bar, which the window never follows and whose place is no caret's.
  explicit TAutoCompEx(const ui::TForm* Bar = nullptr);
  ~TAutoCompEx() override;

  ui::TEdit DataInput;
  ui::TListBox DataOut;
  // The pin button; its skin section is "MENUPEX" while following the caret, "PINEX" while pinned.
  ui::TControl sButton1;

  std::map<Hwnd, TFollow> FollowDict;
  bool FollowingCaretinThisWindow = false;
  // The window is visible to the user.
  bool PreviewWVisible_ = false;
  // Runs whenever the window becomes visible (the bar keeps the floating windows on top).
  std::function<void()> OnShown;

  // The candidate view.
  const std::u16string& Text() const override { return DataInput.Text(); }
  void SetText(const std::u16string& text) override { DataInput.SetText(text); }
  void SetList(const std::vector<std::u16string>& items, int selected) override;
  void Present() override;
  // Shows EnglishT as the typed text, makes the window visible and places it.
  void DataUpdate(const std::u16string& EnglishT) override;
  void Reveal(bool layoutText) override;
  // Hides the window (alpha 0).
  void ChangeVisibility() override;
  bool PreviewWVisible() const override { return PreviewWVisible_; }

  // Places the window under the caret of the foreground window, or where it is pinned there.
  void ChangeAxis();

  void DataInputChange();
  // A click on the list: the engine of the current layout applies the clicked item.
  void DataOutClick();
  void sButton1Click();
  void FormPaint() override;
  // Sizes at the monitor's DPI.
  void FormDpiChanged() override { LayOut(); }

 protected:
  void FormClose() override;

 private:
  void FormCreate();
  // Places the parts at the monitor's DPI.
  void LayOut();
  // Sizes the list for `count` rows (at least one, at most a screenful of rows).
  void FitRows(int count);
  // The caret's screen position in F and its height.
  std::optional<POINT> CaretPosition(Hwnd F, int& CaretHeight);
  void Move(Hwnd F, int X, int Y, int CaretHeight);
  void Record(Hwnd F, bool UpdateOnly, bool Current);
  bool IsOwnWindow(Hwnd F) const;

  const ui::TForm* Bar;
};

// The one candidate window, created by the program block; nullptr before and after.
extern TAutoCompEx* AutoCompEx;

}  // namespace quilo
