/*
 * Copies, recolours and resizes blocks of pixels held in memory. CopyRect and BrushCopy have
 * ClipCopy cut both rectangles down to one common Span, then walk the rows through plain pointers
 * with no further bounds checks, so the clipping alone keeps each access inside the vectors. When
 * source and target are the same bitmap, SaveArea first takes a packed copy of the source area.
 * The row pointers rely on pixels_ holding width_ times height_ values, row after row.
 */
#include "platform/bitmap.h"

#include <algorithm>
#include <cstdint>

namespace munchy::platform {

namespace {

// A copy's area after clipping: width and height in pixels and the top-left corners.
struct Span {
  int dstX = 0, dstY = 0, srcX = 0, srcY = 0, width = 0, height = 0;
};

// Clips the source and target rectangles together, so that every pixel of the result lies
// inside both bitmaps. Computed in 64 bits: extreme coordinates must not overflow.
bool ClipCopy(const Rect& dst, int dstW, int dstH, const Rect& src, int srcW, int srcH, Span& out) {
  // Nothing is scaled: the smaller of the two sizes counts. A reversed rectangle gives a negative
  // size, which the test at the end turns away.
  std::int64_t w = std::min<std::int64_t>(static_cast<std::int64_t>(dst.Right) - dst.Left,
                                          static_cast<std::int64_t>(src.Right) - src.Left);
  std::int64_t h = std::min<std::int64_t>(static_cast<std::int64_t>(dst.Bottom) - dst.Top,
                                          static_cast<std::int64_t>(src.Bottom) - src.Top);
  std::int64_t dx = dst.Left, dy = dst.Top, sx = src.Left, sy = src.Top;
  // Shift the left and top edges in until both lie inside their bitmaps.
  std::int64_t cutX = std::max<std::int64_t>({0, -dx, -sx});
  std::int64_t cutY = std::max<std::int64_t>({0, -dy, -sy});
  // Both corners move by the same cut, so that source and target pixels still pair up. With
  // dst.Left -3 and src.Left -5, cutX is 5: the copy starts at target x 2 and source x 0 and is
  // five pixels narrower.
  dx += cutX;
  sx += cutX;
  w -= cutX;
  dy += cutY;
  sy += cutY;
  h -= cutY;
  // The far edges come last because the room left depends on the moved corners: from dx 2, a
  // target 10 wide has room for 8 pixels. A corner past the edge makes the room negative.
  w = std::min<std::int64_t>({w, dstW - dx, srcW - sx});
  h = std::min<std::int64_t>({h, dstH - dy, srcH - sy});
  if (w <= 0 || h <= 0) return false;
  out = Span{static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(sx),
             static_cast<int>(sy), static_cast<int>(w),  static_cast<int>(h)};
  return true;
}

// Rows of two different bitmaps never overlap; the within-one-bitmap case copies first.
template <CopyMode Mode>
void CopyRows(Pixel* __restrict target, std::size_t targetStride, const Pixel* __restrict source,
              std::size_t sourceStride, int width, int height) {
  for (int y = 0; y < height; ++y, target += targetStride, source += sourceStride) {
    if constexpr (Mode == SRCCOPY) {
      std::copy(source, source + width, target);
    } else {
      for (int i = 0; i < width; ++i) {
        if constexpr (Mode == SRCAND)
          target[i] &= source[i];
        else
          target[i] |= source[i];
      }
    }
  }
}

// Picks the template instance once per copy, so that the inner loop does not test the mode for
// each pixel.
void CopyRows(CopyMode mode, Pixel* target, std::size_t targetStride, const Pixel* source, std::size_t sourceStride,
              int width, int height) {
  switch (mode) {
    case SRCCOPY: CopyRows<SRCCOPY>(target, targetStride, source, sourceStride, width, height); break;
    case SRCAND: CopyRows<SRCAND>(target, targetStride, source, sourceStride, width, height); break;
    case SRCPAINT: CopyRows<SRCPAINT>(target, targetStride, source, sourceStride, width, height); break;
  }
}

}  // namespace

// An empty rectangle still counts by its corners: {0,0,0,0} joined with {5,5,8,8} gives {0,0,8,8}.
Rect UnionRect(const Rect& a, const Rect& b) {
  return Rect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
              std::max(a.Bottom, b.Bottom)};
}

