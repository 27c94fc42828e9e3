/*
 * Paints the program's own forms with GDI. PaintForm fills the background by form style, then
 * gives each showing control a font made for its text and passes it to a painter chosen by its
 * type. ControlAt hit-tests the same rectangles, last control first, and moves a list's selection
 * to the row under the point. DrawnState flattens what gets painted into one string, so a caller
 * can repaint only when that string changes. Colours arrive as 0xRRGGBB, and each brush, pen and
 * font made here is deleted in the function that made it.
 */
#include "ui/win32/FormPainter.h"

#include <algorithm>

#include "platform/win32/WideText.h"
#include "ui/MENUBUTTON.h"
#include "ui/SkinLook.h"
#include "ui/win32/Fonts.h"
#include "ui/win32/ImagePainter.h"
#include "ui/win32/Pictures.h"

namespace quilo::ui::win32 {
namespace {

using platform::win32::Wide;

// Turns 0xRRGGBB into COLORREF, whose byte order RGB() reverses.
COLORREF ToColorRef(std::uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

::RECT BoundsOf(const TControl& control) {
  return {control.Left, control.Top, control.Left + control.Width, control.Top + control.Height};
}

void DrawTextIn(HDC dc, std::u16string_view text, ::RECT rect, UINT format) {
  const std::wstring wide = Wide(text);
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &rect, format | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void Fill(HDC dc, const ::RECT& rect, std::uint32_t rgb) {
  const HBRUSH brush = CreateSolidBrush(ToColorRef(rgb));
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

void Frame(HDC dc, const ::RECT& rect, std::uint32_t rgb) {
  const HBRUSH brush = CreateSolidBrush(ToColorRef(rgb));
  FrameRect(dc, &rect, brush);
  DeleteObject(brush);
}

// Blends channel by channel: percentB 30 from 0x000000 toward 0xFFFFFF gives 255*30/100 = 76 per
// channel, which is 0x4C4C4C.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, int percentB) {
  std::uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    const int x = (a >> shift) & 0xFF, y = (b >> shift) & 0xFF;
    out |= static_cast<std::uint32_t>((x * (100 - percentB) + y * percentB) / 100) << shift;
  }
  return out;
}

// The bar: a vertical gradient, a glossy skin's upper half lighter, and its border.
void PaintBar(HDC dc, const ::RECT& client, const TSkinLook& look) {
  // The client rectangle's top is taken as 0; the height is at least one row, so the percentage
  // below never divides by zero.
  const int height = std::max<int>(client.bottom, 1);
  for (int y = 0; y < height; ++y) {
    // Face at the top fades to Face2: with height 40, row 20 is 50 percent Face2.
    std::uint32_t colour = Mix(look.Face, look.Face2, y * 100 / height);
    if (look.Gloss && y < height / 2) colour = Mix(colour, 0xFFFFFF, 30);
    Fill(dc, {0, y, client.right, y + 1}, colour);
  }
  // The border goes on last, so no band covers it.
  Frame(dc, client, look.Border);
}

// A button: a pin shows its section's colours; a bar button its glyph (tinted by its colour, the
// switch's red or green) and after it its caption.
void PaintButton(HDC dc, const TControl& button, Pictures& pictures, int dpi) {
  const TSkinLook& look = ActiveSkinLook();
  ::RECT rect = BoundsOf(button);
  // A glyph needs an image list and an index inside it; otherwise the button is drawn as a pin or
  // as a plain captioned face.
  const bool hasGlyph = button.Images != nullptr && button.ImageIndex >= 0 &&
                        button.ImageIndex < static_cast<int>(button.Images->Images.size());
  if (!hasGlyph) {
    const TSectionLook& section = button.SkinSection == u"PINEX" ? look.PINEX : look.MENUPEX;
    Fill(dc, rect, section.Face);
    Frame(dc, rect, look.CandidateBorder);
    if (button.Caption.empty()) {  // the pin: a dot, filled while pinned
      const int cx = (rect.left + rect.right) / 2, cy = (rect.top + rect.bottom) / 2, r = MulDiv(4, dpi, 96);
      // The dot is filled in the text colour for a PINEX pin and in the face colour otherwise, so
      // then only its outline shows.
      const HBRUSH dot = CreateSolidBrush(ToColorRef(button.SkinSection == u"PINEX" ? section.Text : section.Face));
      const HPEN pen = CreatePen(PS_SOLID, 1, ToColorRef(section.Text));
      const HGDIOBJ oldBrush = SelectObject(dc, dot), oldPen = SelectObject(dc, pen);
      Ellipse(dc, cx - r, cy - r, cx + r + 1, cy + r + 1);
      SelectObject(dc, oldBrush);
      SelectObject(dc, oldPen);
      DeleteObject(dot);
      DeleteObject(pen);
    }
    SetTextColor(dc, ToColorRef(section.Text));
    DrawTextIn(dc, button.Caption, rect, DT_CENTER);
    return;
  }
  // The glyph is scaled from the image list's 96-dpi size and clamped to the button.
  const int glyphWidth = std::min<int>(MulDiv(button.Images->Width, dpi, 96), rect.right - rect.left);
  const int glyphHeight = std::min<int>(MulDiv(button.Images->Height, dpi, 96), rect.bottom - rect.top);
  // The glyph is centred when there is no caption; otherwise it sits at the left with the caption
  // after it.
  const int glyphLeft = button.Caption.empty() ? (rect.left + rect.right - glyphWidth) / 2 : rect.left;
  const int glyphTop = (rect.top + rect.bottom - glyphHeight) / 2;
  pictures.Draw(dc, Wide(button.Images->Images[button.ImageIndex]),
                {glyphLeft, glyphTop, glyphLeft + glyphWidth, glyphTop + glyphHeight}, button.Color, dpi);
  // The caption starts 2 scaled pixels past the glyph and is cut with an ellipsis when too long.
  rect.left = glyphLeft + glyphWidth + MulDiv(2, dpi, 96);
  SetTextColor(dc, ToColorRef(look.Text));
  DrawTextIn(dc, button.Caption, rect, DT_LEFT | DT_END_ELLIPSIS);
}

// A popup entry: flat, the current layout's ("MENUPEX") highlighted, its caption after the margin.
void PaintMenuEntry(HDC dc, const MenuItemEx& entry, int dpi) {
  const TSkinLook& look = ActiveSkinLook();
  ::RECT rect = BoundsOf(entry);
  const TSectionLook& section = entry.SkinSection == u"MENUPEX" ? look.MENUPEX : look.MENUEX;
  Fill(dc, rect, section.Face);
  SetTextColor(dc, ToColorRef(section.Text));
  rect.left += MulDiv(entry.Margin, dpi, 96);
  DrawTextIn(dc, entry.Caption, rect, DT_LEFT);
}

// A text straight on the form's face, in its font's colour.
void PaintLabel(HDC dc, const TLabel& label) {
  SetTextColor(dc, ToColorRef(label.Font.Color));
  DrawTextIn(dc, label.Caption, BoundsOf(label), DT_LEFT);
  // Restores the default text colour for whatever paints next.
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
}

void PaintEdit(HDC dc, const TEdit& edit) {
  const TSkinLook& look = ActiveSkinLook();
  ::RECT rect = BoundsOf(edit);
  Fill(dc, rect, look.MENUEX.Face);
  Frame(dc, rect, look.CandidateBorder);
  SetTextColor(dc, ToColorRef(look.MENUEX.Text));
  rect.left += 4;
  DrawTextIn(dc, edit.Text(), rect, DT_LEFT);
}

void PaintList(HDC dc, const TListBox& list) {
  const TSkinLook& look = ActiveSkinLook();
  ::RECT rect = BoundsOf(list);
  Fill(dc, rect, look.Candidates.Face);
  // Drawing starts at TopIndex (never below 0) and row n counts from there, so with TopIndex 2 and
  // ItemHeight 20, item 3 is drawn 20 pixels below the top.
  for (size_t i = static_cast<size_t>(std::max(list.TopIndex, 0)); i < list.Items.size(); ++i) {
    const LONG n = static_cast<LONG>(i) - list.TopIndex;
    ::RECT row{rect.left, rect.top + n * list.ItemHeight, rect.right, rect.top + (n + 1) * list.ItemHeight};
    if (row.top >= rect.bottom) break;
    const bool selected = static_cast<int>(i) == list.ItemIndex;
    if (selected) Fill(dc, row, look.Selected.Face);
    SetTextColor(dc, ToColorRef(selected ? look.Selected.Text : look.Candidates.Text));
    row.left += 4;
    // Each line in the font for its own text: an English candidate among Bangla ones gets
    // Latin letters even where the Bangla font has none.
    const HFONT font = MakeFontFor(dc, list.Font, list.Items[i]);
    const HGDIOBJ old = SelectObject(dc, font);
    DrawTextIn(dc, list.Items[i], row, DT_LEFT);
    SelectObject(dc, old);
    DeleteObject(font);
  }
  // The frame goes on after the rows, so selected rows do not cover it.
  Frame(dc, rect, look.CandidateBorder);
}

}  // namespace

void PaintForm(const TForm& form, HDC dc, const ::RECT& client, Pictures& pictures, int dpi) {
  const TSkinLook& look = ActiveSkinLook();
  if (form.IsDialog()) {  // its controls are windows of their own
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    return;
  }
  // A frameless floating form gets the gradient bar, a floating one the candidate face, and any
  // other the menu face.
  if (form.Style() == TFormStyle::FloatingFrameless)
    PaintBar(dc, client, look);
  else
    Fill(dc, client, form.Style() == TFormStyle::Floating ? look.Candidates.Face : look.MENUEX.Face);
  SetBkMode(dc, TRANSPARENT);
  if (form.Controls.empty()) {  // a form without controls shows its caption: the splash, a hint
    SetTextColor(dc, ToColorRef(look.Candidates.Text));
    const HFONT font = MakeFontFor(dc, form.Font, form.Caption());
    const HGDIOBJ old = SelectObject(dc, font);
    DrawTextIn(dc, form.Caption(), client, DT_CENTER);
    SelectObject(dc, old);
    DeleteObject(font);
    return;
  }
  // Controls paint in list order, so a later one overlaps an earlier one; ControlAt searches in
  // reverse to match.
  for (const TControl* control : form.Controls) {
    if (!control->Showing()) continue;
    const auto* edit = dynamic_cast<const TEdit*>(control);
    const auto* list = dynamic_cast<const TListBox*>(control);
    // The font is picked for the text the control will show: an edit's text, otherwise the
    // caption.
    const std::u16string sample = edit ? edit->Text() : control->Caption;
    const HFONT font = MakeFontFor(dc, control->Font, sample);
    const HGDIOBJ old = SelectObject(dc, font);
    // The first matching type wins, in the order edit, picture, label, list, menu entry; anything
    // else paints as a button. PaintList replaces this font row by row.
    if (edit)
      PaintEdit(dc, *edit);
    else if (const auto* image = dynamic_cast<const TImage*>(control))
      PaintPicture(dc, BoundsOf(*image), image->Picture);
    else if (const auto* label = dynamic_cast<const TLabel*>(control))
      PaintLabel(dc, *label);
    else if (list)
      PaintList(dc, *list);
    else if (const auto* entry = dynamic_cast<const MenuItemEx*>(control))
      PaintMenuEntry(dc, *entry, dpi);
    else
      PaintButton(dc, *control, pictures, dpi);
    SelectObject(dc, old);
    DeleteObject(font);
  }
}

TControl* ControlAt(TForm& form, int x, int y) {
  // Searching from the last control back finds the one painted on top first.
  for (auto it = form.Controls.rbegin(); it != form.Controls.rend(); ++it) {
    TControl* control = *it;
    const ::RECT rect = BoundsOf(*control);
    // Labels let the mouse through to what lies under them (the splash's picture).
    if (dynamic_cast<TLabel*>(control) != nullptr) continue;
    if (!control->Visible || x < rect.left || x >= rect.right || y < rect.top || y >= rect.bottom) continue;
    if (auto* list = dynamic_cast<TListBox*>(control)) {
      // Finds the row under the point: TopIndex 3, ItemHeight 18 and y 40 below the top give 3 +
      // 40/18 = 5. A point below the last item leaves the selection as it was.
      const int item = list->TopIndex + (y - rect.top) / list->ItemHeight;
      if (item < static_cast<int>(list->Items.size())) list->ItemIndex = item;
    }
    return control;
  }
  return nullptr;
}

std::u16string DrawnState(const TForm& form) {
  // The separators, 0x1F between fields and 0x1E before each list item, keep neighbouring texts
  // from running together.
  std::u16string state = form.Caption() + u'\x1F' + ActiveSkinLook().Name;
  for (const TControl* control : form.Controls) {
    state += u'\x1F';
    state += control->Showing() ? u'+' : u'-';
    state += control->Caption;
    state += control->SkinSection;
    state += static_cast<char16_t>(control->Color & 0xFFFF);
    state += static_cast<char16_t>(control->Color >> 16);
    if (const auto* edit = dynamic_cast<const TEdit*>(control)) state += edit->Text();
    if (const auto* list = dynamic_cast<const TListBox*>(control)) {
      // Adding one turns an ItemIndex of -1 into 0.
      state += static_cast<char16_t>(list->ItemIndex + 1);
      state += static_cast<char16_t>(list->TopIndex);
      for (const auto& item : list->Items) state += u'\x1E' + item;
    }
  }
  return state;
}

}  // namespace quilo::ui::win32
