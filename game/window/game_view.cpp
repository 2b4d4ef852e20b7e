#include "game/window/game_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "game/window/picture_scaling.h"
#include "game/window/zoom_fit.h"

namespace munchy::game::ui {

GameView::GameView(const QImage& window, const QImage& statbar, QWidget* parent)
    : QWidget(parent), window_(window), statbar_(statbar) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The playfield, the title picture and the status bar (its labels are children) never
  // mirror, whichever way the translation lays out the menus and boxes.
  setLayoutDirection(Qt::LeftToRight);
}

void GameView::SetZoom(int zoom, bool fill) {
  zoom_ = zoom;
  fill_ = fill;
  const QSize picture = kPlayAreaSize * zoom;
  if (fill) {
    // No smallest size: growing the window here would take it out of full screen before the
    // window manager has made it fill the screen.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    setFixedSize(picture);
  }
  origin_ = fill ? QPoint((width() - picture.width()) / 2, (height() - picture.height()) / 2) : QPoint();
  ChangedAll();
  emit PictureMoved();
}

QRect GameView::PictureRect() const { return QRect(origin_, kPlayAreaSize * zoom_); }

double GameView::Scale() const { return zoom_ * devicePixelRatioF(); }

bool GameView::Direct() const { return Scale() == 1.0; }

void GameView::Changed(const QRect& r) {
  if (Direct()) {
    update(r.translated(origin_));
    return;
  }
  if (builtScale_ != Scale()) {
    Rebuild();
    update();
    return;
  }
  Rescale(r);
  // A fractional scale spreads a pixel's change a little into its neighbours.
  update(QRect(origin_ + r.topLeft() * zoom_, r.size() * zoom_).adjusted(-1, -1, 1, 1));
}

void GameView::ChangedAll() {
  if (!Direct()) Rebuild();
  update();
}

void GameView::Redrawn() {
  if (!Direct()) Rebuild();
}

void GameView::Rebuild() {
  builtScale_ = Scale();
  composed_ = QImage(kPlayAreaSize, QImage::Format_RGB32);
  scaled_ = QImage(ScaledRect(composed_.rect(), builtScale_).size(), QImage::Format_RGB32);
  scaled_.fill(Qt::black);
  Rescale(composed_.rect());
}

void GameView::Rescale(const QRect& r) {
  const QRect area = r & composed_.rect();
  if (area.isEmpty()) return;
  QPainter p(&composed_);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(area.topLeft(), window_, area);
  const QRect statbar(0, kStatbarTop, statbar_.width(), statbar_.height());
  const QRect over = area & statbar;
  if (!statbar_.isNull() && !over.isEmpty()) p.drawImage(over.topLeft(), statbar_, over.translated(0, -kStatbarTop));
  p.end();
  ScaleRectInto(composed_, area, builtScale_, scaled_);
}

void GameView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect picture = PictureRect();
  if (fill_) {
    // Black round the centred picture.
    for (const QRect& r : event->region().subtracted(picture)) p.fillRect(r, Qt::black);
  }
  if (Direct()) {
    // Rectangle by rectangle: during play these are a few small sprite squares far apart.
    const QRect statbar(0, kStatbarTop, statbar_.width(), statbar_.height());
    for (const QRect& area : event->region() & picture) {
      const QRect r = area.translated(-origin_);
      p.drawImage(area.topLeft(), window_, r);
      const QRect over = r & statbar;
      if (!statbar_.isNull() && !over.isEmpty())
        p.drawImage(over.topLeft() + origin_, statbar_, over.translated(0, -kStatbarTop));
    }
    return;
  }
  // Moved to a screen of another device pixel ratio: the picture is made again.
  if (builtScale_ != Scale()) Rebuild();
  // The device-pixel picture, one device pixel for one: nothing is scaled here.
  const double ratio = devicePixelRatioF();
  for (const QRect& area : event->region() & picture) {
    const QRect device = ScaledRect(area.translated(-origin_), ratio) & scaled_.rect();
    const QRectF target(QPointF(device.topLeft()) / ratio + QPointF(origin_), QSizeF(device.size()) / ratio);
    p.drawImage(target, scaled_, QRectF(device));
  }
}

void GameView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!fill_) return;
  const QSize picture = kPlayAreaSize * zoom_;
  const QPoint origin((width() - picture.width()) / 2, (height() - picture.height()) / 2);
  if (origin == origin_) return;
  origin_ = origin;
  update();
  emit PictureMoved();
}

}  // namespace munchy::game::ui
