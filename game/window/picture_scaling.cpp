/*
 * Turns rectangles of a picture into larger device pixels. ScaleRectInto clips the rectangle to
 * the source, then repeats pixels at a whole scale or has QPainter filter them at a fractional
 * one; ScaledRect gives both ways their target area. ZoomedPixmap sends a whole picture down the
 * same path.
 */
#include "game/window/picture_scaling.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace munchy::game::ui {

namespace {

// The margin of neighbours a smooth scale reads beyond the rectangle it draws.
constexpr int kFilterMargin = 2;

// Reads and writes pixels as 32-bit QRgb. r lies within source, so dividing by n maps back to a
// valid pixel: with n 2, source column 3 fills target columns 6 and 7.
void ReplicateInto(const QImage& source, const QRect& r, int n, QImage& target) {
  const QRect onto = ScaledRect(r, n) & target.rect();
  if (onto.isEmpty()) return;
  for (int ty = onto.top(); ty <= onto.bottom(); ++ty) {
    const int sy = ty / n;
    auto* out = reinterpret_cast<QRgb*>(target.scanLine(ty));
    if (ty > onto.top() && sy == (ty - 1) / n) {
      // The same source row as the line above: copy it.
      std::memcpy(out + onto.left(), target.constScanLine(ty - 1) + onto.left() * sizeof(QRgb),
                  static_cast<std::size_t>(onto.width()) * sizeof(QRgb));
      continue;
    }
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
    for (int tx = onto.left(); tx <= onto.right(); ++tx) out[tx] = in[tx / n];
  }
}

}  // namespace

bool IsWholeScale(double scale) { return std::abs(scale - std::round(scale)) < 1e-6; }

// At 1.5 a rectangle starting at 1 and 3 wide covers 1 to 6: 1.5 rounds down and 6 stays. The 1e-9
// keeps a rounding error in the product from adding a pixel.
QRect ScaledRect(const QRect& r, double scale) {
  const int left = static_cast<int>(std::floor(r.left() * scale + 1e-9));
  const int top = static_cast<int>(std::floor(r.top() * scale + 1e-9));
  const int right = static_cast<int>(std::ceil((r.left() + r.width()) * scale - 1e-9));
  const int bottom = static_cast<int>(std::ceil((r.top() + r.height()) * scale - 1e-9));
  return QRect(left, top, right - left, bottom - top);
}

void ScaleRectInto(const QImage& source, const QRect& r, double scale, QImage& target) {
  const QRect from = r & source.rect();
  if (from.isEmpty() || target.isNull()) return;
  if (IsWholeScale(scale)) {
    ReplicateInto(source, from, static_cast<int>(std::lround(scale)), target);
    return;
  }
  const QRect margin = from.adjusted(-kFilterMargin, -kFilterMargin, kFilterMargin, kFilterMargin) & source.rect();
  QPainter p(&target);
  // The margin feeds the filter, while the clip keeps the drawing to r's own area.
  p.setClipRect(ScaledRect(from, scale));
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setTransform(QTransform::fromScale(scale, scale));
  p.drawImage(margin.topLeft(), source, margin);
}

QPixmap ZoomedPixmap(const QImage& picture, int zoom, double devicePixelRatio) {
  const double scale = zoom * devicePixelRatio;
  if (picture.isNull() || scale == 1.0) {
    QPixmap plain = QPixmap::fromImage(picture);
    plain.setDevicePixelRatio(devicePixelRatio);
    return plain;
  }
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  QImage large(ScaledRect(rgb.rect(), scale).size(), QImage::Format_RGB32);
  // A new QImage is uninitialised, and at a fractional scale the picture may cover the last pixels
  // only in part.
  large.fill(Qt::black);
  ScaleRectInto(rgb, rgb.rect(), scale, large);
  QPixmap pixmap = QPixmap::fromImage(large);
  // At zoom 2 and ratio 1.5 a picture 257 wide has 771 device pixels and shows 514 wide.
  pixmap.setDevicePixelRatio(devicePixelRatio);
  return pixmap;
}

}  // namespace munchy::game::ui