Bitmap::Bitmap(int width, int height, Pixel fill) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<std::size_t>(width_) * height_, fill);
}

void Bitmap::SetWidth(int width) { SetSize(width, height_); }

void Bitmap::SetHeight(int height) { SetSize(width_, height); }

void Bitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  // A new width moves the start of each row (from width 4 to 6, row 1 moves from index 4 to index
  // 6), so the kept pixels are copied into a second vector.
  std::vector<Pixel> resized(static_cast<std::size_t>(width) * height, 0);
  const int keepW = std::min(width, width_);
  const int keepH = std::min(height, height_);
  for (int y = 0; y < keepH; ++y)
    std::copy(Row(y), Row(y) + keepW, resized.data() + static_cast<std::size_t>(y) * width);
  // The swap and the new sizes must follow the loop, since Row still finds the old rows through
  // width_ and pixels_. Pointers taken from Row before a change of size no longer point into this
  // bitmap.
  pixels_.swap(resized);
  width_ = width;
  height_ = height;
}

void Bitmap::Fill(Pixel p) { std::fill(pixels_.begin(), pixels_.end(), p); }

// Does no clipping of its own: the area must come from ClipCopy or otherwise lie inside the
// bitmap.
std::vector<Pixel> Bitmap::SaveArea(int x, int y, int width, int height) const {
  std::vector<Pixel> saved(static_cast<std::size_t>(width) * height);
  for (int row = 0; row < height; ++row)
    std::copy(Row(y + row) + x, Row(y + row) + x + width, saved.data() + static_cast<std::size_t>(row) * width);
  return saved;
}

void Bitmap::CopyRect(const Rect& dst, const Bitmap& src, const Rect& srcRect, CopyMode mode) {
  Span s;
  if (!ClipCopy(dst, width_, height_, srcRect, src.width_, src.height_, s)) return;
  const auto stride = static_cast<std::size_t>(width_);
  if (&src == this) {
    // A copy within one bitmap reads the source as it was before the copy.
    const std::vector<Pixel> saved = SaveArea(s.srcX, s.srcY, s.width, s.height);
    // The saved rows are packed, so their stride is the width of the copy and not that of the
    // bitmap.
    CopyRows(mode, Row(s.dstY) + s.dstX, stride, saved.data(), static_cast<std::size_t>(s.width), s.width, s.height);
    return;
  }
  CopyRows(mode, Row(s.dstY) + s.dstX, stride, src.Row(s.srcY) + s.srcX, static_cast<std::size_t>(src.width_), s.width,
           s.height);
}

void Bitmap::BrushCopy(const Rect& dst, const Bitmap& src, const Rect& srcRect, Pixel oldColour, Pixel brush) {
  Span s;
  if (!ClipCopy(dst, width_, height_, srcRect, src.width_, src.height_, s)) return;
  // Declared outside the branch because source may point into it until the last row is done.
  std::vector<Pixel> saved;
  const Pixel* source = src.Row(s.srcY) + s.srcX;
  auto sourceStride = static_cast<std::size_t>(src.width_);
  if (&src == this) {
    saved = SaveArea(s.srcX, s.srcY, s.width, s.height);
    source = saved.data();
    sourceStride = static_cast<std::size_t>(s.width);
  }
  Pixel* target = Row(s.dstY) + s.dstX;
  for (int y = 0; y < s.height; ++y, target += width_, source += sourceStride)
    for (int x = 0; x < s.width; ++x) target[x] = source[x] == oldColour ? brush : source[x];
}

}  // namespace munchy::platform
