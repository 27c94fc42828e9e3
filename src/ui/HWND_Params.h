#pragma once
// Window properties and the program's own forms, found by name so a dialog is never made twice.
#include <string>
#include <string_view>

#include "platform/Win32Types.h"
#include "ui/Widgets.h"

namespace quilo {

std::u16string WindowClassOf(Hwnd window);
// The window text without trailing blanks.
std::u16string WindowTextOf(Hwnd window);
void MakeNoActivate(Hwnd window);
void MakeTopMost(Hwnd window);

// Form names are compared ignoring case; the last created form is looked at first.
bool FormExists(std::u16string_view name);
bool FormShowing(std::u16string_view name);
ui::TForm* FindForm(std::u16string_view name);

void HideApplicationWindow();

// Creates the form through the application unless a form of that name exists.
template <class T>
void CreateFormOnce(T*& form, std::u16string_view name) {
  if (FormExists(name)) return;
  form = ui::Application().CreateForm<T>();
  HideApplicationWindow();
}

}  // namespace quilo
