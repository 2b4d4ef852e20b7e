#pragma once
// The editor's grid view: the document drawn under 21 x 15 cells with a current cell; the press,
// drag and release of the left button and the cursor keys go to the DrawingSession, whose tool
// (Paint, or another drawing tool) draws, what it would draw shown as it grows (the session's
// Preview) until the release keeps it; the selection is outlined, and an armed
// paste's block floats over the grid, outlined, following the pointer or the cursor keys, put
// down by a click or Return and dropped by Escape. Drawn at a whole zoom factor (1, 2 or 3), each
// pixel of the grid a square of pixels, with the pointer read back through the same factor.
// Zoomed, a change repaints only the squares of the grid whose picture it changes. Owned by the
// editor window. A key 0 to 9 or A to F asks for the palette's tool of that code. To a screen
// reader it is a table of the level's cells (GridAccessible) whose focused cell follows the
// current cell; a cell's tooltip says the checker's problems with it.

#include <QImage>
#include <QWidget>

#include "editor/document/drawing_session.h"
#include "editor/document/editor_actions.h"
#include "editor/document/grid_painter.h"

namespace munchy::editor::ui {

class GridView : public QWidget {
  Q_OBJECT

 public:
  GridView(const EditorDocument& doc, const TileSet& tiles, EditorActions& commands, QWidget* parent);

  // Ends a drag in progress as its release would (a dialog took over, and the release goes to
  // it): the stroke so far is one change, and moves after it paint nothing.
  void CancelDrag();
  // The drawing tools the pointer and the keys drive.
  void SetDrawing(DrawingSession* session) { drawing_ = session; }
  // Edit's Paste: the copied block floats over the grid from the cell under the pointer, or from
  // the current cell with the pointer elsewhere. False when nothing was copied.
  bool ArmPaste();
  // Draws the grid factor times larger (1 to 3; others are taken as 1) and resizes the view.
  void SetZoom(int factor);
  int Zoom() const { return zoom_; }
  // After a change of the document or of what decorates it: the parts of the view whose picture
  // differs from what the screen shows are painted, once the event loop comes round (Update) or
  // at once (Repaint, where the document is whole).
  void UpdateChanged();
  void RepaintChanged();

  // What the grid shows, for its accessible table.
  const EditorDocument& Document() const { return doc_; }
  const std::vector<level::LevelProblem>& Problems() const { return actions_.Problems(); }
  GridCell CurrentCell() const { return {column_, row_}; }
  // Level cell (column, row), 1 to 19 and 1 to 13, in words (CellInWords), as the grid shows it
  // (a stroke held included).
  QString CellName(int column, int row) const;
  // The part of the view that shows grid cell (column 0 to 20, row 0 to 14), at the zoom.
  QRect CellArea(int column, int row) const;

 signals:
  // A key 0 to 9 or A to F: the tool of that cell code, "0" to "F", is asked for.
  void ToolKey(char code);

 protected:
  bool event(QEvent* event) override;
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
  // The pointer pressed or moved at a point of the view, handed to the session; the current cell
  // follows the cell the stroke reached.
  void DrawAt(const QPoint& pointer, bool press);
  // The unzoomed grid pixel under a point of the view.
  QPoint GridPoint(const QPoint& p) const;
  // The keys an armed paste takes: true when the key was one of them.
  bool PasteKey(QKeyEvent* event);
  // Draws the grid as it is now, decoration and a paste in flight included, unzoomed.
  void Render(QImage& target) const;
  // The part of the view, in its own pixels, whose picture differs from what the screen shows.
  QRegion ChangedRegion();
  // Tells a screen reader what changed since it was last told: another level (the table's
  // model), the current cell moved (its focus) or its words changed (its name).
  void TellAccessibility();

  const EditorDocument& doc_;
  const TileSet& tiles_;
  EditorActions& actions_;
  QImage image_;
  QImage shown_;                // zoomed: what the screen shows, unzoomed; null until a paint covered it all
  QImage next_;                 // the grid drawn to be compared with shown_
  bool changePending_ = false;  // an UpdateChanged waits for the event loop
  int zoom_ = 1;
  int column_ = 1, row_ = 1;  // the current cell
  bool dragging_ = false;
  GridCell hover_{-1, -1};  // the cell under the pointer, -1 off the grid
  DrawingSession* drawing_ = nullptr;
  // What a screen reader was last told.
  std::string toldPicture_;
  bool toldOpen_ = false;
  bool toldFocus_ = false;
  GridCell toldCell_{-1, -1};
  QString toldName_;
};

}  // namespace munchy::editor::ui
