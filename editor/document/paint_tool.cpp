/*
 * Records a stroke as a list of cells with their tile codes, then writes them into rows on
 * request. Press and Move feed Paint, which adds to the list, and Stroke replays it over a copy of
 * the base rows. Release empties the list, so the stroke's rows must be taken before it.
 */
#include "editor/document/paint_tool.h"

#include "editor/document/cells_crossed.h"
#include "level/level_file.h"

using namespace munchy::level;

namespace munchy::editor {

void PaintTool::Press(GridCell cell, [[maybe_unused]] int side) {
  // Comes before the kNoCell test, so such a press still drops the earlier stroke.
  Release();
  if (cell == kNoCell) return;
  last_ = cell;
  Paint(cell);
}

void PaintTool::Move(GridCell cell, [[maybe_unused]] int side) {
  if (last_ && *last_ == cell) return;
  if (last_) {
    for (const GridCell& crossed : CellsCrossed(*last_, cell)) Paint(crossed);
  } else {
    Paint(cell);
  }
  last_ = cell;
}

void PaintTool::Release() {
  painted_.clear();
  last_.reset();
  reached_.reset();
}

void PaintTool::Paint(GridCell cell) {
  if (!IsInsideGrid(cell.column, cell.row)) return;
  painted_.emplace_back(cell, doc_.CurrentTool);
  reached_ = cell;
}

LevelRows PaintTool::Stroke(const LevelRows& base) const {
  LevelRows rows = base;
  // Replayed in order, so a cell painted twice keeps the later code.
  for (const auto& [cell, code] : painted_) rows = Painted(std::move(rows), cell, code);
  return rows;
}

std::optional<LevelRows> PaintTool::KeyStep(const LevelRows& rows, [[maybe_unused]] GridCell from, GridCell to,
                                            [[maybe_unused]] bool shift) {
  if (!IsInsideGrid(to.column, to.row)) return std::nullopt;
  return Painted(rows, to, doc_.CurrentTool);
}

LevelRows PaintTool::Painted(LevelRows rows, GridCell cell, char code) {
  if (!IsInsideGrid(cell.column, cell.row)) return rows;
  std::string& text = rows[static_cast<size_t>(cell.row - 1)];
  // A short row is padded first, or the write below could fall past its end.
  if (text.size() < static_cast<size_t>(kGridColumns)) text = PaddedRow(text);
  text[static_cast<size_t>(cell.column - 1)] = code;
  return rows;
}

QString PaintTool::StepNameFor(const LevelRows& before, const LevelRows& after) {
  // A cell whose code stays the same is not counted: three cells painted, one unchanged, gives 2.
  int changed = 0;
  for (int r = 1; r <= kGridRows; ++r)
    for (int c = 1; c <= kGridColumns; ++c) changed += CellAt(before, c, r) != CellAt(after, c, r) ? 1 : 0;
  // English says "Paint Cell" and "Paint 2 Cells": a message for each, the second with every
  // plural form of a language that has more.
  return changed == 1 ? QCoreApplication::translate("EditorActions", "Paint Cell")
                      : QCoreApplication::translate("EditorActions", "Paint %n Cells", nullptr, changed);
}

}  // namespace munchy::editor
