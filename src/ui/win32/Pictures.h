#pragma once
// The program's PNG pictures (RCDATA resources: the skins' glyphs, the shadows), decoded once by
// GDI+ and drawn with their alpha.
#include <windows.h>

#include <map>
#include <memory>
#include <string>

namespace Gdiplus {
class Bitmap;
}

namespace quilo::ui::win32 {

class Pictures {
 public:
  explicit Pictures(HINSTANCE instance);
  ~Pictures();
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  // Draws the picture `name` into `rect`, its colours multiplied by `tint` (0xRRGGBB; 0: as it
  // is). At more than 120 DPI the picture of twice the size ("NAME_2X") is used when there is one.
  void Draw(HDC dc, const std::wstring& name, const ::RECT& rect, std::uint32_t tint, int dpi);
  // The picture `name` drawn as a frame without its centre into a top-down 32-bit bitmap of
  // width x height with premultiplied alpha: its border x border corners to the corners (as
  // `scaledBorder` squares), its edges stretched between them. nullptr without the picture.
  HBITMAP NineSliceFrame(const std::wstring& name, int border, int scaledBorder, int width, int height);

 private:
  Gdiplus::Bitmap* Find(const std::wstring& name);

  HINSTANCE instance_;
  ULONG_PTR token_ = 0;
  std::map<std::wstring, std::unique_ptr<Gdiplus::Bitmap>> decoded_;
};

}  // namespace quilo::ui::win32
