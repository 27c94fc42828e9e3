/*
 * Thin helpers over the platform layer for a window's class, text and style, plus a search of the
 * program's registered forms by name, newest first, ignoring ASCII case.
 */
#include "ui/HWND_Params.h"

#include "platform/Os.h"
#include "text/TextCase.h"
#include "text/Trim.h"

namespace quilo {

using platform::Os;

std::u16string WindowClassOf(Hwnd window) { return Os().GetClassNameW(window); }

std::u16string WindowTextOf(Hwnd window) {
  return std::u16string(TrimRight(Os().GetWindowTextW(window)));
}

void MakeNoActivate(Hwnd window) { Os().MakeNoActivate(window); }
void MakeTopMost(Hwnd window) { Os().MakeTopMost(window); }

ui::TForm* FindForm(std::u16string_view name) {
  const auto wanted = AsciiLower(name);
  const auto& forms = ui::ScreenForms();
  // Walking backwards visits the most recently created form first, so when two forms share a name
  // the newer one is returned.
  for (auto it = forms.rbegin(); it != forms.rend(); ++it)
    if (AsciiLower((*it)->Name()) == wanted) return *it;
  return nullptr;
}

bool FormExists(std::u16string_view name) { return FindForm(name) != nullptr; }

bool FormShowing(std::u16string_view name) {
  const ui::TForm* form = FindForm(name);
  return form != nullptr && form->Visible();
}

void HideApplicationWindow() { Os().HideWindow(ui::Application().Handle()); }

}  // namespace quilo
