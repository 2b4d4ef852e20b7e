#include "editor/window/grid_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstdlib>

namespace munchy::editor::ui {

GridView::GridView(const EditorDocument& doc, const TileSet& tiles, EditorActions& commands, QWidget* parent)
    : QWidget(parent), doc_(doc), tiles_(tiles), actions_(commands) {
  setObjectName("GridView");
  setFixedSize(kGridWidth, kGridHeight);
  setFocusPolicy(Qt::StrongFocus);
  // The pointer is followed with no button held too: an armed paste shows where it would land.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setEnabled(false);
}

void GridView::paintEvent(QPaintEvent*) {
  GridDecor decor;
  decor.problems = &actions_.Problems();
  decor.currentColumn = column_;
  decor.currentRow = row_;
  decor.focused = hasFocus();
  RenderGrid(image_, doc_, tiles_, decor);
  if (drawing_ && drawing_->Tool() == DrawingTool::Select && drawing_->HasSelection()) {
    // Drawn into the grid's own picture, so that it grows with the cells at any zoom.
    QPainter outline(&image_);
    const CellRect s = drawing_->Selection();
    const platform::Rect first = GridCellRect(s.left, s.top), last = GridCellRect(s.right, s.bottom);
    outline.setPen(QPen(Qt::white, 2, Qt::SolidLine));
    outline.drawRect(QRect(QPoint(first.Left, first.Top), QPoint(last.Right - 1, last.Bottom - 1)));
    outline.setPen(QPen(Qt::black, 2, Qt::DashLine));
    outline.drawRect(QRect(QPoint(first.Left, first.Top), QPoint(last.Right - 1, last.Bottom - 1)));
  }
  QPainter painter(this);
  if (zoom_ == 1) {
    painter.drawImage(0, 0, image_);
  } else {
    // Scaled by a whole factor with no smoothing (the painter's default): each grid pixel
    // becomes a square of its own colour.
    painter.drawImage(QRect(0, 0, kGridWidth * zoom_, kGridHeight * zoom_), image_);
  }
  // An armed paste: the copied block's outline under the pointer, where the press would put it.
  if (drawing_ && drawing_->PasteArmed() && hover_.column >= 0) {
    const MazeClip& clip = drawing_->Clip();
    const platform::Rect first = GridCellRect(hover_.column, hover_.row);
    const platform::Rect last = GridCellRect(std::min(hover_.column + clip.Width() - 1, kGridColumnsShown - 1),
                                             std::min(hover_.row + clip.Height() - 1, kGridRowsShown - 1));
    const QRect block(QPoint(first.Left, first.Top), QPoint(last.Right - 1, last.Bottom - 1));
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine));
    painter.drawRect(block);
    painter.setPen(QPen(Qt::black, 2, Qt::DotLine));
    painter.drawRect(block);
  }
}

void GridView::SetZoom(int factor) {
  zoom_ = factor >= 1 && factor <= 3 ? factor : 1;
  setFixedSize(kGridWidth * zoom_, kGridHeight * zoom_);
  update();
}

QPoint GridView::GridPoint(const QPoint& p) const {
  // Rounded toward minus infinity, so a point just left of or above the view stays outside.
  auto down = [this](int v) { return v >= 0 ? v / zoom_ : -((-v + zoom_ - 1) / zoom_); };
  return {down(p.x()), down(p.y())};
}

void GridView::DrawAt(const QPoint& pointer, bool press) {
  const QPoint p = GridPoint(pointer);
  int column = 0, row = 0;
  QPoint at = p;
  // A press on the one-pixel line after a cell takes that cell, left of or above the line: the
  // drag it starts would otherwise be lost whole. A move on a line is passed over.
  if (press) {
    for (const QPoint step : {QPoint(0, 0), QPoint(-1, 0), QPoint(0, -1), QPoint(-1, -1)}) {
      if (GridCellAt(p.x() + step.x(), p.y() + step.y(), column, row)) {
        at = p + step;
        break;
      }
    }
  }
  if (!GridCellAt(at.x(), at.y(), column, row)) return;
  const CellBorder border = DrawingSession::BorderAt(at.x(), at.y());
  if (press) {
    if (drawing_->Press({column, row}, border.dir)) dragging_ = true;
  } else {
    drawing_->Move({column, row}, border.dir);
  }
  column_ = column;
  row_ = row;
  update();
}

void GridView::Select(int column, int row) {
  if (actions_.PaintCell(column, row)) {
    column_ = column;
    row_ = row;
    update();
  }
}

void GridView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (Drawing()) {
    DrawAt(event->position().toPoint(), true);
    return;
  }
  int column = 0, row = 0;
  const QPoint p = GridPoint(event->position().toPoint());
  dragging_ = true;
  actions_.BeginStroke();
  if (GridCellAt(p.x(), p.y(), column, row)) {
    dragColumn_ = column;
    dragRow_ = row;
    Select(column, row);
  }
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_ && drawing_ && drawing_->PasteArmed()) {
    int column = -1, row = -1;
    const QPoint p = event->position().toPoint();
    if (!GridCellAt(p.x(), p.y(), column, row)) column = row = -1;
    if (column != hover_.column || row != hover_.row) {
      hover_ = {column, row};
      update();
    }
  }
  // A command that arrived during the drag ended its stroke: the rest of the drag paints nothing.
  if (dragging_ && !Drawing() && !actions_.InStroke()) CancelDrag();
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
  if (Drawing()) {
    if (!drawing_->Held()) {
      dragging_ = false;
      return;
    }
    DrawAt(event->position().toPoint(), false);
    return;
  }
  int column = 0, row = 0;
  const QPoint p = GridPoint(event->position().toPoint());
  if (!QRect(0, 0, kGridWidth, kGridHeight).contains(p)) {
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
  if (Drawing()) {
    drawing_->Release();
    update();
    return;
  }
  actions_.EndStroke();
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
  if (dragging_ && !Drawing() && !actions_.InStroke()) CancelDrag();
  if (dragging_) return;
  if (Drawing()) {
    // The current cell moves; with Path chosen the keys draw the corridor it moves along, as
    // they paint with Paint. The other drawing tools draw nothing from the keys.
    if (level::IsInsideGrid(column_ + dc, row_ + dr)) {
      if (level::IsInsideGrid(column_, row_)) drawing_->KeyStep({column_, row_}, {column_ + dc, row_ + dr});
      column_ += dc;
      row_ += dr;
      update();
    }
    return;
  }
  actions_.BeginStroke();
  Select(column_ + dc, row_ + dr);
  actions_.EndStroke();
}

void GridView::leaveEvent(QEvent*) {
  hover_ = {-1, -1};
  update();
}

void GridView::focusInEvent(QFocusEvent*) { update(); }
void GridView::focusOutEvent(QFocusEvent*) { update(); }

void GridView::CancelDrag() {
  if (!dragging_) return;
  dragging_ = false;
  dragColumn_ = dragRow_ = -1;
  if (drawing_ && drawing_->Held()) drawing_->Release();
  actions_.EndStroke();
}

void GridView::changeEvent(QEvent* event) {
  // A grid disabled in the middle of a drag ends the drag.
  if (event->type() == QEvent::EnabledChange && !isEnabled()) CancelDrag();
  QWidget::changeEvent(event);
}

}  // namespace munchy::editor::ui
