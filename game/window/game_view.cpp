#include "game/window/game_view.h"

#include <QPaintEvent>
#include <QPainter>


namespace munchy::game::ui {

GameView::GameView(const QImage& window, const QImage& statbar, QWidget* parent)
    : QWidget(parent), window_(window), statbar_(statbar) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void GameView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  // Rectangle by rectangle: during play these are a few small sprite squares far apart.
  const QRect statbar(0, kStatbarTop, statbar_.width(), statbar_.height());
  for (const QRect& r : event->region()) {
    p.drawImage(r.topLeft(), window_, r);
    const QRect over = r & statbar;
    if (!statbar_.isNull() && !over.isEmpty()) p.drawImage(over.topLeft(), statbar_, over.translated(0, -kStatbarTop));
  }
}

}  // namespace munchy::game::ui
