/*
 * Keeps a shadow window sized around a target form. The constructor places the shadow below DEST
 * and loads the picture. ShadeMargin picks a margin set by DEST's style, UpdateShadow copies that
 * set into Margins and redraws, and PlaceAround turns the margins into bounds.
 */
#include "shell/GUIShade.h"

namespace quilo {

std::u16string ShadowSource = u"CUSHADE";

TGUIShadowEx::TGUIShadowEx(ui::TForm& Dest) : ui::TShadowForm(u"GUIShadowEx"), DEST(Dest) {
  Below = &DEST;
  ShadeSRC(ShadowSource);
}

void TGUIShadowEx::ShadeSRC(const std::u16string& Src) {
  SetPicture(Src, shadowBorderSize);
  UpdateShadow();
}

void TGUIShadowEx::ShadeMargin(int Size, TShadeRect NA, TShadeRect A) {
  shadowBorderSize = Size;
  // A FloatingFrameless DEST takes NA and any other style takes A; the choice reaches Margins only
  // at the next UpdateShadow.
  DEFM = DEST.Style() == ui::TFormStyle::FloatingFrameless ? NA : A;
}

void TGUIShadowEx::UpdateShadow() {
  Margins = DEFM;
  SetPicture(Picture(), shadowBorderSize);
}

void TGUIShadowEx::PlaceAround() {
  // The margins are scaled by DEST; a left margin of 10 scaled to 15 puts the shadow 15 pixels
  // left of DEST and makes it 15 wider.
  const int left = DEST.Scaled(Margins.Left), top = DEST.Scaled(Margins.Top);
  SetBounds(DEST.Left() - left, DEST.Top() - top, DEST.Width() + left + DEST.Scaled(Margins.Right),
            DEST.Height() + top + DEST.Scaled(Margins.Bottom));
}

}  // namespace quilo
