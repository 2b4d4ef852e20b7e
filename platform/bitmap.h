#pragma once
// 32-bit bitmaps with rectangle copies under SRCCOPY, SRCAND and SRCPAINT, per-pixel access and the
// key colours. Plain memory; used by the game's drawing, the editor and the picture generator.

#include <cstdint>
#include <vector>

namespace munchy::platform {

// A pixel is 0x00RRGGBB; copies act on the whole 32-bit value.
using Pixel = std::uint32_t;

constexpr Pixel RGB(int r, int g, int b) {
  return (static_cast<Pixel>(r & 0xFF) << 16) | (static_cast<Pixel>(g & 0xFF) << 8) | static_cast<Pixel>(b & 0xFF);
}

// Sprite pixels of exactly olive are transparent: the game's sprite sheets and the generator
// that draws them.
constexpr Pixel kColourKey = RGB(128, 128, 0);

// The start marker's transparent colour: the editor's marker picture and the generator that
// draws it.
constexpr Pixel kMarkerKey = RGB(0, 128, 128);

// (Left, Top, Right, Bottom): right and bottom exclusive.
struct Rect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const Rect&) const = default;
};

// The smallest rectangle holding both.
Rect UnionRect(const Rect& a, const Rect& b);

enum CopyMode { SRCCOPY, SRCAND, SRCPAINT };

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  // Resizing keeps the pixels of the overlap; new pixels are black.
  void SetWidth(int width);
  void SetHeight(int height);
  void SetSize(int width, int height);

  Pixel GetPixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  void SetPixel(int x, int y, Pixel p) { pixels_[static_cast<std::size_t>(y) * width_ + x] = p; }
  const Pixel* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  Pixel* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const std::vector<Pixel>& Pixels() const { return pixels_; }

  void Fill(Pixel p);

  // Copies src's srcRect onto dst of this bitmap (same size), each target pixel becoming
  // source, target AND source, or target OR source. Both rectangles are clipped to their
  // bitmaps together, so nothing outside either is read or written.
  void CopyRect(const Rect& dst, const Bitmap& src, const Rect& srcRect, CopyMode mode);

  // Copies src's srcRect onto dst of this bitmap as SRCCOPY does, except that every source
  // pixel of exactly oldColour is written as brush; all other pixels are copied as they are.
  // Clipped as CopyRect is. The editor recolours its tiles' arrows with it.
  void BrushCopy(const Rect& dst, const Bitmap& src, const Rect& srcRect, Pixel oldColour, Pixel brush);

  // Marking only: drawing through masks does not depend on it.
  bool Transparent = false;
  Pixel TransparentColor = 0;

 private:
  // A copy of the pixels of an area that lies inside the bitmap, row after row.
  std::vector<Pixel> SaveArea(int x, int y, int width, int height) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace munchy::platform
