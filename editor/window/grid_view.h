#pragma once
// The editor's grid view: the document drawn under 21 x 15 cells with a current cell, painted by
// click, by a drag with the left button held and by the cursor keys; with a drawing tool chosen
// the press, drag and release go to the DrawingSession, the selection is outlined, and so is an
// armed paste's block under the pointer. Owned by the editor window.

#include <QImage>
#include <QWidget>

#include "editor/document/drawing_session.h"
#include "editor/document/editor_commands.h"
#include "editor/document/grid_painter.h"

namespace munchy::editor::ui {

class GridView : public QWidget {
  Q_OBJECT

 public:
  GridView(const EditorDocument& doc, const TileSet& tiles, EditorCommands& commands, QWidget* parent);

  int CurrentColumn() const { return column_; }
  int CurrentRow() const { return row_; }
  // Ends a drag in progress as its release would (a dialog took over, and the release goes to
  // it): the stroke so far is one change, and moves after it paint nothing.
  void CancelDrag();
  // The drawing tools the pointer drives when one other than Paint is chosen.
  void SetDrawing(DrawingSession* session) { drawing_ = session; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Asks the rules to select (and so paint) a cell; the current cell moves only if allowed.
  void Select(int column, int row);
  // True when the pointer goes to a drawing tool rather than painting.
  bool Drawing() const { return drawing_ && drawing_->Tool() != DrawingTool::Paint; }
  void DrawAt(const QPoint& p, bool press);

  const EditorDocument& doc_;
  const TileSet& tiles_;
  EditorCommands& commands_;
  QImage image_;
  int column_ = 1, row_ = 1;          // the current cell
  int dragColumn_ = -1, dragRow_ = -1; // the cell the pointer was last in during a drag
  bool dragging_ = false;
  GridCell hover_{-1, -1};            // the cell under the pointer while a paste is armed
  DrawingSession* drawing_ = nullptr;
};

}  // namespace munchy::editor::ui
