/*
 * Copies pixels row by row between Bitmap and QImage, both handled as 32 bits a pixel. On the way
 * to Qt the top byte becomes 0xFF through ToQRgb, and on the way back it is masked to 0.
 * Rectangles go through Clip before any row is touched, as the loops check no bounds themselves.
 */
#include "platform/qt_image.h"

#include <algorithm>

namespace munchy::platform {

namespace {

// r clipped to a w x h area; empty when nothing is left.
Rect Clip(const Rect& r, int w, int h) {
  Rect c{std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, w), std::min(r.Bottom, h)};
  // A rectangle wholly outside comes out reversed: Left 700 and Right 720 in a width of 640 give
  // 700 and 640, so Right is raised to 700 and no column is left.
  if (c.Right < c.Left) c.Right = c.Left;
  if (c.Bottom < c.Top) c.Bottom = c.Top;
  return c;
}

}  // namespace

QImage ToQImage(const Bitmap& bitmap) { return ToQImage(bitmap, Rect{0, 0, bitmap.Width(), bitmap.Height()}); }

QImage ToQImage(const Bitmap& bitmap, const Rect& r) {
  const Rect c = Clip(r, bitmap.Width(), bitmap.Height());
  QImage image(c.Width(), c.Height(), QImage::Format_RGB32);
  for (int y = 0; y < c.Height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const Pixel* row = bitmap.Row(c.Top + y) + c.Left;
    for (int x = 0; x < c.Width(); ++x) line[x] = ToQRgb(row[x]);
  }
  return image;
}

Bitmap ToBitmap(const QImage& image) {
  const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
  Bitmap bitmap(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    Pixel* row = bitmap.Row(y);
    for (int x = 0; x < rgb.width(); ++x) row[x] = line[x] & 0x00FFFFFFu;
  }
  return bitmap;
}

void CopyToImage(const Bitmap& bitmap, const Rect& r, QImage& target) {
  if (target.isNull()) return;
  if (target.format() != QImage::Format_RGB32) target = target.convertToFormat(QImage::Format_RGB32);
  Rect c = Clip(r, bitmap.Width(), bitmap.Height());
  // Source and target share coordinates, so one rectangle clipped twice bounds both.
  c = Clip(c, target.width(), target.height());
  for (int y = c.Top; y < c.Bottom; ++y) {
    auto* line = reinterpret_cast<QRgb*>(target.scanLine(y));
    const Pixel* row = bitmap.Row(y);
    for (int x = c.Left; x < c.Right; ++x) line[x] = ToQRgb(row[x]);
  }
}

}  // namespace munchy::platform
