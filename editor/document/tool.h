#pragma once
// A drawing tool as the DrawingSession drives it: one stroke from the pointer's press through
// its moves to the release, shown while the button is held as the rows it would make (Stroke,
// over the rows the stroke started from) and kept at the release as one undo step named by the
// tool; and the tool from the keys. Each tool is a class of its own (PaintTool, PathTool,
// WallTool, EraseTool, RoomTool, SelectTool, PasteTool); a tool holds what its stroke and the
// keys did so far, never the document, which only the session's EditorActions writes.

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "editor/document/maze_grid.h"
#include "level/cells.h"

namespace munchy::editor {

// Where the pointer is in no cell: a press on the line between cells for a tool that needs no
// first cell (Tool::NeedsFirstCell).
inline constexpr GridCell kNoCell{-1, -1};

class Tool {
 public:
  virtual ~Tool() = default;

  // The pointer. Press starts a stroke in `cell`, the pointer nearest its side `side` (a
  // direction, or dirNone; the Wall tool reads it); each Move goes on to another cell; Leave
  // says the pointer left the grid, where it went meanwhile unknown; Release ends the stroke
  // (the session keeps what Stroke gave last). The border cells round the 19 x 13 are passed
  // too: each tool knows what a cell outside the grid means to it.
  virtual void Press(GridCell cell, int side) = 0;
  virtual void Move(GridCell cell, int side) = 0;
  virtual void Leave() {}
  virtual void Release() {}
  // True for a stroke that needs a first cell: a press on the line between two cells starts
  // it from the cell left of (above) the line. False for one that starts from no cell (Press
  // is given kNoCell), its first cell the next one the pointer enters.
  virtual bool NeedsFirstCell() const { return true; }
  // The cell the stroke reached last, where the current cell goes; nothing while it reached
  // none it takes.
  virtual std::optional<GridCell> Reached() const = 0;
  // False for a stroke that writes no cell (Select's marks the selection): it is no stroke of
  // the commands, and a command does not end it.
  virtual bool WritesCells() const { return true; }
  // The rows the stroke so far makes of `base`, the rows it started from: shown while the
  // button is held, kept by the release.
  virtual level::LevelRows Stroke(const level::LevelRows& base) const = 0;
  // The name of the undo step that turns `before` into `after` with this tool.
  virtual QString StepName(const level::LevelRows& before, const level::LevelRows& after) const = 0;

  // The keys, between strokes. A cursor key, Shift held or not, moving the current cell from
  // `from` to its neighbour `to` inside the grid: the rows it draws over `rows` as one undo
  // step, or nothing.
  virtual std::optional<level::LevelRows> KeyStep([[maybe_unused]] const level::LevelRows& rows,
                                                  [[maybe_unused]] GridCell from, [[maybe_unused]] GridCell to,
                                                  [[maybe_unused]] bool shift) {
    return std::nullopt;
  }
  // Shift and the cursor keys, the current cell moving from `from` to `to`: true when the tool
  // stretches a rectangle from the cell the first such key left (Room, Select).
  virtual bool KeyExtend([[maybe_unused]] GridCell from, [[maybe_unused]] GridCell to) { return false; }
  // Shift with a cursor key under Wall: the rows with `border` walled, or nothing.
  virtual std::optional<level::LevelRows> KeyBorder([[maybe_unused]] const level::LevelRows& rows,
                                                    [[maybe_unused]] CellBorder border) const {
    return std::nullopt;
  }
  // What floats over the grid between strokes, put down by Return (a room stretched by the
  // keys, a paste armed): the rows it would make of `rows`; nothing when nothing floats.
  virtual std::optional<level::LevelRows> Floating([[maybe_unused]] const level::LevelRows& rows) const {
    return std::nullopt;
  }
  // What the keys began is over: a rectangle being stretched ends, what floats is forgotten
  // (the session has put it down or dropped it). A press, a plain cursor key, Return and
  // another tool chosen end it.
  virtual void EndKeys() {}
  // Escape: what floats and what the tool holds from the keys dropped, with no trace in the
  // document; false when there was none.
  virtual bool Cancel() {
    EndKeys();
    return false;
  }
};

}  // namespace munchy::editor
