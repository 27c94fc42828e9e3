#pragma once
// The controls of a dialog as the system's own child windows (common controls 6, the message
// font), so Tab, the arrow keys, Enter, Esc and screen readers work as in every dialog. The
// control objects keep the state: changes of the user are read back into them and run their
// handlers; changes of the program are pushed to the windows.
#include <windows.h>

#include <map>
#include <string>

#include "ui/Widgets.h"

namespace quilo::ui::win32 {

class DialogControls {
 public:
  // Creates the child windows of `form`'s controls in `window`.
  void Create(TForm& form, HWND window, int dpi);
  void Forget(HWND window);
  // Pushes the controls' state to their windows where it differs.
  void Sync(TForm& form, HWND window);
  // WM_COMMAND from a child or from Enter and Esc; true when handled.
  bool Command(TForm& form, HWND window, WPARAM wParam, LPARAM lParam);

 private:
  struct Child {
    TControl* control = nullptr;
    HWND window = nullptr;
    HICON icon = nullptr;  // a picture's icon, destroyed with the dialog
    std::u16string text;  // a read-only pane's text as last put into its window
  };
  std::map<HWND, std::map<int, Child>> forms_;  // by dialog window, then control id
  bool syncing_ = false;
};

}  // namespace quilo::ui::win32
