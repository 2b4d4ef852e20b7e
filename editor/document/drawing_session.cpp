/*
 * Routes the pointer and the keys over the maze grid to one drawing tool and turns the rows it
 * answers into changes of the document. A pointer drag goes from PressAt and MoveAt, which turn
 * pixels into a cell and a side, to Press and Move, and Show hands the tool's rows to
 * EditorActions until Release ends the stroke. Keys hold no stroke: their rows go through
 * KeyApplied in one go. A paste armed stands in for the chosen tool under the pointer and in
 * Preview. EditorActions can end a stroke by itself, so held_ is brought up to date by UpdateHeld
 * before it is relied on.
 */
#include "editor/document/drawing_session.h"

#include <algorithm>
#include <utility>

#include "editor/document/grid_painter.h"

using namespace munchy::level;

namespace munchy::editor {

// The class declares tools_ and clip_ before the tools, so both are already constructed when they
// are passed on here.
DrawingSession::DrawingSession(EditorActions& commands, const EditorDocument& doc)
    : actions_(commands),
      doc_(doc),
      paint_(doc),
      path_(tools_),
      wall_(tools_),
      erase_(tools_),
      room_(tools_),
      paste_(tools_, clip_) {
  actions_.Watch(*this);
}

editor::Tool& DrawingSession::Chosen() { return const_cast<editor::Tool&>(std::as_const(*this).Chosen()); }

const editor::Tool& DrawingSession::Chosen() const {
  switch (tool_) {
    case DrawingTool::Paint: return paint_;
    case DrawingTool::Path: return path_;
    case DrawingTool::Wall: return wall_;
    case DrawingTool::Erase: return erase_;
    case DrawingTool::Room: return room_;
    case DrawingTool::Select: break;
  }
  return select_;
}

editor::Tool& DrawingSession::Active() { return paste_.Armed() ? paste_ : Chosen(); }

const editor::Tool& DrawingSession::Active() const { return paste_.Armed() ? paste_ : Chosen(); }

void DrawingSession::SetTool(DrawingTool tool) {
  // The stroke is kept as its undo step, not dropped.
  if (held_) Release();
  Chosen().EndKeys();
  tool_ = tool;
  // The selection and a paste belong to the Select tool: another tool leaves them, so that
  // Delete or a mirror never acts on a selection no longer shown.
  if (tool != DrawingTool::Select) {
    paste_.Cancel();
    select_.Cancel();
  }
}

CellBorder DrawingSession::BorderAt(int x, int y) {
  int column = 0, row = 0;
  if (!GridCellAt(x, y, column, row)) return {};
  const platform::Rect r = GridCellRect(column, row);
  // Distances to the four sides; the nearest wins, up and left on a tie.
  const int up = y - r.Top, down = r.Bottom - 1 - y, left = x - r.Left, right = r.Right - 1 - x;
  // Right and Bottom lie one past the last pixel, hence the 1 taken off. In a cell from 10 to 30
  // both ways, pixel (12, 27) gives up 17, down 2, left 2, right 17: left is tested before down
  // and wins.
  const int nearest = std::min({up, down, left, right});
  const int dir = nearest == up ? dirUp : nearest == left ? dirLeft : nearest == down ? dirDown : dirRight;
  return {{column, row}, dir};
}

// ApplyRows and other commands end the stroke without telling the session, which would leave held_
// on a tool whose stroke is gone.
bool DrawingSession::UpdateHeld() {
  // A selection drag changes no cell and holds no stroke of the commands.
  if (held_ && held_->WritesCells() && !actions_.InStroke()) std::exchange(held_, nullptr)->Release();
  return held_ != nullptr;
}

bool DrawingSession::Press(GridCell cell, int side) {
  if (held_) Release();
  if (!doc_.DocumentOpen) return false;
  editor::Tool& tool = Active();
  // A refused stroke returns before held_ is set, so no tool is held without a stroke to write
  // into.
  if (tool.WritesCells() && !actions_.BeginStroke()) return false;
  held_ = &tool;
  tool.Press(cell, side);
  Show();
  return true;
}

void DrawingSession::Move(GridCell cell, int side) {
  if (!UpdateHeld()) return;
  held_->Move(cell, side);
  Show();
}

// Needs held_ set. The tool works out the whole stroke anew from the rows at the press, so cells
// it no longer covers get their old codes back.
void DrawingSession::Show() {
  if (!held_->WritesCells()) return;
  const LevelRows& base = actions_.StrokeBase();
  const LevelRows rows = held_->Stroke(base);
  actions_.ShowStroke(held_->StepName(base, rows), rows);
}

void DrawingSession::Release() {
  if (!UpdateHeld()) return;
  // Cleared first: EndStroke calls the host, and an UpdateHeld from there would find the stroke
  // over and release the tool a second time.
  editor::Tool* tool = std::exchange(held_, nullptr);
  if (tool->WritesCells()) actions_.EndStroke();
  tool->Release();
}

std::optional<GridCell> DrawingSession::PressAt(int x, int y) {
  int column = 0, row = 0;
  GridCell cell = kNoCell;
  int side = dirNone;
  // A press on the one-pixel line after a cell takes that cell, left of or above the line, for
  // a tool that needs a first cell: the drag it starts would otherwise be lost whole.
  const bool first = Active().NeedsFirstCell();
  // The pixel itself is tried first, then one left, one up, and both. Where two lines cross, only
  // the last finds a cell.
  for (const auto& [dx, dy] : {std::pair{0, 0}, {-1, 0}, {0, -1}, {-1, -1}}) {
    if (GridCellAt(x + dx, y + dy, column, row)) {
      cell = {column, row};
      side = BorderAt(x + dx, y + dy).dir;
      break;
    }
    if (!first) break;
  }
  if (first && cell == kNoCell) return std::nullopt;
  if (!Press(cell, side)) return std::nullopt;
  return held_ ? held_->Reached() : std::nullopt;
}

std::optional<GridCell> DrawingSession::MoveAt(int x, int y) {
  if (!UpdateHeld()) return std::nullopt;
  int column = 0, row = 0;
  if (GridCellAt(x, y, column, row)) {
    Move({column, row}, BorderAt(x, y).dir);
    return held_ ? held_->Reached() : std::nullopt;
  }
  if (x < 0 || y < 0 || x >= kGridWidth || y >= kGridHeight) held_->Leave();
  return std::nullopt;
}

bool DrawingSession::KeyApplied(const editor::Tool& tool, const std::optional<LevelRows>& rows) {
  return rows && actions_.ApplyRows(tool.StepName(doc_.CellRows, *rows), *rows);
}

bool DrawingSession::KeyStep(GridCell from, GridCell to, bool shift) {
  if (UpdateHeld() || !doc_.DocumentOpen) return false;
  editor::Tool& tool = Chosen();
  return KeyApplied(tool, tool.KeyStep(doc_.CellRows, from, to, shift));
}

bool DrawingSession::KeyExtend(GridCell from, GridCell to) {
  if (!doc_.DocumentOpen || UpdateHeld()) return false;
  return Chosen().KeyExtend(from, to);
}

bool DrawingSession::KeyWall(GridCell cell, int dir) {
  if (!doc_.DocumentOpen || UpdateHeld()) return false;
  const editor::Tool& tool = Chosen();
  return KeyApplied(tool, tool.KeyBorder(doc_.CellRows, {cell, dir}));
}

bool DrawingSession::KeyApply() {
  if (paste_.Armed()) return PlacePaste();
  if (!doc_.DocumentOpen || UpdateHeld()) return false;
  editor::Tool& tool = Chosen();
  // Taken before EndKeys drops the room. The room must be gone before the rows are applied, since
  // that repaints the grid and Preview would still float it.
  const std::optional<LevelRows> rows = tool.Floating(doc_.CellRows);
  if (!rows) return false;
  tool.EndKeys();
  KeyApplied(tool, rows);
  return true;
}

bool DrawingSession::KeyCancel() {
  if (UpdateHeld()) return false;
  if (paste_.Cancel()) {
    Chosen().EndKeys();
    return true;
  }
  return Chosen().Cancel();
}

bool DrawingSession::Copy() {
  if (!HasSelection() || !doc_.DocumentOpen) return false;
  // Later edits don't reach the clip's source rectangle again: each Copy replaces the whole clip.
  clip_ = MazeClip::Copy(doc_.CellRows, Selection());
  return true;
}

bool DrawingSession::Cut() {
  if (!Copy()) return false;
  actions_.ApplyRows(QCoreApplication::translate("DrawingSession", "Cut"), tools_.Delete(doc_.CellRows, Selection()));
  return true;
}

bool DrawingSession::Delete() {
  if (!HasSelection() || !doc_.DocumentOpen) return false;
  actions_.ApplyRows(QCoreApplication::translate("DrawingSession", "Delete"),
                     tools_.Delete(doc_.CellRows, Selection()));
  return true;
}

bool DrawingSession::ArmPaste(GridCell at) {
  if (clip_.Empty()) return false;
  // Select is the one tool that SetTool lets keep a paste, so it is chosen before arming.
  SetTool(DrawingTool::Select);
  paste_.Arm(at);
  return true;
}

void DrawingSession::MovePaste(GridCell at) { paste_.MoveTo(at); }

void DrawingSession::NudgePaste(int dc, int dr) { paste_.Nudge(dc, dr); }

void DrawingSession::BeforeSettling() {
  if (paste_.Armed()) PlacePaste();
}

bool DrawingSession::PlacePaste() {
  if (!paste_.Armed() || !doc_.DocumentOpen || UpdateHeld()) return false;
  const std::optional<LevelRows> rows = paste_.Floating(doc_.CellRows);
  // The block is disarmed after its rows are taken and before they are applied, so the repaint
  // doesn't float it over itself.
  paste_.Cancel();
  KeyApplied(paste_, rows);
  return true;
}

std::optional<LevelRows> DrawingSession::Preview() const {
  if (!doc_.DocumentOpen) return std::nullopt;
  if (actions_.InStroke()) return actions_.StrokeRows();
  return Active().Floating(doc_.CellRows);
}

bool DrawingSession::MirrorLeftRight() {
  // The new rows are worked out from doc_.CellRows before ApplyRows could end a stroke, so the
  // stroke has to be in the document by now or the mirror would overwrite it.
  if (held_) Release();
  const CellRect rect = HasSelection() ? Selection() : CellRect::WholeGrid();
  return actions_.ApplyRows(QCoreApplication::translate("DrawingSession", "Mirror Left-Right"),
                            MazeTools::MirrorLeftRight(doc_.CellRows, rect));
}

bool DrawingSession::MirrorTopBottom() {
  if (held_) Release();
  const CellRect rect = HasSelection() ? Selection() : CellRect::WholeGrid();
  return actions_.ApplyRows(QCoreApplication::translate("DrawingSession", "Mirror Top-Bottom"),
                            MazeTools::MirrorTopBottom(doc_.CellRows, rect));
}

}  // namespace munchy::editor
