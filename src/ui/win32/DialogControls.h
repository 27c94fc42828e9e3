#pragma once
// The controls of a dialog as the system's own child windows (common controls 6, the message
// font), so Tab, the arrow keys, Enter, Esc and screen readers work as in every dialog. The
// control objects keep the state: changes of the user are read back into them and run their
// handlers; changes of the program are pushed to the windows.
#include <windows.h>
#include <commctrl.h>

#include <map>
#include <string>
#include <vector>

#include "ui/Widgets.h"

namespace quilo::ui::win32 {

class DialogControls {
 public:
  // Creates the child windows of `form`'s controls in `window`.
  void Create(TForm& form, HWND window, int dpi);
  void Forget(HWND window);
  ~DialogControls();
  // Pushes the controls' state to their windows where it differs.
  void Sync(TForm& form, HWND window);
  // WM_COMMAND from a child or from Enter and Esc; true when handled.
  bool Command(TForm& form, HWND window, WPARAM wParam, LPARAM lParam);
  // WM_NOTIFY from a list view: a row selected; true when handled.
  bool Notify(HWND window, const NMHDR& header);
  // WM_DRAWITEM for a button the program draws; true when drawn.
  bool DrawItem(HWND window, const DRAWITEMSTRUCT& item);
  // Gives `control` the focus; an edit box gets its whole text selected.
  void Focus(HWND window, const TControl& control);

 private:
  struct Child {
    TControl* control = nullptr;
    HWND window = nullptr;
    HICON icon = nullptr;  // a picture's icon, destroyed with the dialog
    std::u16string text;  // a read-only pane's text as last put into its window
    // A font of the control's own, and what it was made from.
    HFONT font = nullptr;
    TFont madeFrom;
    // The rows a list view shows.
    std::vector<std::u16string> rows;
  };
  void SyncFont(Child& child);
  void SyncListView(Child& child, TListView& list);
  std::map<HWND, std::map<int, Child>> forms_;  // by dialog window, then control id
  bool syncing_ = false;
};

}  // namespace quilo::ui::win32
