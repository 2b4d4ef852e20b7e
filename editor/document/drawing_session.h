#pragma once
// The drawing tools as the grid drives them: the tool chosen, symmetric drawing, the selection
// and the copied block. Each tool is a class behind one interface (tool.h); the session holds
// them and drives the one chosen, or a paste armed, from the grid's press, moves and release
// and from the keys. A stroke is shown as it grows (Preview) without the document being
// written, and kept at the release as one undo step (EditorActions' held stroke); what floats
// over the grid from the keys, or a paste armed, is shown the same way until Return puts it
// down. The grid view and the Tools menu use it; the tests drive it with cells.

#include <QString>
#include <optional>

#include "editor/document/editor_actions.h"
#include "editor/document/erase_tool.h"
#include "editor/document/maze_clip.h"
#include "editor/document/maze_grid.h"
#include "editor/document/maze_tools.h"
#include "editor/document/paint_tool.h"
#include "editor/document/paste_tool.h"
#include "editor/document/path_tool.h"
#include "editor/document/room_tool.h"
#include "editor/document/select_tool.h"
#include "editor/document/wall_tool.h"

namespace munchy::editor {

enum class DrawingTool {
  Paint,   // the palette's tile into each cell (PaintTool)
  Path,    // corridors along the drag (PathTool)
  Wall,    // the borders the drag passes (WallTool)
  Erase,   // cells the drag passes become "0" (EraseTool)
  Room,    // the rectangle from the press to the pointer (RoomTool)
  Select,  // the rectangle from the press to the pointer becomes the selection (SelectTool)
};

class DrawingSession : public LevelWatcher {
 public:
  DrawingSession(EditorActions& commands, const EditorDocument& doc);
  ~DrawingSession() override { actions_.Unwatch(*this); }
  DrawingSession(const DrawingSession&) = delete;
  DrawingSession& operator=(const DrawingSession&) = delete;

  // A paste in flight is put down (PlacePaste) before Save, Save As, Close or Exit: what the
  // designer sees over the grid is what is saved, or asked about.
  void BeforeSettling() override;

  DrawingTool Tool() const { return tool_; }
  // Ends a stroke in progress; a tool other than Select drops the selection and a paste armed.
  void SetTool(DrawingTool tool);
  bool Symmetric() const { return tools_.Symmetric(); }
  void SetSymmetric(bool on) { tools_.SetSymmetric(on); }

  // The border of `cell` nearest to grid pixel (x, y), for the Wall tool; dirNone on a line.
  static CellBorder BorderAt(int x, int y);

  // The pointer in a cell (and, for Wall, nearest one of its borders): the press starts a
  // stroke, each move extends it, the release keeps it as one undo step. A cell outside the
  // grid is passed to the tool (Path breaks its line there). False from Press with no document.
  bool Press(GridCell cell, int side = level::dirNone);
  void Move(GridCell cell, int side = level::dirNone);
  void Release();
  // The same from grid pixel (x, y), unzoomed: the cell under it and the border it is nearest.
  // A press on the line between cells takes the cell left of (above) it, or no cell for a tool
  // that needs none to start (Tool::NeedsFirstCell); a move on a line is passed over, and one
  // off the grid tells the tool the pointer left (Tool::Leave). Each gives the cell the current
  // cell goes to, nothing when it stays.
  std::optional<GridCell> PressAt(int x, int y);
  std::optional<GridCell> MoveAt(int x, int y);
  // Lets go of a stroke that a command ended meanwhile (its tool released, as at the pointer's
  // release), then says whether a press still holds one.
  bool UpdateHeld();
  // A cursor key moving the current cell from `from` to its neighbour `to` inside the grid: with
  // Paint, `to` painted; with Path, the corridor between them, with Erase both cells emptied
  // (each mirrored too with symmetric drawing); one undo step. A plain key ends a rectangle
  // the keys were drawing; with Shift, Room and Select stretch it (KeyExtend), Paint paints as
  // without it, and the others draw nothing. False when it changed no cell, while a press is
  // held, or with no document.
  bool KeyStep(GridCell from, GridCell to, bool shift = false);
  // Shift with a cursor key, the current cell moving from `from` to `to`: with Room or Select,
  // the rectangle from the cell the first such key left to the cell reached; the selection is
  // made at once, the room floats over the grid (Preview) until KeyApply puts it down. False for
  // the other tools, while a press is held, or with no document.
  bool KeyExtend(GridCell from, GridCell to);
  // Shift with a cursor key under Wall: the side of `cell` facing `dir` walled (mirrored too),
  // one undo step. False when that changes nothing or no document is open.
  bool KeyWall(GridCell cell, int dir);
  // Return: the paste armed or the room from the keys put down, one undo step. False when
  // neither floats.
  bool KeyApply();
  // Escape: the paste armed and the room from the keys dropped, or else the selection. False
  // when there was none of them.
  bool KeyCancel();

