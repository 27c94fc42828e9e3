#pragma once
// Draws a form and its controls in the active skin's colours, the buttons with their glyphs, and
// finds the control under the mouse.
#include <windows.h>

#include <string>

#include "ui/Widgets.h"
#include "ui/win32/Pictures.h"

namespace quilo::ui::win32 {

void PaintForm(const TForm& form, HDC dc, const ::RECT& client, Pictures& pictures, int dpi);

// The control at client point (x, y), or nullptr; for a list box also selects the item there.
TControl* ControlAt(TForm& form, int x, int y);

// Everything PaintForm draws, as text: the window is repainted when it changes.
std::u16string DrawnState(const TForm& form);

}  // namespace quilo::ui::win32
