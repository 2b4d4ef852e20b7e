#include "editor/window/grid_view.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QToolTip>
#include <algorithm>
#include <cstring>

#include "editor/document/cell_words.h"
#include "editor/window/grid_accessible.h"

namespace munchy::editor::ui {

namespace {

// Qt's accessible interface for a widget is made, and kept, at the first change the widget
// makes while it is built: the grid's own must be known before then.
QWidget* WithGridAccessible(QWidget* parent) {
  InstallGridAccessible();
  return parent;
}

}  // namespace

GridView::GridView(const EditorDocument& doc, const TileSet& tiles, EditorActions& commands, QWidget* parent)
    : QWidget(WithGridAccessible(parent)), doc_(doc), tiles_(tiles), actions_(commands) {
  setObjectName("GridView");
  setFixedSize(kGridWidth, kGridHeight);
  // The grid is the level's: never mirrored by a translation written right to left.
  setLayoutDirection(Qt::LeftToRight);
  setFocusPolicy(Qt::StrongFocus);
  // The pointer is followed with no button held too: an armed paste shows where it would land.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setEnabled(false);
}

QString GridView::CellName(int column, int row) const {
  return CellInWords(actions_.ShownRows(), actions_.Problems(), doc_.DocumentOpen, column, row);
}

QRect GridView::CellArea(int column, int row) const {
  const platform::Rect r = GridCellRect(column, row);
  return QRect(r.Left * zoom_, r.Top * zoom_, r.Width() * zoom_, r.Height() * zoom_);
}

bool GridView::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  // A cell's tooltip says its problems; a left border cell those of its row as a whole.
  const auto* help = static_cast<QHelpEvent*>(event);
  const QPoint p = GridPoint(help->pos());
  int column = 0, row = 0;
  QStringList said;
  if (doc_.DocumentOpen && GridCellAt(p.x(), p.y(), column, row)) {
    if (level::IsInsideGrid(column, row))
      said = CellProblems(actions_.Problems(), column, row, false);
    else if (column == 0)
      said = CellProblems(actions_.Problems(), 0, row, false);
  }
  if (said.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), said.join('\n'), this, CellArea(column, row));
  }
  return true;
}

void GridView::TellAccessibility() {
  if (!QAccessible::isActive()) return;
  const bool otherLevel = doc_.PicturePath != toldPicture_ || doc_.DocumentOpen != toldOpen_;
  if (otherLevel) {
    toldPicture_ = doc_.PicturePath;
    toldOpen_ = doc_.DocumentOpen;
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
  }
  const GridCell at{column_, row_};
  if (!level::IsInsideGrid(at.column, at.row)) return;
  const QString name = CellName(at.column, at.row);
  const bool focused = hasFocus();
  const int index = GridAccessible::CellIndex(at.row - 1, at.column - 1);
  if (focused && (otherLevel || !toldFocus_ || !(at == toldCell_))) {
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
  } else if (at == toldCell_ && name != toldName_) {
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    renamed.setChild(index);
    QAccessible::updateAccessibility(&renamed);
  }
  toldFocus_ = focused;
  toldCell_ = at;
  toldName_ = name;
}

void GridView::Render(QImage& target) const {
  GridDecor decor;
  decor.problems = &actions_.Problems();
  decor.currentColumn = column_;
  decor.currentRow = row_;
  decor.focused = hasFocus();
  // What floats over the grid shows as if put down.
  const std::optional<level::LevelRows> preview = drawing_ ? drawing_->Preview() : std::nullopt;
  if (preview) decor.rows = &*preview;
  RenderGrid(target, doc_, tiles_, decor);
  // The outlines are drawn into the grid's own picture, so that they grow with the cells at any
  // zoom: a white line under a broken black one.
  const auto outline = [&target](int left, int top, int right, int bottom, Qt::PenStyle style) {
    QPainter painter(&target);
    const platform::Rect first = GridCellRect(left, top);
    const platform::Rect last = GridCellRect(std::min(right, kGridColumnsShown - 1),
                                             std::min(bottom, kGridRowsShown - 1));
    const QRect block(QPoint(first.Left, first.Top), QPoint(last.Right - 1, last.Bottom - 1));
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine));
    painter.drawRect(block);
    painter.setPen(QPen(Qt::black, 2, style));
    painter.drawRect(block);
  };
  if (drawing_ && drawing_->Tool() == DrawingTool::Select && drawing_->HasSelection()) {
    const CellRect s = drawing_->Selection();
    outline(s.left, s.top, s.right, s.bottom, Qt::DashLine);
  }
  // An armed paste: the floating block's outline, where a click or Return would put it.
  if (drawing_ && drawing_->PasteArmed()) {
    const GridCell at = drawing_->PasteAt();
    const MazeClip& clip = drawing_->Clip();
    outline(at.column, at.row, at.column + clip.Width() - 1, at.row + clip.Height() - 1, Qt::DotLine);
  }
}