  // The selection: empty until the Select tool made one.
  CellRect Selection() const { return select_.Selection(); }
  bool HasSelection() const { return !Selection().Empty(); }
  // Copy keeps the selection's cells; Cut copies then deletes them; Delete empties them. Each
  // change is one undo step. False when there is no selection.
  bool Copy();
  bool Cut();
  bool Delete();
  const MazeClip& Clip() const { return clip_; }
  // Arms a paste of the copied block with its top-left cell at `at`: the block floats over the
  // grid (Preview), following the pointer (MovePaste) or the cursor keys (NudgePaste), until a
  // press picks it up (it follows the pointer until the release puts it down, one undo step),
  // PlacePaste puts it down where it floats, or DropPaste drops it. False when nothing was copied.
  // Wherever the pointer or the keys take it, the whole block stays inside the grid: its
  // top-left cell goes no further right or down than leaves room for it, so nothing is cut off.
  bool ArmPaste(GridCell at);
  bool PasteArmed() const { return paste_.Armed(); }
  GridCell PasteAt() const { return paste_.At(); }
  void MovePaste(GridCell at);
  // A cell at a time.
  void NudgePaste(int dc, int dr);
  // The floating block put down as one undo step "Paste" (mirrored too with symmetric drawing).
  // False, the paste still armed, with nothing armed or no document; a paste that changes no
  // cell is put down with no step.
  bool PlacePaste();
  void DropPaste() { paste_.Cancel(); }
  // The rows as they would be with the stroke held kept, or with what floats over the grid put
  // down (the paste armed, or the room from the keys); nothing when there is none. The grid
  // shows them; the document is not written until the stroke ends or Return puts them down.
  std::optional<level::LevelRows> Preview() const;
  // The mirrors of the selection, or of the whole level when there is none: one undo step.
  bool MirrorLeftRight();
  bool MirrorTopBottom();

 private:
  // The tool the press, the keys and Preview go to: a paste armed, else the one chosen.
  // (editor::Tool, the interface: Tool() is the tool chosen.)
  editor::Tool& Active();
  const editor::Tool& Active() const;
  editor::Tool& Chosen();
  const editor::Tool& Chosen() const;
  // The stroke held shown as it is now.
  void Show();
  // The rows after the tool's key, as one undo step.
  bool KeyApplied(const editor::Tool& tool, const std::optional<level::LevelRows>& rows);

  EditorActions& actions_;
  const EditorDocument& doc_;
  MazeTools tools_;
  MazeClip clip_;
  PaintTool paint_;
  PathTool path_;
  WallTool wall_;
  EraseTool erase_;
  RoomTool room_;
  SelectTool select_;
  PasteTool paste_;
  DrawingTool tool_ = DrawingTool::Paint;
  editor::Tool* held_ = nullptr;  // the tool whose stroke the pointer holds
};

}  // namespace munchy::editor
