// The drawing tools driven as the grid drives them: a drag shown as it grows and kept as one
// undo step, every tool's drag writing nothing until its release, a command that ends a drag,
// the selection with Copy, Cut and a placed Paste, a paste floating before it is put down, the
// mirrors, symmetric drawing, every tool from the keys, what the keys left floating dropped with
// no trace, and the border the pointer is nearest for the Wall tool.

#include "editor/document/drawing_session.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>

#include "editor/document/grid_painter.h"
#include "platform/level_files.h"
#include "editor_fixture.h"
#include "maze_fixture.h"
#include "tests/support/log_lines.h"

using namespace munchy::level;
using namespace munchy::editor;
using munchy::testing::CountLines;

namespace {

class DrawingSessionTest : public EditorRulesTest {
 public:
  DrawingSessionTest() { cmds.New(); }
  DrawingSession session{cmds, doc};
};

struct Pointer {
  GridCell cell;
  int side = dirNone;
};

TEST_F(DrawingSessionTest, EachDragIsShownAsItGrowsAndKeptAsOneStep) {
  struct Case {
    const char* name;
    DrawingTool tool;
    std::vector<Pointer> drag;  // the press, then the moves
    LevelRows shownAfterSecond;
    LevelRows after;
  };
  const Case cases[] = {
      {"a path, the pointer jumping two cells", DrawingTool::Path, {{{2, 2}}, {{3, 2}}, {{5, 2}}}, Level({"", "028"}),
       Level({"", "02AA8"})},
      {"an erasing drag, the pointer jumping a cell", DrawingTool::Erase, {{{1, 2}}, {{1, 3}}, {{3, 3}}},
       Level({"2AAC", "0005", "02A9"}), Level({"2AAC", "0005", "0001"})},
      {"a room", DrawingTool::Room, {{{1, 1}}, {{2, 1}}, {{2, 2}}}, Level({"28"}), Level({"6C", "39"})},
      {"a wall along two borders", DrawingTool::Wall, {{{1, 1}, dirRight}, {{1, 2}, dirRight}},
       Level({"44", "11"}), Level({"44", "11"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cmds.UndoStack().setClean();  // New starts afresh without asking
    cmds.New();
    if (c.tool == DrawingTool::Erase) {
      ASSERT_TRUE(cmds.ApplyRows("Path", MazeTools().Path(doc.CellRows, {{1, 1}, {4, 1}, {4, 3}, {1, 3}, {1, 2}})));
      ASSERT_EQ(doc.CellRows, Level({"2AAC", "4005", "3AA9"})) << Shown(doc.CellRows);
    }
    if (c.tool == DrawingTool::Wall) {
      ASSERT_TRUE(cmds.ApplyRows("Room", MazeTools().Room(doc.CellRows, {1, 1, 2, 2})));
      ASSERT_EQ(doc.CellRows, Level({"6C", "39"}));
    }
    const LevelRows before = doc.CellRows;
    const int steps = cmds.UndoStack().count();
    session.SetTool(c.tool);
    ASSERT_TRUE(session.Press(c.drag[0].cell, c.drag[0].side));
    for (size_t i = 1; i < c.drag.size(); ++i) {
      session.Move(c.drag[i].cell, c.drag[i].side);
      if (i == 1) {
        EXPECT_EQ(session.Preview(), c.shownAfterSecond) << Shown(session.Preview().value_or(LevelRows{}));
      }
    }
    EXPECT_EQ(cmds.UndoStack().count(), steps) << "no step while the drag is held";
    session.Release();
    EXPECT_EQ(doc.CellRows, c.after) << Shown(doc.CellRows);
    ASSERT_EQ(cmds.UndoStack().count(), steps + 1);
    cmds.UndoStack().undo();
    EXPECT_EQ(doc.CellRows, before);
  }
}

TEST_F(DrawingSessionTest, ACommandDuringADragEndsIt) {
  session.SetTool(DrawingTool::Path);
  ASSERT_TRUE(session.Press({2, 2}));
  session.Move({3, 2});
  const int steps = cmds.UndoStack().count();
  // Edit > Undo ends the stroke held, then takes it back.
  cmds.EndStroke();
  EXPECT_EQ(cmds.UndoStack().count(), steps + 1);
  cmds.UndoStack().undo();
  EXPECT_EQ(doc.CellRows, Level({}));
  // The rest of the drag draws nothing, and its release keeps nothing.
  session.Move({4, 2});
  EXPECT_FALSE(session.UpdateHeld());
  session.Release();
  EXPECT_EQ(doc.CellRows, Level({}));
  EXPECT_EQ(cmds.UndoStack().index(), steps);
}

TEST_F(DrawingSessionTest, NoDocumentNoStroke) {
  cmds.Close();
  session.SetTool(DrawingTool::Path);
  EXPECT_FALSE(session.Press({2, 2}));
  session.SetTool(DrawingTool::Paint);
  EXPECT_FALSE(session.Press({2, 2}));
  cmds.New();
  EXPECT_TRUE(session.Press({2, 2})) << "painting is a tool of the session too";
}

TEST_F(DrawingSessionTest, SelectCopyAndPastePlacedByAPress) {
  ASSERT_TRUE(cmds.ApplyRows("Room", MazeTools().Room(doc.CellRows, {1, 1, 2, 2})));
  session.SetTool(DrawingTool::Select);
  EXPECT_FALSE(session.Copy()) << "no selection yet";
  ASSERT_TRUE(session.Press({2, 2}));
  session.Move({1, 1});
  session.Release();
  EXPECT_EQ(session.Selection(), (CellRect{1, 1, 2, 2}));
  const int steps = cmds.UndoStack().count();
  ASSERT_TRUE(session.Copy());
  EXPECT_EQ(cmds.UndoStack().count(), steps);
  ASSERT_TRUE(session.ArmPaste({1, 1}));
  // The block follows the pointer until the release places it.
  ASSERT_TRUE(session.Press({5, 5}));
  session.Move({6, 4});
  session.Release();
  EXPECT_EQ(doc.CellRows, Level({"6C", "39", "", "000006C", "0000039"})) << Shown(doc.CellRows);
  EXPECT_EQ(cmds.UndoStack().count(), steps + 1);
  EXPECT_FALSE(session.PasteArmed());
  // Cut: one step; the copied block is the cut one.
  ASSERT_TRUE(session.Cut());
  EXPECT_EQ(doc.CellRows, Level({"", "", "", "000006C", "0000039"}));
  EXPECT_EQ(cmds.UndoStack().count(), steps + 2);
  EXPECT_EQ(session.Clip().Code(0, 0), '6');
}

TEST_F(DrawingSessionTest, MirrorsTheSelectionOrTheWholeLevel) {
  ASSERT_TRUE(cmds.ApplyRows("Path", MazeTools().Path(doc.CellRows, {{1, 1}, {3, 1}, {3, 2}})));
  ASSERT_EQ(doc.CellRows, Level({"2AC", "001"}));
  ASSERT_TRUE(session.MirrorLeftRight());
  LevelRows mirrored = Level({});
  mirrored[0] = "0000000000000000" "6A8";
  mirrored[1] = "0000000000000000" "100";
  EXPECT_EQ(doc.CellRows, mirrored) << Shown(doc.CellRows);
  cmds.UndoStack().undo();
  session.SetTool(DrawingTool::Select);
  ASSERT_TRUE(session.Press({1, 1}));
  session.Move({3, 2});
  session.Release();
  ASSERT_TRUE(session.MirrorTopBottom());
  EXPECT_EQ(doc.CellRows, Level({"004", "2A9"})) << Shown(doc.CellRows);
  // Another tool drops the selection: the mirror turns the whole level, Delete has nothing.
  session.SetTool(DrawingTool::Path);
  EXPECT_FALSE(session.HasSelection());
  EXPECT_FALSE(session.Delete());
  ASSERT_TRUE(session.MirrorTopBottom());
  LevelRows whole = Level({});
  whole[11] = PaddedRow("2AC");
  whole[12] = PaddedRow("001");
  EXPECT_EQ(doc.CellRows, whole) << Shown(doc.CellRows);
}

TEST_F(DrawingSessionTest, SymmetricDrawingMirrorsTheDrag) {
  session.SetSymmetric(true);
  session.SetTool(DrawingTool::Path);
  ASSERT_TRUE(session.Press({2, 2}));
  session.Move({2, 3});
  session.Release();
  EXPECT_EQ(doc.CellRows, Level({"", "0400000000000000040", "0100000000000000010"})) << Shown(doc.CellRows);
}

// The cursor keys with Path chosen draw the corridor the current cell moves along, each key one
// undo step; the other tools draw nothing from the keys.
TEST_F(DrawingSessionTest, TheCursorKeysDrawAPathStepByStep) {
  struct Case {
    const char* name;
    DrawingTool tool;
    bool symmetric;
    std::vector<GridCell> cells;  // the current cell, then each cell a key moves it to
    LevelRows after;
    int kept;  // undo steps: a key over a corridor already open changes nothing
  };
  const LevelRows empty = Level({});
  const Case cases[] = {
      {"Path: right, then down", DrawingTool::Path, false, {{2, 2}, {3, 2}, {3, 3}}, Level({"", "02C", "001"}), 2},
      {"Path, symmetric: right", DrawingTool::Path, true, {{2, 2}, {3, 2}}, Level({"", "0280000000000000280"}), 1},
      {"Path: right and back left", DrawingTool::Path, false, {{5, 1}, {6, 1}, {5, 1}}, Level({"00002800"}), 1},
      {"Room", DrawingTool::Room, false, {{2, 2}, {3, 2}}, empty, 0},
      {"Erase", DrawingTool::Erase, false, {{2, 2}, {3, 2}}, empty, 0},
      {"Select", DrawingTool::Select, false, {{2, 2}, {3, 2}}, empty, 0},
      {"Paint (the grid paints with the palette's tile itself)", DrawingTool::Paint, false, {{2, 2}, {3, 2}}, empty, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cmds.UndoStack().setClean();
    cmds.New();
    const int steps = cmds.UndoStack().count();
    session.SetSymmetric(c.symmetric);
    session.SetTool(c.tool);
    int drawn = 0;
    for (size_t i = 1; i < c.cells.size(); ++i) drawn += session.KeyStep(c.cells[i - 1], c.cells[i]) ? 1 : 0;
    EXPECT_EQ(doc.CellRows, c.after) << Shown(doc.CellRows);
    EXPECT_EQ(drawn, c.kept);
    EXPECT_EQ(cmds.UndoStack().count(), steps + c.kept);
  }
}

// After Paste the copied block (a 2 x 2 room from the top-left corner) floats: shown, never in
// the document, until it is put down as one undo step where the pointer or the keys left it.
TEST_F(DrawingSessionTest, APasteFloatsUntilItIsPutDown) {
  struct Case {
    const char* name;
    bool symmetric;
    GridCell armedAt;
    std::function<void(DrawingSession&)> moves;  // after arming, before putting down
    bool put;                                     // put down (Return or a click), else dropped
    GridCell at;                                  // where it floats last
    LevelRows after;
    int steps;
  };
  const LevelRows room = Level({"6C", "39"});
  const LevelRows pasted = Level({"6C", "39", "", "000006C", "0000039"});
  const Case cases[] = {
      {"following the pointer", false, {1, 1}, [](DrawingSession& s) { s.MovePaste({4, 4}), s.MovePaste({6, 4}); },
       true, {6, 4}, pasted, 1},
      {"moved by the keys", false, {5, 5}, [](DrawingSession& s) { s.NudgePaste(1, 0), s.NudgePaste(0, -1); }, true,
       {6, 4}, pasted, 1},
      {"held at the grid's top-left by the keys: put down on itself, no step", false, {3, 2},
       [](DrawingSession& s) {
         for (int i = 0; i < 5; ++i) s.NudgePaste(-1, -1);
       },
       true, {1, 1}, room, 0},
      {"held at the grid's bottom-right by the keys, the whole block inside", false, {17, 11},
       [](DrawingSession& s) {
         for (int i = 0; i < 5; ++i) s.NudgePaste(1, 1);
       },
       false, {18, 12}, room, 0},
      {"dropped", false, {1, 1}, [](DrawingSession& s) { s.MovePaste({6, 4}); }, false, {6, 4}, room, 0},
      {"symmetric drawing: put down with its mirror image", true, {6, 4}, [](DrawingSession&) {}, true, {6, 4},
       Level({"6C", "39", "", "000006C000006C00000", "0000039000003900000"}), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cmds.UndoStack().setClean();
    cmds.New();
    ASSERT_TRUE(cmds.ApplyRows("Room", MazeTools().Room(doc.CellRows, {1, 1, 2, 2})));
    DrawingSession paste(cmds, doc);
    paste.SetTool(DrawingTool::Select);
    EXPECT_FALSE(paste.ArmPaste({1, 1})) << "nothing copied yet";
    ASSERT_TRUE(paste.Press({1, 1}));
    paste.Move({2, 2});
    paste.Release();
    ASSERT_TRUE(paste.Copy());
    paste.SetSymmetric(c.symmetric);
    const int steps = cmds.UndoStack().count();
    ASSERT_TRUE(paste.ArmPaste(c.armedAt));
    c.moves(paste);
    EXPECT_EQ(paste.PasteAt(), c.at);
    EXPECT_EQ(doc.CellRows, room) << "a floating paste is not in the document";
    ASSERT_TRUE(paste.Preview().has_value());
    if (c.put) {
      EXPECT_EQ(*paste.Preview(), c.after) << Shown(*paste.Preview());
      EXPECT_TRUE(paste.KeyApply());
    } else {
      EXPECT_TRUE(paste.KeyCancel());
    }
    EXPECT_FALSE(paste.PasteArmed());
    EXPECT_FALSE(paste.Preview().has_value());
    EXPECT_EQ(doc.CellRows, c.after) << Shown(doc.CellRows);
    EXPECT_EQ(cmds.UndoStack().count(), steps + c.steps);
    EXPECT_FALSE(paste.KeyApply()) << "nothing floats any more";
  }
}

// A block pasted near the edge lands whole: wherever the pointer or the keys take it, the
// floating block stays inside the grid, and the keys bring it back at once from the edge.
TEST_F(DrawingSessionTest, APasteNearTheEdgeLandsWhole) {
  struct Case {
    const char* name;
    std::function<void(DrawingSession&)> moves;  // the paste armed at (1, 1) first
    GridCell at;                                  // where the block's top-left cell lands
  };
  const Case cases[] = {
      {"armed under the pointer on the last row", [](DrawingSession& s) { s.ArmPaste({8, 13}); }, {8, 9}},
      {"the pointer past the bottom-right corner", [](DrawingSession& s) { s.MovePaste({19, 13}); }, {17, 9}},
      {"the pointer far outside the grid", [](DrawingSession& s) { s.MovePaste({40, 40}); }, {17, 9}},
      {"the keys down and right past the edge",
       [](DrawingSession& s) {
         for (int i = 0; i < 20; ++i) s.NudgePaste(1, 1);
       },
       {17, 9}},
      {"the keys back up from the edge in one press",
       [](DrawingSession& s) {
         s.MovePaste({19, 13});
         s.NudgePaste(0, -1);
       },
       {17, 8}},
      {"picked up by a press on the last row and dragged along it",
       [](DrawingSession& s) {
         ASSERT_TRUE(s.Press({12, 13}));
         s.Move({19, 13});
         s.Release();
       },
       {17, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cmds.UndoStack().setClean();
    cmds.New();
    // A 3 x 5 room in the top-left corner, selected and copied.
    ASSERT_TRUE(cmds.ApplyRows("Room", MazeTools().Room(doc.CellRows, {1, 1, 3, 5})));
    const LevelRows room = doc.CellRows;
    DrawingSession paste(cmds, doc);
    paste.SetTool(DrawingTool::Select);
    ASSERT_TRUE(paste.Press({1, 1}));
    paste.Move({3, 5});
    paste.Release();
    ASSERT_TRUE(paste.Copy());
    ASSERT_TRUE(paste.ArmPaste({1, 1}));
    c.moves(paste);
    if (paste.PasteArmed()) {
      EXPECT_EQ(paste.PasteAt(), c.at);
      ASSERT_TRUE(paste.KeyApply());
    }
    for (int dy = 0; dy < 5; ++dy)
      for (int dx = 0; dx < 3; ++dx)
        EXPECT_EQ(CellAt(doc.CellRows, c.at.column + dx, c.at.row + dy), CellAt(room, 1 + dx, 1 + dy))
            << "column " << c.at.column + dx << ", row " << c.at.row + dy << "\n" << Shown(doc.CellRows);
    int cells = 0;
    for (const std::string& row : doc.CellRows) cells += static_cast<int>(std::count_if(row.begin(), row.end(), IsMazeCell));
    EXPECT_EQ(cells, 2 * 15) << "the room and its whole copy";
  }
}

// A paste in flight is what the designer sees over the grid: Save, Save As, Close and Exit put it
// down first (one undo step), so it is written, or asked about, and never dropped unsaid.
TEST_F(DrawingSessionTest, APasteInFlightIsPutDownBeforeSaveCloseAndExit) {
  using Answer = EditorHost::Answer;
  struct Case {
    const char* name;
    std::function<bool(EditorActions&)> command;
    std::deque<Answer> answers;
    bool asked;        // the question on changes came
    bool written;      // the file holds the paste
    bool open;         // the level is still open after
  };
  const Case cases[] = {
      {"Save", [](EditorActions& a) { return a.Save(); }, {}, false, true, true},
      {"Save As the same file", [](EditorActions& a) { return a.SaveAs(); }, {}, false, true, true},
      {"Exit, saving", [](EditorActions& a) { return a.MayClose(); }, {Answer::Save}, true, true, true},
      {"Exit, cancelled: the paste lies on the grid", [](EditorActions& a) { return !a.MayClose(); },
       {Answer::Cancel}, true, false, true},
      {"Close, saving", [](EditorActions& a) { a.Close(); return true; }, {Answer::Save}, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A saved level with a 2 x 2 room in its top-left corner, the room copied.
    const std::string data = DataFile("levels/paste.dat", "tune.mod\r\n" + Rows(kZeros));
    cmds.UndoStack().setClean();
    OpenLevel(Picture("levels/paste.jpg"));
    ASSERT_TRUE(cmds.ApplyRows("Room", MazeTools().Room(doc.CellRows, {1, 1, 2, 2})));
    host.DataFiles = {data};
    ASSERT_TRUE(cmds.Save());
    DrawingSession paste(cmds, doc);
    paste.SetTool(DrawingTool::Select);
    ASSERT_TRUE(paste.Press({1, 1}));
    paste.Move({2, 2});
    paste.Release();
    ASSERT_TRUE(paste.Copy());
    ASSERT_TRUE(paste.ArmPaste({6, 4}));
    ASSERT_FALSE(cmds.Modified());
    const LevelRows pasted = *paste.Preview();
    host.Log.clear();
    host.SaveAnswers = c.answers;
    host.DataFiles = {data};
    EXPECT_TRUE(c.command(cmds));
    EXPECT_FALSE(paste.PasteArmed());
    EXPECT_EQ(CountLines(host.Log, "AskSaveChanges"), c.asked ? 1 : 0);
    std::string music;
    LevelRows onDisk;
    std::string error;
    ASSERT_TRUE(munchy::platform::ReadEditorDataFile(data, music, onDisk, error)) << error;
    for (std::string& row : onDisk) row = PaddedRow(row);
    EXPECT_EQ(onDisk == pasted, c.written) << Shown(onDisk);
    EXPECT_EQ(doc.DocumentOpen, c.open);
    if (c.open) {
      EXPECT_EQ(doc.CellRows, pasted) << "the paste put down on the grid";
      EXPECT_EQ(cmds.UndoStack().undoText(), "Paste");
    }
  }
}

// Every tool from the keys: Shift and the cursor keys draw a room or a selection from the
// current cell (Return puts the room down, Escape drops it), Shift and a cursor key wall that
// side of the current cell, and the cursor keys erase the cells they pass with Erase.
TEST_F(DrawingSessionTest, EveryToolFromTheKeys) {
  struct Case {
    const char* name;
    DrawingTool tool;
    LevelRows before;
    std::function<void(DrawingSession&)> keys;
    LevelRows after;
    int steps;
    CellRect selection;
  };
  const LevelRows empty = Level({});
  const LevelRows room = Level({"6C", "39"});
  const Case cases[] = {
      {"Room: Shift+Right, Shift+Down, Return", DrawingTool::Room, empty,
       [](DrawingSession& s) {
         s.KeyExtend({1, 1}, {2, 1});
         s.KeyExtend({2, 1}, {2, 2});
         EXPECT_EQ(s.Preview(), Level({"6C", "39"})) << "the room floats before Return";
         EXPECT_TRUE(s.KeyApply());
       },
       room, 1, {}},
      {"Room: Escape drops it", DrawingTool::Room, empty,
       [](DrawingSession& s) {
         s.KeyExtend({1, 1}, {2, 2});
         EXPECT_TRUE(s.KeyCancel());
         EXPECT_FALSE(s.Preview().has_value());
         EXPECT_FALSE(s.KeyApply());
       },
       empty, 0, {}},
      {"Room: a plain key ends the rectangle, the next starts from the current cell", DrawingTool::Room, empty,
       [](DrawingSession& s) {
         s.KeyExtend({1, 1}, {2, 1});
         EXPECT_FALSE(s.KeyStep({2, 1}, {3, 1}));
         s.KeyExtend({3, 1}, {4, 1});
         s.KeyExtend({4, 1}, {4, 2});
         s.KeyApply();
       },
       Level({"006C", "0039"}), 1, {}},
      {"Select: Shift+Right, Shift+Down select from the current cell", DrawingTool::Select, room,
       [](DrawingSession& s) {
         s.KeyExtend({2, 2}, {3, 2});
         s.KeyExtend({3, 2}, {3, 3});
       },
       room, 0, {2, 2, 3, 3}},
      {"Select: Escape drops the selection", DrawingTool::Select, room,
       [](DrawingSession& s) {
         s.KeyExtend({2, 2}, {3, 3});
         EXPECT_TRUE(s.KeyCancel());
         EXPECT_FALSE(s.KeyCancel()) << "nothing left to drop";
       },
       room, 0, {}},
      {"Wall: Shift+Right walls the current cell's right side", DrawingTool::Wall, room,
       [](DrawingSession& s) {
         EXPECT_TRUE(s.KeyWall({1, 1}, dirRight));
         EXPECT_FALSE(s.KeyWall({1, 1}, dirRight)) << "walled already: no second step";
       },
       Level({"44", "39"}), 1, {}},
      {"Erase: the cursor keys empty the cells they pass", DrawingTool::Erase, Level({"2AA8"}),
       [](DrawingSession& s) { EXPECT_TRUE(s.KeyStep({1, 1}, {2, 1})); }, Level({"0028"}), 1, {}},
      {"Shift with Path or Erase extends nothing", DrawingTool::Path, empty,
       [](DrawingSession& s) { EXPECT_FALSE(s.KeyExtend({1, 1}, {2, 1})); }, empty, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cmds.UndoStack().setClean();
    cmds.New();
    if (c.before != doc.CellRows) {
      ASSERT_TRUE(cmds.ApplyRows("Before", c.before));
    }
    DrawingSession keys(cmds, doc);
    keys.SetTool(c.tool);
    const int steps = cmds.UndoStack().count();
    c.keys(keys);
    EXPECT_EQ(doc.CellRows, c.after) << Shown(doc.CellRows);
    EXPECT_EQ(cmds.UndoStack().count(), steps + c.steps);
    EXPECT_EQ(keys.Selection(), c.selection);
  }
}

// Under Select, the 2 x 2 room in the top-left corner selected by a drag and copied, and a paste
// of it armed at `at`.
void CopyTheRoomAndArmAPaste(DrawingSession& s, GridCell at) {
  ASSERT_TRUE(s.Press({1, 1}));
  s.Move({2, 2});
  s.Release();
  ASSERT_TRUE(s.Copy());
  ASSERT_TRUE(s.ArmPaste(at));
}

// Every tool's drag through the one stroke path: while the button is held the document is not
// written and no undo step is made, the grid is shown the rows the release will keep (Preview)
// and the checker looks at them; the release keeps them as one undo step named by the tool,
// which one undo takes back.
TEST_F(DrawingSessionTest, EveryToolsDragWritesNothingUntilTheReleaseKeepsItAsOneStep) {
  struct Case {
    const char* name;
    DrawingTool tool;
    LevelRows before;
    std::function<void(DrawingSession&)> ready;  // after the tool is chosen, before the press
    std::vector<Pointer> drag;                    // the press, then the moves
    LevelRows after;
    const char* step;  // the undo step's name; none for a drag that writes no cell
  };
  const LevelRows empty = Level({});
  const LevelRows room = Level({"6C", "39"});
  const auto copyRoom = [](DrawingSession& s) { CopyTheRoomAndArmAPaste(s, {1, 1}); };
  const Case cases[] = {
      {"Paint, the pointer jumping three cells, then down", DrawingTool::Paint, empty, nullptr,
       {{{2, 2}}, {{5, 2}}, {{5, 4}}}, Level({"", "0FFFF", "0000F", "0000F"}), "Paint 6 Cells"},
      {"Paint, pressed on the border: the border refuses the tile", DrawingTool::Paint, empty, nullptr,
       {{{0, 3}}, {{3, 3}}}, Level({"", "", "FFF"}), "Paint 3 Cells"},
      {"Paint over cells that hold the tile already", DrawingTool::Paint, Level({"FF"}), nullptr,
       {{{1, 1}}, {{3, 1}}}, Level({"FFF"}), "Paint Cell"},
      {"Path, the pointer jumping two cells", DrawingTool::Path, empty, nullptr, {{{2, 2}}, {{3, 2}}, {{5, 2}}},
       Level({"", "02AA8"}), "Path"},
      {"Wall along two borders", DrawingTool::Wall, room, nullptr, {{{1, 1}, dirRight}, {{1, 2}, dirRight}},
       Level({"44", "11"}), "Wall"},
      {"Erase across a room", DrawingTool::Erase, room, nullptr, {{{1, 1}}, {{2, 1}}}, Level({"", "28"}), "Erase"},
      {"Room", DrawingTool::Room, empty, nullptr, {{{1, 1}}, {{2, 1}}, {{2, 2}}}, room, "Room"},
      {"Select: the selection, no cell written", DrawingTool::Select, room, nullptr, {{{1, 1}}, {{2, 2}}}, room,
       nullptr},
      {"a paste picked up and carried", DrawingTool::Select, room, copyRoom, {{{5, 5}}, {{6, 4}}},
       Level({"6C", "39", "", "000006C", "0000039"}), "Paste"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cmds.UndoStack().setClean();
    cmds.New();
    if (c.before != doc.CellRows) {
      ASSERT_TRUE(cmds.ApplyRows("Before", c.before));
    }
    session.SetTool(c.tool);
    cmds.ChooseTool('F');
    if (c.ready) c.ready(session);
    const LevelRows before = doc.CellRows;
    const int steps = cmds.UndoStack().count();
    const bool modified = cmds.Modified();

    ASSERT_TRUE(session.Press(c.drag[0].cell, c.drag[0].side));
    for (size_t i = 1; i < c.drag.size(); ++i) session.Move(c.drag[i].cell, c.drag[i].side);
    EXPECT_EQ(doc.CellRows, before) << "written during the drag" << Shown(doc.CellRows);
    EXPECT_EQ(cmds.UndoStack().count(), steps);
    EXPECT_EQ(cmds.Modified(), modified);
    if (c.step) {
      ASSERT_TRUE(session.Preview().has_value());
      EXPECT_EQ(*session.Preview(), c.after) << Shown(*session.Preview());
      EXPECT_EQ(DescribeProblems(cmds.Problems()), DescribeProblems(CheckLevel(c.after)))
          << "the checker looks at what the grid shows";
    } else {
      EXPECT_FALSE(session.Preview().has_value());
    }

    session.Release();
    EXPECT_FALSE(session.UpdateHeld());
    EXPECT_FALSE(session.Preview().has_value());
    EXPECT_EQ(doc.CellRows, c.after) << Shown(doc.CellRows);
    EXPECT_EQ(DescribeProblems(cmds.Problems()), DescribeProblems(CheckLevel(c.after)));
    if (!c.step) {
      EXPECT_EQ(cmds.UndoStack().count(), steps);
      continue;
    }
    ASSERT_EQ(cmds.UndoStack().count(), steps + 1);
    EXPECT_EQ(cmds.UndoStack().undoText(), c.step);
    cmds.UndoStack().undo();
    EXPECT_EQ(doc.CellRows, before) << Shown(doc.CellRows);
  }
}

// What the keys leave floating over the grid (a room stretched by Shift and the cursor keys, a
// paste armed and moved) or the selection they stretched: Escape, or another tool chosen, drops
// it with no trace: the document, its undo steps and its problems as they were, nothing shown
// over the grid, and nothing for Return to put down.
TEST_F(DrawingSessionTest, EscapeOrAnotherToolDropsWhatFloatsWithNoTrace) {
  const auto stretchRoom = [](DrawingSession& s) {
    s.KeyStep({3, 3}, {4, 3}, true);
    s.KeyStep({4, 3}, {4, 4}, true);
    ASSERT_TRUE(s.Preview().has_value());
  };
  const auto armPaste = [](DrawingSession& s) {
    CopyTheRoomAndArmAPaste(s, {6, 6});
    s.NudgePaste(1, 0);
    ASSERT_TRUE(s.Preview().has_value());
  };
  const auto stretchSelection = [](DrawingSession& s) {
    s.KeyStep({1, 1}, {2, 1}, true);
    ASSERT_TRUE(s.HasSelection());
  };
  struct Case {
    const char* name;
    DrawingTool tool;
    std::function<void(DrawingSession&)> keys;  // what floats, made
    std::optional<DrawingTool> instead;         // the tool chosen, else Escape
    bool selectionLeft;                         // a second Escape drops it
  };
  const Case cases[] = {
      {"a room stretched by the keys, Escape", DrawingTool::Room, stretchRoom, std::nullopt, false},
      {"a room stretched by the keys, another tool", DrawingTool::Room, stretchRoom, DrawingTool::Path, false},
      {"a paste armed and moved, Escape", DrawingTool::Select, armPaste, std::nullopt, true},
      {"a paste armed, another tool", DrawingTool::Select, armPaste, DrawingTool::Paint, false},
      {"a selection stretched by the keys, Escape", DrawingTool::Select, stretchSelection, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cmds.UndoStack().setClean();
    cmds.New();
    ASSERT_TRUE(cmds.ApplyRows("Room", MazeTools().Room(doc.CellRows, {1, 1, 2, 2})));
    cmds.UndoStack().setClean();
    DrawingSession keys(cmds, doc);
    keys.SetTool(c.tool);
    const LevelRows before = doc.CellRows;
    const std::string problems = DescribeProblems(cmds.Problems());
    const int steps = cmds.UndoStack().count();
    c.keys(keys);
    if (c.instead) {
      keys.SetTool(*c.instead);
    } else {
      EXPECT_TRUE(keys.KeyCancel());
    }
    EXPECT_EQ(doc.CellRows, before) << Shown(doc.CellRows);
    EXPECT_EQ(cmds.UndoStack().count(), steps);
    EXPECT_FALSE(cmds.Modified());
    EXPECT_EQ(DescribeProblems(cmds.Problems()), problems);
    EXPECT_FALSE(keys.Preview().has_value());
    EXPECT_FALSE(keys.KeyApply()) << "nothing left to put down";
    EXPECT_EQ(doc.CellRows, before);
    EXPECT_EQ(keys.HasSelection(), c.selectionLeft);
  }
}

TEST(DrawingSession, TheWallToolTakesTheNearestBorder) {
  const munchy::platform::Rect r = GridCellRect(5, 5);
  struct Case {
    const char* name;
    int x, y;
    CellBorder border;
  };
  const Case cases[] = {
      {"near the top", r.Left + 15, r.Top + 1, {{5, 5}, dirUp}},
      {"near the bottom", r.Left + 15, r.Bottom - 2, {{5, 5}, dirDown}},
      {"near the left", r.Left, r.Top + 15, {{5, 5}, dirLeft}},
      {"near the right", r.Right - 1, r.Top + 15, {{5, 5}, dirRight}},
      {"on the line after the cell", r.Right, r.Top + 15, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DrawingSession::BorderAt(c.x, c.y), c.border);
  }
}

}  // namespace
