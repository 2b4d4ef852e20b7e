#include "editor/document/drawing_session.h"

#include <algorithm>

#include "editor/document/grid_painter.h"

using namespace munchy::level;

namespace munchy::editor {

namespace {

QString StrokeName(DrawingTool tool, bool pasting) {
  if (pasting) return QCoreApplication::translate("DrawingSession", "Paste");
  switch (tool) {
    case DrawingTool::Path: return QCoreApplication::translate("DrawingSession", "Path");
    case DrawingTool::Wall: return QCoreApplication::translate("DrawingSession", "Wall");
    case DrawingTool::Erase: return QCoreApplication::translate("DrawingSession", "Erase");
    case DrawingTool::Room: return QCoreApplication::translate("DrawingSession", "Room");
    default: return QCoreApplication::translate("DrawingSession", "Draw");
  }
}

}  // namespace

void DrawingSession::SetTool(DrawingTool tool) {
  if (held_) Release();
  tool_ = tool;
  keyRect_ = false;
  // The selection and a paste belong to the Select tool: another tool leaves them, so that
  // Delete or a mirror never acts on a selection no longer shown.
  if (tool != DrawingTool::Select) {
    pasteArmed_ = false;
    selection_ = {};
  }
}

CellBorder DrawingSession::BorderAt(int x, int y) {
  int column = 0, row = 0;
  if (!GridCellAt(x, y, column, row)) return {};
  const platform::Rect r = GridCellRect(column, row);
  // Distances to the four sides; the nearest wins, up and left on a tie.
  const int up = y - r.Top, down = r.Bottom - 1 - y, left = x - r.Left, right = r.Right - 1 - x;
  const int nearest = std::min({up, down, left, right});
  const int dir = nearest == up ? dirUp : nearest == left ? dirLeft : nearest == down ? dirDown : dirRight;
  return {{column, row}, dir};
}

bool DrawingSession::Held() {
  // A selection drag changes no cell and holds no stroke of the commands.
  const bool selecting = tool_ == DrawingTool::Select && !pasting_;
  if (held_ && !selecting && !actions_.InStroke()) {
    held_ = false;
    pasting_ = false;
  }
  return held_;
}

bool DrawingSession::Press(GridCell cell, int side) {
  if (held_) Release();
  const bool pasting = tool_ == DrawingTool::Select && pasteArmed_;
  if (tool_ == DrawingTool::Paint || !doc_.DocumentOpen) return false;
  keyRect_ = false;
  cells_.clear();
  borders_.clear();
  anchor_ = corner_ = cell;
  if (tool_ == DrawingTool::Select && !pasting) {
    selection_ = CellRect::Normalised(cell, cell).ClippedToGrid();
    held_ = true;
    return true;
  }
  if (!actions_.BeginToolStroke(StrokeName(tool_, pasting))) return false;
  held_ = true;
  pasting_ = pasting;
  pasteArmed_ = false;
  Move(cell, side);
  return true;
}

void DrawingSession::Move(GridCell cell, int side) {
  if (!Held()) return;
  corner_ = cell;
  switch (tool_) {
    case DrawingTool::Select:
      if (!pasting_) {
        selection_ = CellRect::Normalised(anchor_, cell).ClippedToGrid();
        return;
      }
      break;
    case DrawingTool::Wall:
      if (IsDirection(side) && std::find(borders_.begin(), borders_.end(), CellBorder{cell, side}) == borders_.end())
        borders_.push_back({cell, side});
      break;
    default:
      if (cells_.empty() || !(cells_.back() == cell)) cells_.push_back(cell);
      break;
  }
  actions_.ShowToolStroke(StrokeRows());
}

LevelRows DrawingSession::StrokeRows() const {
  const LevelRows& base = actions_.ToolStrokeBase();
  if (pasting_) return tools_.Paste(base, clip_, PasteInside(corner_));
  switch (tool_) {
    case DrawingTool::Path: return tools_.Path(base, cells_);
    case DrawingTool::Wall: return tools_.Wall(base, borders_);
    case DrawingTool::Erase: return tools_.Erase(base, MazeTools::Joined(cells_));
    case DrawingTool::Room: return tools_.Room(base, CellRect::Normalised(anchor_, corner_));
    default: return base;
  }
}

void DrawingSession::Release() {
  const bool stroke = Held() && (tool_ != DrawingTool::Select || pasting_);
  held_ = false;
  pasting_ = false;
  if (stroke) actions_.EndStroke();
}

bool DrawingSession::KeyStep(GridCell from, GridCell to) {
  if (Held()) return false;
  keyRect_ = false;
  if (!doc_.DocumentOpen) return false;
  switch (tool_) {
    case DrawingTool::Path: return actions_.ApplyRows(QCoreApplication::translate("DrawingSession", "Path"), tools_.Path(doc_.CellRows, {from, to}));
    case DrawingTool::Erase:
      return actions_.ApplyRows(QCoreApplication::translate("DrawingSession", "Erase"), tools_.Erase(doc_.CellRows, MazeTools::Joined({from, to})));
    default: return false;
  }
}

bool DrawingSession::KeyExtend(GridCell from, GridCell to) {
  if ((tool_ != DrawingTool::Room && tool_ != DrawingTool::Select) || !doc_.DocumentOpen || Held()) return false;
  if (!keyRect_) keyAnchor_ = from;
  keyRect_ = true;
  keyCorner_ = to;
  if (tool_ == DrawingTool::Select) selection_ = CellRect::Normalised(keyAnchor_, keyCorner_).ClippedToGrid();
  return true;
}

bool DrawingSession::KeyWall(GridCell cell, int dir) {
  if (tool_ != DrawingTool::Wall || !IsDirection(dir) || !doc_.DocumentOpen || Held()) return false;
  return actions_.ApplyRows(QCoreApplication::translate("DrawingSession", "Wall"), tools_.Wall(doc_.CellRows, {CellBorder{cell, dir}}));
}

bool DrawingSession::KeyApply() {
  if (pasteArmed_) return PlacePaste();
  if (!keyRect_ || tool_ != DrawingTool::Room || !doc_.DocumentOpen || Held()) return false;
  keyRect_ = false;
  actions_.ApplyRows(QCoreApplication::translate("DrawingSession", "Room"), tools_.Room(doc_.CellRows, CellRect::Normalised(keyAnchor_, keyCorner_)));
  return true;
}

bool DrawingSession::KeyCancel() {
  if (Held()) return false;
  if (pasteArmed_ || (keyRect_ && tool_ == DrawingTool::Room)) {
    pasteArmed_ = false;
    keyRect_ = false;
    return true;
  }
  keyRect_ = false;
  if (!HasSelection()) return false;
  selection_ = {};
  return true;
}

bool DrawingSession::Copy() {
  if (!HasSelection() || !doc_.DocumentOpen) return false;
  clip_ = MazeClip::Copy(doc_.CellRows, selection_);
  return true;
}

bool DrawingSession::Cut() {
  if (!Copy()) return false;
  actions_.ApplyRows(QCoreApplication::translate("DrawingSession", "Cut"), tools_.Delete(doc_.CellRows, selection_));
  return true;
}

bool DrawingSession::Delete() {
  if (!HasSelection() || !doc_.DocumentOpen) return false;
  actions_.ApplyRows(QCoreApplication::translate("DrawingSession", "Delete"), tools_.Delete(doc_.CellRows, selection_));
  return true;
}

GridCell DrawingSession::PasteInside(GridCell at) const {
  // A block is never larger than the grid: it was copied from inside it.
  return {std::clamp(at.column, 1, std::max(1, kGridColumns - clip_.Width() + 1)),
          std::clamp(at.row, 1, std::max(1, kGridRows - clip_.Height() + 1))};
}

bool DrawingSession::ArmPaste(GridCell at) {
  if (clip_.Empty()) return false;
  SetTool(DrawingTool::Select);
  pasteArmed_ = true;
  pasteAt_ = PasteInside(at);
  return true;
}

void DrawingSession::MovePaste(GridCell at) {
  if (pasteArmed_) pasteAt_ = PasteInside(at);
}

void DrawingSession::NudgePaste(int dc, int dr) {
  if (pasteArmed_) pasteAt_ = PasteInside({pasteAt_.column + dc, pasteAt_.row + dr});
}

void DrawingSession::BeforeSettling() {
  if (pasteArmed_) PlacePaste();
}

bool DrawingSession::PlacePaste() {
  if (!pasteArmed_ || !doc_.DocumentOpen || Held()) return false;
  pasteArmed_ = false;
  actions_.ApplyRows(QCoreApplication::translate("DrawingSession", "Paste"), tools_.Paste(doc_.CellRows, clip_, pasteAt_));
  return true;
}

std::optional<LevelRows> DrawingSession::Preview() const {
  if (!doc_.DocumentOpen) return std::nullopt;
  if (pasteArmed_) return tools_.Paste(doc_.CellRows, clip_, pasteAt_);
  if (keyRect_ && tool_ == DrawingTool::Room)
    return tools_.Room(doc_.CellRows, CellRect::Normalised(keyAnchor_, keyCorner_));
  return std::nullopt;
}

bool DrawingSession::MirrorLeftRight() {
  if (held_) Release();
  const CellRect rect = HasSelection() ? selection_ : CellRect::WholeGrid();
  return actions_.ApplyRows(QCoreApplication::translate("DrawingSession", "Mirror Left-Right"), MazeTools::MirrorLeftRight(doc_.CellRows, rect));
}

bool DrawingSession::MirrorTopBottom() {
  if (held_) Release();
  const CellRect rect = HasSelection() ? selection_ : CellRect::WholeGrid();
  return actions_.ApplyRows(QCoreApplication::translate("DrawingSession", "Mirror Top-Bottom"), MazeTools::MirrorTopBottom(doc_.CellRows, rect));
}

}  // namespace munchy::editor
