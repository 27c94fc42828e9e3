#pragma once
// The candidate window: the text being typed and the list of candidates, floating under the caret
// of the application being typed into. A pin button keeps it at a fixed place per window.
#include <map>
#include <optional>
#include <string>

#include "platform/Win32Types.h"
#include "ui/Widgets.h"

namespace quilo {

// Set at every hook installation; the fixed-layout processor treats its next output as a new word.
extern bool NewWordPending;

// The fixed-layout word being completed: the Bangla text on screen, and the candidate last chosen.
extern std::u16string CompletionShown;
extern std::u16string CompletionChosen;

// Removes the ASCII punctuation (the dollar sign, circumflex and colon included), the taka sign
// and the danda, so candidates compare by their letters.
std::u16string StripPunctuation(const std::u16string& Text);

// Where the window stands in one application window, and whether it follows the caret there.
struct TFollow {
  bool Following = true;
  int PosX = 0;
  int PosY = 0;
};

class TAutoCompEx : public ui::TForm {
 public:
  TAutoCompEx();
  ~TAutoCompEx() override;

  ui::TEdit DataInput;
  ui::TListBox DataOut;
  ui::TControl sButton1;  // the pin button
  // The pin button's look: "MENUPEX" while following the caret, "PINEX" while pinned.
  std::u16string sButton1SkinSection = u"MENUPEX";

  std::map<Hwnd, TFollow> FollowDict;
  bool FollowingCaretinThisWindow = false;
  // The window is visible to the user.
  bool PreviewWVisible = false;

  // Shows EnglishT as the typed text, makes the window visible and places it.
  void DataUpdate(const std::u16string& EnglishT);
  // Hides the window (alpha 0).
  void ChangeVisibility();
  // Places the window under the caret of the foreground window, or where it is pinned there.
  void ChangeAxis();

  // Each selects an item and applies it; an empty list has nothing to select.
  void SelectFirstItem();
  void SelectItem(const std::u16string& Item);  // Item already stripped of punctuation
  void SelectNextItem();
  void SelectPrevItem();
  void SelectNItem(int ItemNumber);

  void DataInputChange();
  // Applies the selected item: to the phonetic engine, or as a fixed-layout completion.
  void DataOutClick();
  void sButton1Click();
  void FormPaint();

 protected:
  void FormClose() override;

 private:
  void FormCreate();
  // The caret's screen position in F and its height.
  std::optional<POINT> CaretPosition(Hwnd F, int& CaretHeight);
  void Move(Hwnd F, int X, int Y, int CaretHeight);
  void Record(Hwnd F, bool UpdateOnly, bool Current);
  bool IsOwnWindow(Hwnd F) const;
};

// The one candidate window, created by the program block; nullptr before and after.
extern TAutoCompEx* AutoCompEx;

// Fills the candidate window's list with the dictionary words that complete Prefix.
void BuildCompletionList(const std::u16string& Prefix);

}  // namespace quilo
