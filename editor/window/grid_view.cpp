#include "editor/window/grid_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace munchy::editor::ui {

GridView::GridView(const EditorDocument& doc, const TileSet& tiles, EditorCommands& commands, QWidget* parent)
    : QWidget(parent), doc_(doc), tiles_(tiles), commands_(commands) {
  setObjectName("GridView");
  setFixedSize(kGridWidth, kGridHeight);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setEnabled(false);
}

void GridView::paintEvent(QPaintEvent*) {
  GridDecor decor;
  decor.problems = &commands_.Problems();
  decor.currentColumn = column_;
  decor.currentRow = row_;
  decor.focused = hasFocus();
  RenderGrid(image_, doc_, tiles_, decor);
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

void GridView::Select(int column, int row) {
  if (commands_.PaintCell(column, row)) {
    column_ = column;
    row_ = row;
    update();
  }
}

void GridView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  int column = 0, row = 0;
  const QPoint p = event->position().toPoint();
  dragging_ = true;
  commands_.BeginStroke();
  if (GridCellAt(p.x(), p.y(), column, row)) {
    dragColumn_ = column;
    dragRow_ = row;
    Select(column, row);
  }
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
  // A command that arrived during the drag ended its stroke: the rest of the drag paints nothing.
  if (dragging_ && !commands_.InStroke()) CancelDrag();
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
  int column = 0, row = 0;
  const QPoint p = event->position().toPoint();
  if (!rect().contains(p)) {
    // Off the grid the path is unknown: the next cell reached starts afresh.
    dragColumn_ = dragRow_ = -1;
    return;
  }
  if (!GridCellAt(p.x(), p.y(), column, row) || (column == dragColumn_ && row == dragRow_)) return;
  // A fast pointer reports a position every few milliseconds and may jump several cells at
  // once: every cell on the straight way from the last one is painted, as the pointer crossed it.
  if (dragColumn_ >= 0) {
    const int dc = column - dragColumn_, dr = row - dragRow_;
    const int steps = std::max(std::abs(dc), std::abs(dr));
    for (int i = 1; i < steps; ++i) {
      const int c = dragColumn_ + (dc * i + (dc >= 0 ? steps / 2 : -(steps / 2))) / steps;
      const int r = dragRow_ + (dr * i + (dr >= 0 ? steps / 2 : -(steps / 2))) / steps;
      Select(c, r);
    }
  }
  dragColumn_ = column;
  dragRow_ = row;
  Select(column, row);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging_) return;
  dragging_ = false;
  dragColumn_ = dragRow_ = -1;
  commands_.EndStroke();
}

void GridView::keyPressEvent(QKeyEvent* event) {
  int dc = 0, dr = 0;
  switch (event->key()) {
    case Qt::Key_Left: dc = -1; break;
    case Qt::Key_Right: dc = 1; break;
    case Qt::Key_Up: dr = -1; break;
    case Qt::Key_Down: dr = 1; break;
    default: QWidget::keyPressEvent(event); return;
  }
  if (dragging_ && !commands_.InStroke()) CancelDrag();
  if (dragging_) return;
  commands_.BeginStroke();
  Select(column_ + dc, row_ + dr);
  commands_.EndStroke();
}

void GridView::focusInEvent(QFocusEvent*) { update(); }
void GridView::focusOutEvent(QFocusEvent*) { update(); }

void GridView::CancelDrag() {
  if (!dragging_) return;
  dragging_ = false;
  dragColumn_ = dragRow_ = -1;
  commands_.EndStroke();
}

void GridView::changeEvent(QEvent* event) {
  // A grid disabled in the middle of a drag ends the drag.
  if (event->type() == QEvent::EnabledChange && !isEnabled()) CancelDrag();
  QWidget::changeEvent(event);
}

}  // namespace munchy::editor::ui
