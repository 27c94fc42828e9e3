#include "ui/win32/FormPainter.h"

#include <algorithm>

#include "platform/win32/WideText.h"
#include "ui/MENUBUTTON.h"
#include "ui/win32/Fonts.h"

namespace quilo::ui::win32 {
namespace {

using platform::win32::Wide;

COLORREF ToColorRef(std::uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

::RECT BoundsOf(const TControl& control) {
  return {control.Left, control.Top, control.Left + control.Width, control.Top + control.Height};
}

void DrawTextIn(HDC dc, std::u16string_view text, ::RECT rect, UINT format) {
  const std::wstring wide = Wide(text);
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &rect, format | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void PaintButton(HDC dc, const TControl& button) {
  ::RECT rect = BoundsOf(button);
  const HBRUSH face = button.Color != 0 ? CreateSolidBrush(ToColorRef(button.Color)) : GetSysColorBrush(COLOR_BTNFACE);
  FillRect(dc, &rect, face);
  if (button.Color != 0) DeleteObject(face);
  // "PINEX": the pin button pressed in, the window pinned.
  DrawEdge(dc, &rect, button.SkinSection == u"PINEX" ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  if (button.Caption.empty() && !button.SkinSection.empty()) {  // the pin: a dot, filled while pinned
    const int cx = (rect.left + rect.right) / 2, cy = (rect.top + rect.bottom) / 2;
    const HGDIOBJ old = SelectObject(dc, button.SkinSection == u"PINEX" ? GetStockObject(BLACK_BRUSH) : GetStockObject(WHITE_BRUSH));
    Ellipse(dc, cx - 4, cy - 4, cx + 5, cy + 5);
    SelectObject(dc, old);
  }
  DrawTextIn(dc, button.Caption, rect, DT_CENTER);
}

// A popup entry: flat, the current layout's ("MENUPEX") highlighted, its caption after the margin.
void PaintMenuEntry(HDC dc, const MenuItemEx& entry) {
  ::RECT rect = BoundsOf(entry);
  const bool current = entry.SkinSection == u"MENUPEX";
  FillRect(dc, &rect, GetSysColorBrush(current ? COLOR_HIGHLIGHT : COLOR_MENU));
  SetTextColor(dc, GetSysColor(current ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
  rect.left += entry.Margin;
  DrawTextIn(dc, entry.Caption, rect, DT_LEFT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
}

void PaintEdit(HDC dc, const TEdit& edit) {
  ::RECT rect = BoundsOf(edit);
  FillRect(dc, &rect, GetSysColorBrush(COLOR_WINDOW));
  DrawEdge(dc, &rect, EDGE_SUNKEN, BF_RECT);
  rect.left += 4;
  DrawTextIn(dc, edit.Text(), rect, DT_LEFT);
}

void PaintList(HDC dc, const TListBox& list) {
  ::RECT rect = BoundsOf(list);
  FillRect(dc, &rect, GetSysColorBrush(COLOR_WINDOW));
  for (size_t i = static_cast<size_t>(std::max(list.TopIndex, 0)); i < list.Items.size(); ++i) {
    const LONG n = static_cast<LONG>(i) - list.TopIndex;
    ::RECT row{rect.left, rect.top + n * list.ItemHeight, rect.right, rect.top + (n + 1) * list.ItemHeight};
    if (row.top >= rect.bottom) break;
    const bool selected = static_cast<int>(i) == list.ItemIndex;
    if (selected) FillRect(dc, &row, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    row.left += 4;
    DrawTextIn(dc, list.Items[i], row, DT_LEFT);
  }
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  DrawEdge(dc, &rect, EDGE_SUNKEN, BF_RECT);
}

}  // namespace

void PaintForm(const TForm& form, HDC dc, const ::RECT& client) {
  FillRect(dc, &client, GetSysColorBrush(form.Style() == TFormStyle::Floating || form.Style() == TFormStyle::FloatingFrameless ? COLOR_BTNFACE : COLOR_MENU));
  if (form.IsDialog()) return;  // its controls are windows of their own
  SetBkMode(dc, TRANSPARENT);
  if (form.Controls.empty()) {  // a form without controls shows its caption: the splash, a hint
    const HFONT font = MakeFontFor(dc, form.Font, form.Caption());
    const HGDIOBJ old = SelectObject(dc, font);
    DrawTextIn(dc, form.Caption(), client, DT_CENTER);
    SelectObject(dc, old);
    DeleteObject(font);
    return;
  }
  for (const TControl* control : form.Controls) {
    if (!control->Showing()) continue;
    const auto* edit = dynamic_cast<const TEdit*>(control);
    const auto* list = dynamic_cast<const TListBox*>(control);
    const std::u16string sample = edit ? edit->Text() : list && !list->Items.empty() ? list->Items.front() : control->Caption;
    const HFONT font = MakeFontFor(dc, control->Font, sample);
    const HGDIOBJ old = SelectObject(dc, font);
    if (edit)
      PaintEdit(dc, *edit);
    else if (list)
      PaintList(dc, *list);
    else if (const auto* entry = dynamic_cast<const MenuItemEx*>(control))
      PaintMenuEntry(dc, *entry);
    else
      PaintButton(dc, *control);
    SelectObject(dc, old);
    DeleteObject(font);
  }
}

TControl* ControlAt(TForm& form, int x, int y) {
  for (auto it = form.Controls.rbegin(); it != form.Controls.rend(); ++it) {
    TControl* control = *it;
    const ::RECT rect = BoundsOf(*control);
    if (!control->Visible || x < rect.left || x >= rect.right || y < rect.top || y >= rect.bottom) continue;
    if (auto* list = dynamic_cast<TListBox*>(control)) {
      const int item = list->TopIndex + (y - rect.top) / list->ItemHeight;
      if (item < static_cast<int>(list->Items.size())) list->ItemIndex = item;
    }
    return control;
  }
  return nullptr;
}

std::u16string DrawnState(const TForm& form) {
  std::u16string state = form.Caption();
  for (const TControl* control : form.Controls) {
    state += u'\x1F';
    state += control->Showing() ? u'+' : u'-';
    state += control->Caption;
    state += control->SkinSection;
    state += static_cast<char16_t>(control->Color & 0xFFFF);
    state += static_cast<char16_t>(control->Color >> 16);
    if (const auto* edit = dynamic_cast<const TEdit*>(control)) state += edit->Text();
    if (const auto* list = dynamic_cast<const TListBox*>(control)) {
      state += static_cast<char16_t>(list->ItemIndex + 1);
      state += static_cast<char16_t>(list->TopIndex);
      for (const auto& item : list->Items) state += u'\x1E' + item;
    }
  }
  return state;
}

}  // namespace quilo::ui::win32
