/*
 * Decodes image resources with GDI+ and caches them by name for the Pictures object's lifetime.
 * GDI+ starts in the constructor and shuts down in the destructor only after the cache is emptied,
 * because its bitmaps must be destroyed before the library. Draw stretches a cached picture into a
 * rectangle, optionally tinted; NineSliceFrame builds a frame bitmap with a transparent centre
 * from one.
 */
#include "ui/win32/Pictures.h"

#include <objidl.h>
#include <shlwapi.h>
// GDI+ wants min and max as functions of its own.
#include <algorithm>
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

namespace quilo::ui::win32 {

Pictures::Pictures(HINSTANCE instance) : instance_(instance) {
  Gdiplus::GdiplusStartupInput input;
  Gdiplus::GdiplusStartup(&token_, &input, nullptr);
}

Pictures::~Pictures() {
  decoded_.clear();
  Gdiplus::GdiplusShutdown(token_);
}

Gdiplus::Bitmap* Pictures::Find(const std::wstring& name) {
  // Failures are cached too: a name that found nothing maps to nullptr and is not searched again.
  if (auto it = decoded_.find(name); it != decoded_.end()) return it->second.get();
  std::unique_ptr<Gdiplus::Bitmap> bitmap;
  // A raw-data resource, read through a stream.
  if (const HRSRC found = FindResourceW(instance_, name.c_str(), MAKEINTRESOURCEW(10))) {
    const HGLOBAL loaded = LoadResource(instance_, found);
    const auto* bytes = static_cast<const BYTE*>(LockResource(loaded));
    if (IStream* stream = SHCreateMemStream(bytes, SizeofResource(instance_, found))) {
      bitmap.reset(Gdiplus::Bitmap::FromStream(stream));
      stream->Release();
      // A bitmap GDI+ could not decode is dropped, so callers see nullptr, just as for a missing
      // resource.
      if (bitmap && bitmap->GetLastStatus() != Gdiplus::Ok) bitmap.reset();
    }
  }
  return (decoded_[name] = std::move(bitmap)).get();
}

void Pictures::Draw(HDC dc, const std::wstring& name, const ::RECT& rect, std::uint32_t tint, int dpi) {
  // Above 120 dpi the "_2X" resource is tried first: at 144 dpi, "pin" looks up "pin_2X" and then
  // "pin".
  Gdiplus::Bitmap* picture = dpi > 120 ? Find(name + L"_2X") : nullptr;
  if (picture == nullptr) picture = Find(name);
  if (picture == nullptr) return;
  Gdiplus::Graphics graphics(dc);
  graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
  graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHighQuality);
  Gdiplus::ImageAttributes attributes;
  // A tint of 0 draws the picture unchanged; otherwise the diagonal scales each channel, so
  // 0xFF0000 keeps red and clears green and blue.
  if (tint != 0) {
    Gdiplus::ColorMatrix matrix{};
    matrix.m[0][0] = ((tint >> 16) & 0xFF) / 255.0f;
    matrix.m[1][1] = ((tint >> 8) & 0xFF) / 255.0f;
    matrix.m[2][2] = (tint & 0xFF) / 255.0f;
    matrix.m[3][3] = 1.0f;
    matrix.m[4][4] = 1.0f;
    attributes.SetColorMatrix(&matrix);
  }
  graphics.DrawImage(picture, Gdiplus::Rect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), 0, 0,
                     static_cast<INT>(picture->GetWidth()), static_cast<INT>(picture->GetHeight()),
                     Gdiplus::UnitPixel, &attributes);
}

HBITMAP Pictures::NineSliceFrame(const std::wstring& name, int border, int scaledBorder, int width, int height) {
  Gdiplus::Bitmap* picture = Find(name);
  if (picture == nullptr || width <= 0 || height <= 0) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP frame = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (frame == nullptr) return nullptr;
  // Zeroing the DIB's bits leaves every pixel transparent. The GDI+ bitmap then wraps those same
  // bits with stride width*4, so drawing into it fills the returned DIB.
  std::fill_n(static_cast<std::uint32_t*>(bits), static_cast<std::size_t>(width) * height, 0u);  // fully transparent
  Gdiplus::Bitmap target(width, height, width * 4, PixelFormat32bppPARGB, static_cast<BYTE*>(bits));
  Gdiplus::Graphics graphics(&target);
  graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHighQuality);
  graphics.SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);

  const int w = static_cast<int>(picture->GetWidth()), h = static_cast<int>(picture->GetHeight());
  const int B = border, b = scaledBorder;
  // Copies the source rectangle (sx, sy, sw, sh) onto the destination (dx, dy, dw, dh), skipping
  // empty destinations; these occur when the frame is narrower or lower than two scaled borders.
  const auto part = [&](int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh) {
    if (dw > 0 && dh > 0)
      graphics.DrawImage(picture, Gdiplus::Rect(dx, dy, dw, dh), sx, sy, sw, sh, Gdiplus::UnitPixel);
  };
  part(0, 0, b, b, 0, 0, B, B);                                       // corners
  part(width - b, 0, b, b, w - B, 0, B, B);
  part(0, height - b, b, b, 0, h - B, B, B);
  part(width - b, height - b, b, b, w - B, h - B, B, B);
  // Edges stretch along their length only: for a 32-pixel picture with B 8, drawn at width 200
  // with b 12, source x 8 to 24 maps onto destination x 12 to 188. The centre is never drawn and
  // stays transparent.
  part(b, 0, width - 2 * b, b, B, 0, w - 2 * B, B);                   // top and bottom
  part(b, height - b, width - 2 * b, b, B, h - B, w - 2 * B, B);
  part(0, b, b, height - 2 * b, 0, B, B, h - 2 * B);                  // left and right
  part(width - b, b, b, height - 2 * b, w - B, B, B, h - 2 * B);
  return frame;
}

}  // namespace quilo::ui::win32