void GridView::paintEvent(QPaintEvent* event) {
  Render(image_);
  {
    QPainter painter(this);
    if (zoom_ == 1) {
      painter.drawImage(0, 0, image_);
    } else {
      // Scaled by a whole factor with no smoothing (the painter's default): each grid pixel
      // becomes a square of its own colour.
      painter.drawImage(QRect(0, 0, kGridWidth * zoom_, kGridHeight * zoom_), image_);
    }
  }
  // What the screen now shows, in the grid's own pixels: the part of the picture this paint
  // covered whole. The rest of what was shown before stays as it was. At 1x it is not kept.
  if (zoom_ == 1) return;
  if (shown_.size() != image_.size()) {
    if (QRegion(rect()).subtracted(event->region()).isEmpty()) shown_ = image_.copy();
    return;
  }
  QRegion covered;
  for (const QRect& r : event->region()) {
    const QRect inside(QPoint((r.left() + zoom_ - 1) / zoom_, (r.top() + zoom_ - 1) / zoom_),
                       QPoint((r.right() + 1) / zoom_ - 1, (r.bottom() + 1) / zoom_ - 1));
    if (inside.isValid()) covered += inside;
  }
  QPainter keep(&shown_);
  keep.setClipRegion(covered);
  keep.drawImage(0, 0, image_);
}

QRegion GridView::ChangedRegion() {
  // At 1x the whole grid goes to the screen in less time than it takes to draw it again to
  // compare; before the first whole paint nothing is known to show.
  if (zoom_ == 1 || shown_.size() != QSize(kGridWidth, kGridHeight)) return QRegion(rect());
  Render(next_);
  // Compared in squares of kChangeTile pixels, each changed one asked for whole.
  constexpr int kChangeTile = 16;
  QRegion changed;
  for (int top = 0; top < kGridHeight; top += kChangeTile) {
    const int bottom = std::min(top + kChangeTile, kGridHeight);
    for (int left = 0; left < kGridWidth; left += kChangeTile) {
      const int width = std::min(kChangeTile, kGridWidth - left);
      const std::size_t bytes = static_cast<std::size_t>(width) * sizeof(QRgb);
      bool same = true;
      for (int y = top; y < bottom && same; ++y)
        same = std::memcmp(next_.constScanLine(y) + left * sizeof(QRgb), shown_.constScanLine(y) + left * sizeof(QRgb),
                           bytes) == 0;
      if (!same) changed += QRect(left * zoom_, top * zoom_, width * zoom_, (bottom - top) * zoom_);
    }
  }
  return changed;
}

void GridView::UpdateChanged() {
  // Looked at once the event that asked is over, as a paint would be: the document may be half
  // way through a change now (a picture being opened when the focus moves).
  if (changePending_) return;
  changePending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        changePending_ = false;
        const QRegion changed = ChangedRegion();
        if (!changed.isEmpty()) update(changed);
        TellAccessibility();
      },
      Qt::QueuedConnection);
}

void GridView::RepaintChanged() {
  const QRegion changed = ChangedRegion();
  if (!changed.isEmpty()) repaint(changed);
  TellAccessibility();
}

bool GridView::ArmPaste() {
  if (!drawing_) return false;
  const bool armed = drawing_->ArmPaste(hover_.column >= 0 ? hover_ : GridCell{column_, row_});
  UpdateChanged();
  return armed;
}

void GridView::SetZoom(int factor) {
  zoom_ = factor >= 1 && factor <= 3 ? factor : 1;
  setFixedSize(kGridWidth * zoom_, kGridHeight * zoom_);
  shown_ = QImage();
  update();
}

QPoint GridView::GridPoint(const QPoint& p) const {
  // Rounded toward minus infinity, so a point just left of or above the view stays outside.
  auto down = [this](int v) { return v >= 0 ? v / zoom_ : -((-v + zoom_ - 1) / zoom_); };
  return {down(p.x()), down(p.y())};
}

void GridView::DrawAt(const QPoint& pointer, bool press) {
  const QPoint p = GridPoint(pointer);
  const std::optional<GridCell> reached = press ? drawing_->PressAt(p.x(), p.y()) : drawing_->MoveAt(p.x(), p.y());
  if (press && drawing_->UpdateHeld()) dragging_ = true;
  if (reached) {
    column_ = reached->column;
    row_ = reached->row;
  }
  UpdateChanged();
}

