#pragma once
// The bar's soft shadow: a layered window around the bar, drawn from the picture resource the
// skin names ("CUSHADE", "NSHADE").
#include <string>

#include "ui/ShadowForm.h"

namespace quilo {

// Rect(Left, Top, Right, Bottom) of the shadow margins, at 96 DPI.
struct TShadeRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The picture a new shadow window starts with; the bar sets it before it creates its shadow.
extern std::u16string ShadowSource;

class TGUIShadowEx : public ui::TShadowForm {
 public:
  // FormCreate: the picture of ShadowSource.
  explicit TGUIShadowEx(ui::TForm& Dest);

  // The form the shadow belongs to.
  ui::TForm& DEST;
  // How far the shadow extends beyond DEST on each side.
  TShadeRect Margins;

  // Takes the picture resource `Src`, then UpdateShadow.
  void ShadeSRC(const std::u16string& Src);
  // The corner size and the margins: `NA` for a form without a border, `A` for one with.
  void ShadeMargin(int Size, TShadeRect NA, TShadeRect A);
  // Applies the margins and draws the picture again.
  void UpdateShadow();
  // DEST's size plus the margins, at DEST's place less the left and top margins.
  void PlaceAround();

 private:
  TShadeRect DEFM;
  int shadowBorderSize = 0;
};

}  // namespace quilo
