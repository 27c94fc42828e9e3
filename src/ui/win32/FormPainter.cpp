#include "ui/win32/FormPainter.h"

#include "platform/win32/WideText.h"

namespace quilo::ui::win32 {
namespace {

using platform::win32::Wide;

constexpr int ListItemHeight = 18;

COLORREF ToColorRef(std::uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

::RECT BoundsOf(const TControl& control) {
  return {control.Left, control.Top, control.Left + control.Width, control.Top + control.Height};
}

HFONT MakeFont(HDC dc, const TFont& font) {
  const int height = -MulDiv(font.Size, GetDeviceCaps(dc, LOGPIXELSY), 72);
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, Wide(font.Name).c_str());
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
  DrawEdge(dc, &rect, EDGE_RAISED, BF_RECT);
  DrawTextIn(dc, button.Caption, rect, DT_CENTER);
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
  for (size_t i = 0; i < list.Items.size(); ++i) {
    ::RECT row{rect.left, rect.top + static_cast<LONG>(i) * ListItemHeight, rect.right,
               rect.top + static_cast<LONG>(i + 1) * ListItemHeight};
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
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  SetBkMode(dc, TRANSPARENT);
  if (form.Controls.empty()) {  // a form without controls shows its caption, as the splash does
    const HFONT font = MakeFont(dc, TFont{form.Font.Name, 16});
    const HGDIOBJ old = SelectObject(dc, font);
    DrawTextIn(dc, form.Caption(), client, DT_CENTER);
    SelectObject(dc, old);
    DeleteObject(font);
    return;
  }
  for (const TControl* control : form.Controls) {
    if (!control->Visible) continue;
    const HFONT font = MakeFont(dc, control->Font);
    const HGDIOBJ old = SelectObject(dc, font);
    if (const auto* edit = dynamic_cast<const TEdit*>(control))
      PaintEdit(dc, *edit);
    else if (const auto* list = dynamic_cast<const TListBox*>(control))
      PaintList(dc, *list);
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
      const int item = (y - rect.top) / ListItemHeight;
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
    state += control->Visible ? u'+' : u'-';
    state += control->Caption;
    state += static_cast<char16_t>(control->Color & 0xFFFF);
    state += static_cast<char16_t>(control->Color >> 16);
    if (const auto* edit = dynamic_cast<const TEdit*>(control)) state += edit->Text();
    if (const auto* list = dynamic_cast<const TListBox*>(control)) {
      state += static_cast<char16_t>(list->ItemIndex + 1);
      for (const auto& item : list->Items) state += u'\x1E' + item;
    }
  }
  return state;
}

}  // namespace quilo::ui::win32