void GridView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !drawing_) return;
  DrawAt(event->position().toPoint(), true);
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
  {
    // The cell under the pointer, read through the zoom; a line between cells keeps the last.
    int column = -1, row = -1;
    const QPoint p = GridPoint(event->position().toPoint());
    if (GridCellAt(p.x(), p.y(), column, row)) {
      hover_ = {column, row};
    } else if (!QRect(0, 0, kGridWidth, kGridHeight).contains(p)) {
      hover_ = {-1, -1};
    }
  }
  if (!dragging_ && drawing_ && drawing_->PasteArmed() && hover_.column >= 0 && !(drawing_->PasteAt() == hover_)) {
    drawing_->MovePaste(hover_);
    UpdateChanged();
  }
  // A command that arrived during the drag ended its stroke: the rest of the drag draws nothing.
  if (dragging_ && !drawing_->UpdateHeld()) CancelDrag();
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
  DrawAt(event->position().toPoint(), false);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging_) return;
  dragging_ = false;
  drawing_->Release();
  UpdateChanged();
}

bool GridView::PasteKey(QKeyEvent* event) {
  if (!drawing_ || !drawing_->PasteArmed() || dragging_) return false;
  switch (event->key()) {
    case Qt::Key_Left: drawing_->NudgePaste(-1, 0); break;
    case Qt::Key_Right: drawing_->NudgePaste(1, 0); break;
    case Qt::Key_Up: drawing_->NudgePaste(0, -1); break;
    case Qt::Key_Down: drawing_->NudgePaste(0, 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: drawing_->PlacePaste(); break;
    case Qt::Key_Escape: drawing_->DropPaste(); break;
    default: return false;
  }
  UpdateChanged();
  return true;
}

void GridView::keyPressEvent(QKeyEvent* event) {
  if (PasteKey(event)) return;
  // 0 to 9 and A to F, on the keypad too: the palette's tool of that code.
  if (!(event->modifiers() & ~Qt::KeypadModifier) && !dragging_) {
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
      emit ToolKey(level::HexDigit(key - Qt::Key_0));
      return;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_F) {
      emit ToolKey(level::HexDigit(10 + key - Qt::Key_A));
      return;
    }
  }
  if (drawing_ && !dragging_) {
    // Return puts down the room the keys drew, Escape drops it (or the selection).
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
      const bool done = key == Qt::Key_Escape ? drawing_->KeyCancel() : drawing_->KeyApply();
      if (done)
        UpdateChanged();
      else
        QWidget::keyPressEvent(event);
      return;
    }
  }
  int dc = 0, dr = 0, dir = level::dirNone;
  switch (event->key()) {
    case Qt::Key_Left: dc = -1, dir = level::dirLeft; break;
    case Qt::Key_Right: dc = 1, dir = level::dirRight; break;
    case Qt::Key_Up: dr = -1, dir = level::dirUp; break;
    case Qt::Key_Down: dr = 1, dir = level::dirDown; break;
    default: QWidget::keyPressEvent(event); return;
  }
  if (dragging_ && !drawing_->UpdateHeld()) CancelDrag();
  if (dragging_ || !drawing_) return;
  const GridCell from{column_, row_}, to{column_ + dc, row_ + dr};
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  if (shift && drawing_->Tool() == DrawingTool::Wall) {
    // The side of the current cell toward the key walled; the current cell stays.
    if (level::IsInsideGrid(column_, row_)) drawing_->KeyWall(from, dir);
    UpdateChanged();
    return;
  }
  // The current cell moves. With Paint the keys paint the cells it reaches, with Path they
  // draw the corridor it moves along and with Erase they empty the cells it passes; with Shift,
  // Room and Select draw the rectangle from where the first such key left.
  if (level::IsInsideGrid(to.column, to.row)) {
    drawing_->KeyStep(from, to, shift);
    column_ = to.column;
    row_ = to.row;
    UpdateChanged();
  }
}

void GridView::leaveEvent(QEvent*) {
  // A floating paste stays where it was last, for the keys to move on from.
  hover_ = {-1, -1};
}

void GridView::focusInEvent(QFocusEvent*) { UpdateChanged(); }
void GridView::focusOutEvent(QFocusEvent*) { UpdateChanged(); }

void GridView::CancelDrag() {
  if (!dragging_) return;
  dragging_ = false;
  if (drawing_) drawing_->Release();
}

void GridView::changeEvent(QEvent* event) {
  // A grid disabled in the middle of a drag ends the drag.
  if (event->type() == QEvent::EnabledChange && !isEnabled()) CancelDrag();
  QWidget::changeEvent(event);
}

}  // namespace munchy::editor::ui
