#pragma once
// The drawing tools as the grid drives them: the tool chosen, symmetric drawing, the selection
// and the copied block, and one stroke at a time from the pointer's press to its release, shown
// as it grows (Preview) without the document being written and kept as one undo step
// (EditorActions' held stroke); a paste floating over the grid before it is put down, and each
// tool from the keys. The grid view and the Tools menu use
// it; the tests drive it with cells.

#include <QString>
#include <optional>
#include <vector>

#include "editor/document/editor_actions.h"
#include "editor/document/maze_clip.h"
#include "editor/document/maze_grid.h"
#include "editor/document/maze_tools.h"

namespace munchy::editor {

enum class DrawingTool {
  Paint,   // the palette's code, cell by cell (EditorActions::PaintCell); not this class's work
  Path,    // corridors along the drag
  Wall,    // the borders the drag passes
  Erase,   // cells the drag passes become "0"
  Room,    // the rectangle from the press to the pointer
  Select,  // the rectangle from the press to the pointer becomes the selection
};

class DrawingSession : public LevelWatcher {
 public:
  DrawingSession(EditorActions& commands, const EditorDocument& doc) : actions_(commands), doc_(doc) {
    actions_.Watch(*this);
  }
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
  // stroke, each move extends it, the release keeps it. A cell outside the grid is passed to
  // the tool (Path breaks its line there). False from Press when the tool draws nothing here
  // (Paint, or no document).
  bool Press(GridCell cell, int side = level::dirNone);
  void Move(GridCell cell, int side = level::dirNone);
  void Release();
  // True while a press is held; a command that ended the stroke ends it here too.
  bool Held();
  // A cursor key moving the current cell from `from` to its neighbour `to`: with Path chosen,
  // the corridor between them, with Erase both cells emptied (each mirrored too with symmetric
  // drawing), one undo step. It ends a rectangle the keys were drawing (KeyExtend). False, with
  // nothing changed, for the other tools, while a press is held, or with no document.
  bool KeyStep(GridCell from, GridCell to);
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
  CellRect Selection() const { return selection_; }
  bool HasSelection() const { return !selection_.Empty(); }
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
  bool PasteArmed() const { return pasteArmed_; }
  GridCell PasteAt() const { return pasteAt_; }
  void MovePaste(GridCell at);
  // A cell at a time.
  void NudgePaste(int dc, int dr);
  // The floating block put down as one undo step "Paste" (mirrored too with symmetric drawing).
  // False, the paste still armed, with nothing armed or no document; a paste that changes no
  // cell is put down with no step.
  bool PlacePaste();
  void DropPaste() { pasteArmed_ = false; }
  // The rows as they would be with the stroke held kept (a drag's, or painting's), or with what
  // floats over the grid put down (the paste armed, or the room from the keys); nothing when
  // there is none. The grid shows them; the document is not written until the stroke ends or
  // Return puts them down.
  std::optional<level::LevelRows> Preview() const;
  // The mirrors of the selection, or of the whole level when there is none: one undo step.
  bool MirrorLeftRight();
  bool MirrorTopBottom();

 private:
  level::LevelRows StrokeRows() const;
  // The top-left cell nearest `at` that holds the copied block wholly inside the grid.
  GridCell PasteInside(GridCell at) const;

  EditorActions& actions_;
  const EditorDocument& doc_;
  MazeTools tools_;
  DrawingTool tool_ = DrawingTool::Paint;
  bool held_ = false;
  bool pasting_ = false;  // the stroke held places the copied block
  bool pasteArmed_ = false;
  GridCell pasteAt_{1, 1};  // the floating block's top-left cell
  bool keyRect_ = false;    // Shift and the cursor keys are drawing a rectangle from keyAnchor_
  GridCell keyAnchor_, keyCorner_;
  std::vector<GridCell> cells_;
  std::vector<CellBorder> borders_;
  GridCell anchor_, corner_;
  CellRect selection_{};
  MazeClip clip_;
};

}  // namespace munchy::editor
