// The desktop icons: the hero chasing a pill for the game, and a tile of the level grid with
// the hero and a pencil for the editor, each drawn at every size of the hicolor theme.

#include <QPainterPath>

#include "art.h"
#include "pictures.h"

namespace munchy::tools::pictures {

namespace {

// Drawn on a 256 x 256 canvas, scaled to each size; the smallest sizes leave out the details
// that would only blur.
constexpr double kDesign = 256.0;

void GameIcon(QPainter& p, int size) {
  if (size >= 32) {
    DrawSmoothPill(p, QPointF(214, 128), 17);
    DrawSmoothPill(p, QPointF(244, 128), 12);
  }
  DrawSmoothHero(p, QPointF(size >= 32 ? 108 : 128, 128), size >= 32 ? 100 : 118, 2, 36);
}

// A silver tile of 3 x 3 cells with the editor's black arrows; the hero on it; a pencil across.
void EditorIcon(QPainter& p, int size) {
  const QRectF tile(12, 12, 232, 232);
  QLinearGradient ground(tile.topLeft(), tile.bottomRight());
  ground.setColorAt(0, QColor(222, 222, 228));
  ground.setColorAt(1, QColor(168, 168, 178));
  p.setPen(QPen(QColor(60, 60, 72), size >= 32 ? 6 : 12));
  p.setBrush(ground);
  p.drawRoundedRect(tile, 28, 28);
  if (size >= 32) {
    p.setPen(QPen(QColor(110, 110, 125), 4));
    for (int i = 1; i <= 2; ++i) {
      const double at = tile.left() + i * tile.width() / 3;
      p.drawLine(QPointF(at, tile.top() + 6), QPointF(at, tile.bottom() - 6));
      p.drawLine(QPointF(tile.left() + 6, at), QPointF(tile.right() - 6, at));
    }
    // Arrows out of the top-right cell, as the editor's tiles show a cell's open directions.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    const QPointF c(205, 51);
    QPainterPath right;
    right.moveTo(c + QPointF(-8, -6));
    right.lineTo(c + QPointF(16, -6));
    right.lineTo(c + QPointF(16, -16));
    right.lineTo(c + QPointF(32, 0));
    right.lineTo(c + QPointF(16, 16));
    right.lineTo(c + QPointF(16, 6));
    right.lineTo(c + QPointF(-8, 6));
    right.closeSubpath();
    p.drawPath(right);
    QTransform down;
    down.translate(c.x(), c.y());
    down.rotate(90);
    down.translate(-c.x(), -c.y());
    p.drawPath(down.map(right));
  }
  DrawSmoothHero(p, QPointF(98, 104), size >= 32 ? 62 : 74, 2, 36);

  // The pencil, from the bottom-right corner toward the middle.
  p.save();
  p.translate(176, 176);
  p.rotate(-45);
  const double w = size >= 32 ? 28 : 40;
  QLinearGradient wood(0, -w / 2, 0, w / 2);
  wood.setColorAt(0, QColor(255, 214, 90));
  wood.setColorAt(1, QColor(225, 140, 20));
  p.setPen(QPen(QColor(70, 40, 10), size >= 32 ? 4 : 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(wood);
  p.drawRect(QRectF(-40, -w / 2, 110, w));  // the body
  p.setBrush(QColor(235, 110, 140));
  p.drawRect(QRectF(70, -w / 2, 22, w));  // the eraser end
  QPainterPath tip;
  tip.moveTo(-40, -w / 2);
  tip.lineTo(-40 - 1.2 * w, 0);
  tip.lineTo(-40, w / 2);
  tip.closeSubpath();
  p.setBrush(QColor(245, 222, 180));
  p.drawPath(tip);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 40, 40));
  QPainterPath lead;
  lead.moveTo(-40 - 0.8 * w, -w * 0.17);
  lead.lineTo(-40 - 1.2 * w, 0);
  lead.lineTo(-40 - 0.8 * w, w * 0.17);
  lead.closeSubpath();
  p.drawPath(lead);
  p.restore();
}

template <typename Draw>
QImage Icon(int size, Draw draw) {
  QImage image = NewCanvas(size, size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / kDesign, size / kDesign);
  draw(p, size);
  p.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

const std::vector<int>& IconSizes() {
  static const std::vector<int> sizes{16, 22, 24, 32, 48, 64, 128, 256};
  return sizes;
}

std::vector<NamedPicture> MakeIcons() {
  std::vector<NamedPicture> out;
  for (int size : IconSizes()) {
    const QString dir = QStringLiteral("hicolor/%1x%1/apps/").arg(size);
    out.push_back({dir + QStringLiteral("gulpo.png"), Icon(size, GameIcon)});
    out.push_back({dir + QStringLiteral("muned.png"), Icon(size, EditorIcon)});
  }
  return out;
}

}  // namespace munchy::tools::pictures
