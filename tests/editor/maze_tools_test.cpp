// The drawing tools on small levels: Path (a crossing, a turn back, a fast drag, the grid's
// edge), Wall, Erase, Room (against the edge, passages out of it), the mirrors, symmetric
// drawing, and a tool's stroke as one undo step of the document.

#include "editor/document/maze_tools.h"

#include <algorithm>
#include <functional>

#include "editor_fixture.h"
#include "level/checker.h"
#include "maze_fixture.h"

using namespace munchy::level;
using namespace munchy::editor;

namespace {

// Two codes put after these seventeen zeros land in columns 18 and 19, the last two of a row.
const std::string k17 = "00000000000000000";

// A 2 x 2 room at (2, 2): each cell opens to its two neighbours inside it.
LevelRows SmallRoom() { return Level({"", "06C", "039"}); }

TEST(MazeTools, PathOpensEachStepOnBothSides) {
  struct Case {
    const char* name;
    LevelRows before;
    std::vector<GridCell> stroke;
    LevelRows after;
  };
  // A code is a sum of openings: 1 up, 2 right, 4 down, 8 left. In the straight drag (2, 2) gets
  // 2, (3, 2) gets 8 + 2 = A and (4, 2) gets 8. The fast drag turns at (4, 2), which becomes 8 + 4
  // = C. A path adds to what is there: 5 at (3, 2) becomes 5 + 8 = D. After the cell in column 20
  // the stroke starts afresh, so (19, 2) and (19, 4) stay unjoined.
  const Case cases[] = {
      {"a straight drag", Level({}), {{2, 2}, {3, 2}, {4, 2}}, Level({"", "02A8"})},
      {"a path that crosses itself opens the crossing", Level({}),
       {{2, 3}, {3, 3}, {4, 3}, {4, 2}, {3, 2}, {3, 3}, {3, 4}}, Level({"", "006C", "02F9", "001"})},
      {"a drag that turns back on itself", Level({}), {{2, 2}, {3, 2}, {2, 2}, {2, 3}}, Level({"", "068", "01"})},
      {"a fast drag is joined along the row, then the column", Level({}), {{2, 2}, {4, 4}},
       Level({"", "02AC", "0005", "0001"})},
      {"a cell outside the grid breaks the stroke", Level({}), {{18, 2}, {19, 2}, {20, 2}, {19, 4}, {18, 4}},
       Level({"", k17 + "28", "", k17 + "28"})},
      {"the path joins the maze it meets", Level({"004", "005", "001"}), {{1, 2}, {2, 2}, {3, 2}},
       Level({"004", "2AD", "001"})},
      {"a click opens nothing", Level({}), {{5, 5}}, Level({})},
      {"a cell that is no code is drawn over, its neighbour's kept", Level({"", "0xx"}), {{1, 2}, {2, 2}},
       Level({"", "28x"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LevelRows after = MazeTools().Path(c.before, c.stroke);
    EXPECT_EQ(after, c.after) << Shown(after);
    // Since the rows match the expected ones by now, this also catches a one-way opening typed
    // into the expected rows.
    EXPECT_EQ(OneWayOpenings(after), 0);
  }
}

TEST(MazeTools, WallClosesThePassageOnBothSides) {
  struct Case {
    const char* name;
    LevelRows before;
    std::vector<CellBorder> borders;
    LevelRows after;
  };
  // In the room's first row the wall takes 2 from 6 and 8 from C, which leaves 4 and 4; the drag's
  // second border takes 3 and 9 down to 1 and 1. A border needs a single direction: dirNone and
  // dirUp | dirRight both leave the rows as they were.
  const Case cases[] = {
      {"a wall between two maze cells", SmallRoom(), {{{2, 2}, dirRight}}, Level({"", "044", "039"})},
      {"the same border named from the other cell", SmallRoom(), {{{3, 2}, dirLeft}}, Level({"", "044", "039"})},
      {"a drag along two borders", SmallRoom(), {{{2, 2}, dirRight}, {{2, 3}, dirRight}}, Level({"", "044", "011"})},
      {"a cell left with no way out is no maze cell", Level({"", "028"}), {{{2, 2}, dirRight}}, Level({})},
      {"a one-way opening is closed", Level({"", "02"}), {{{2, 2}, dirRight}}, Level({})},
      {"the grid's edge and a border of no direction change nothing", SmallRoom(),
       {{{1, 1}, dirUp}, {{2, 2}, dirNone}, {{2, 2}, dirUp | dirRight}}, SmallRoom()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LevelRows after = MazeTools().Wall(c.before, c.borders);
    EXPECT_EQ(after, c.after) << Shown(after);
    EXPECT_EQ(OneWayOpenings(after), 0);
  }
}

TEST(MazeTools, EraseClosesTheNeighboursTowardTheCell) {
  struct Case {
    const char* name;
    LevelRows before;
    std::vector<GridCell> cells;
    LevelRows after;
  };
  // With (2, 2) gone, C to its right loses 8 and becomes 4, and 3 below it loses 1 and becomes 2,
  // while 9 at the far corner is untouched. A neighbour whose last opening led to the erased cell
  // drops to 0; one that is no code keeps its character.
  const Case cases[] = {
      {"a cell of a room", SmallRoom(), {{2, 2}}, Level({"", "004", "029"})},
      {"a corridor's last link", Level({"", "028"}), {{2, 2}}, Level({})},
      {"beside a cell that is no code", Level({"", "0x28"}), {{3, 2}}, Level({"", "0x00"})},
      {"outside the grid", SmallRoom(), {{0, 2}, {20, 14}}, SmallRoom()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LevelRows after = MazeTools().Erase(c.before, c.cells);
    EXPECT_EQ(after, c.after) << Shown(after);
    EXPECT_EQ(OneWayOpenings(after), 0);
  }
}

TEST(MazeTools, RoomOpensInsideAndKeepsOnlyTwoWayPassagesOut) {
  struct Case {
    const char* name;
    LevelRows before;
    CellRect rect;
    LevelRows after;
  };
  // CellRect takes left, top, right, bottom, all inclusive: {1, 1, 3, 2} is three columns by two
  // rows. In the case with passages (2, 2) gets B from the room and keeps its 4 down, B + 4 = F,
  // while (4, 1) loses its 8 into the room and goes from A to 2. Of the rectangle past the corner
  // only columns 18 to 19 and rows 12 to 13 are drawn.
  const Case cases[] = {
      {"a room against the edge", Level({}), {1, 1, 3, 2}, Level({"6EC", "3B9"})},
      {"corners given the other way round", Level({}), CellRect::Normalised({3, 2}, {1, 1}), Level({"6EC", "3B9"})},
      // (2, 2) and (2, 3) opened toward each other: kept. (4, 1) opened into the room and
      // (3, 2) out of it, each one way: both closed.
      {"passages across the room's edge", Level({"000A8", "044", "01"}), {1, 1, 3, 2},
       Level({"6EC28", "3F9", "01"})},
      {"a room past the grid's corner", Level({}), {18, 12, 21, 15},
       [] {
         LevelRows rows = Level({});
         // The array counts from 0 and the cells from 1, so rows[11] is grid row 12.
         rows[11] = k17 + "6C";
         rows[12] = k17 + "39";
         return rows;
       }()},
      {"a room one cell wide is a corridor", Level({}), {2, 5, 2, 7}, Level({"", "", "", "", "04", "05", "01"})},
      {"a room wholly outside the grid", SmallRoom(), {20, 1, 25, 5}, SmallRoom()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LevelRows after = MazeTools().Room(c.before, c.rect);
    EXPECT_EQ(after, c.after) << Shown(after);
    EXPECT_EQ(OneWayOpenings(after), 0);
  }
}

TEST(MazeTools, MirrorsTurnCellsAndDirectionsTogether) {
  using Mirror = LevelRows (*)(const LevelRows&, CellRect);
  struct Case {
    const char* name;
    Mirror mirror;
    LevelRows before;
    CellRect rect;
    LevelRows after;
  };
  const Case cases[] = {
      {"left-right, a selection", MazeTools::MirrorLeftRight, Level({"6A8", "1"}), {1, 1, 3, 2}, Level({"2AC", "001"})},
      {"top-bottom, a selection", MazeTools::MirrorTopBottom, Level({"6A8", "1"}), {1, 1, 3, 2}, Level({"4", "3A8"})},
      {"left-right, the whole level", MazeTools::MirrorLeftRight, Level({"6A8", "1"}), CellRect::WholeGrid(),
       Level({"0000000000000000" "2AC", "000000000000000000" "1"})},
      // The block "A8" turns into "2A": the passage to (1, 1) is lost on both sides, and the
      // new opening right, into a cell that is not maze, is closed.
      {"passages across a selection's edge agree afterwards", MazeTools::MirrorLeftRight, Level({"2A8"}),
       {2, 1, 3, 1}, Level({"028"})},
      // "AA8" at the grid's right edge turns into "2AA": the last cell would open right, out of
      // the grid, where the first opened left into it. That passage closes as the one at
      // column 16 does.
      {"left-right at the grid's right edge: no passage out of it", MazeTools::MirrorLeftRight,
       Level({"000000000000000" "2AA8"}), {17, 1, 19, 1}, Level({"0000000000000000" "2A8"})},
      {"left-right at the grid's left edge", MazeTools::MirrorLeftRight, Level({"2AA8"}), {1, 1, 3, 1},
       Level({"2A8"})},
      {"top-bottom at the grid's bottom edge", MazeTools::MirrorTopBottom,
       Level({"", "", "", "", "", "", "", "", "", "4", "5", "5", "1"}), {1, 11, 1, 13},
       Level({"", "", "", "", "", "", "", "", "", "", "4", "5", "1"})},
      {"top-bottom at the grid's top edge", MazeTools::MirrorTopBottom, Level({"4", "5", "5", "1"}), {1, 1, 1, 3},
       Level({"4", "5", "1"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LevelRows after = c.mirror(c.before, c.rect);
    EXPECT_EQ(after, c.after) << Shown(after);
    EXPECT_EQ(OneWayOpenings(after), 0);
  }
}

// A selection at any edge of the grid, mirrored either way on a sound level: no passage is left
// open toward a cell outside the maze, out of the grid or into a cell that does not open back.
TEST(MazeTools, AMirroredSelectionAtTheEdgeLeavesNoPassageOut) {
  using Mirror = LevelRows (*)(const LevelRows&, CellRect);
  for (const ShippedLevel& level : ShippedLevels()) {
    ASSERT_EQ(OneWayOpenings(level.rows), 0) << level.name << " is a sound fixture";
    std::vector<CellRect> rects;
    for (int k = 2; k <= kGridColumns; ++k) rects.push_back({k, 1, kGridColumns, kGridRows});  // the right edge
    for (int k = 1; k < kGridColumns; ++k) rects.push_back({1, 1, k, kGridRows});             // the left edge
    for (int k = 1; k < kGridRows; ++k) rects.push_back({1, 1, kGridColumns, k});             // the top edge
    for (int k = 2; k <= kGridRows; ++k) rects.push_back({1, k, kGridColumns, kGridRows});    // the bottom edge
    for (int k = 2; k <= 12; ++k) rects.push_back({k + 5, k, kGridColumns, kGridRows});       // a corner
    for (const CellRect& rect : rects)
      for (Mirror mirror : {MazeTools::MirrorLeftRight, MazeTools::MirrorTopBottom}) {
        SCOPED_TRACE(level.name + (mirror == MazeTools::MirrorLeftRight ? ", left-right of " : ", top-bottom of ") +
                     std::to_string(rect.left) + "," + std::to_string(rect.top) + " to " + std::to_string(rect.right) +
                     "," + std::to_string(rect.bottom));
        const LevelRows after = mirror(level.rows, rect);
        ASSERT_EQ(OneWayOpenings(after), 0) << Shown(after);
      }
  }
}

// A second mirror cannot restore a selection whose edge had passages, because the first one closes
// them: "2A8" mirrored over columns 2 and 3 gives "028", and mirrored again still "028". So the
// selection used here has no such passage, and the other levels are mirrored whole.
TEST(MazeTools, MirroringTwiceGivesTheOriginal) {
  std::vector<ShippedLevel> levels = ShippedLevels();
  // One-way openings, a character that is no code and an opening out of the grid, none of
  // them symmetric: the whole level's mirror moves them and the second brings them back.
  levels.push_back({"a faulty level", Level({"2x", "0009", "8", "", "", "", "", "", "", "", "", "", "0000000000000000004"})});
  levels.push_back({"a selection with no passage across its edge", Level({"6A8", "1"})});
  for (const ShippedLevel& level : levels) {
    // The name picks the rectangle, so it must match the one pushed above letter for letter, or
    // the case runs on the whole grid instead.
    const CellRect rect = level.name == std::string("a selection with no passage across its edge")
                              ? CellRect{1, 1, 3, 2}
                              : CellRect::WholeGrid();
    for (auto mirror : {MazeTools::MirrorLeftRight, MazeTools::MirrorTopBottom}) {
      SCOPED_TRACE(level.name + (mirror == MazeTools::MirrorLeftRight ? ", left-right" : ", top-bottom"));
      const LevelRows once = mirror(level.rows, rect);
      EXPECT_EQ(mirror(once, rect), level.rows) << Shown(once);
    }
  }
}

// The checker's findings that are about where the starts are: a mirror moves the cells that
// were under them.
bool IsAboutAStart(const LevelProblem& p) {
  // A finding at another cell also counts if its reason contains the phrase below, so rewording
  // that reason in the checker changes what the mirror test accepts.
  return (p.column == kPlayerStartColumn && p.row == kPlayerStartRow) ||
         (p.column == kGhostStartColumn && p.row == kGhostStartRow) ||
         p.reason.find("player's start") != std::string::npos;
}

TEST(MazeTools, AMirroredCleanLevelStaysClean) {
  for (const ShippedLevel& level : ShippedLevels()) {
    // Ends the test if a level has findings before it is mirrored, so that those found below come
    // from the mirror.
    ASSERT_TRUE(CheckLevel(level.rows).empty()) << level.name << " is a clean fixture";
    for (auto mirror : {MazeTools::MirrorLeftRight, MazeTools::MirrorTopBottom}) {
      SCOPED_TRACE(level.name + (mirror == MazeTools::MirrorLeftRight ? ", left-right" : ", top-bottom"));
      const LevelRows once = mirror(level.rows, CellRect::WholeGrid());
      const std::vector<LevelProblem> problems = CheckLevel(once);
      // No findings at all passes too: all_of is true for an empty list.
      EXPECT_TRUE(std::all_of(problems.begin(), problems.end(), IsAboutAStart)) << DescribeProblems(problems);
      EXPECT_EQ(OneWayOpenings(once), 0);
    }
  }
}

TEST(MazeTools, SymmetricDrawingMakesEveryStrokeMirrored) {
  const MazeTools tools(true);
  const LevelRows level1 = ShippedLevels()[0].rows;
  const MazeClip block = MazeClip::Copy(level1, {2, 2, 4, 4});
  struct Case {
    const char* name;
    LevelRows before;
    std::function<LevelRows(const LevelRows&)> stroke;
    LevelRows after;  // empty: only that the result is its own mirror and changed
  };
  // Column c is mirrored to 20 - c, and column 10 is its own mirror. For the paste at column 10,
  // columns 10 to 12 are mirrored onto 10 to 8, and the openings at (10, 2) add up: 2 + 8 = A.
  // Pasted at column 8, the block puts C = 8 + 4 on column 10; its mirror is 2 + 4 = 6, and
  // together they give E.
  const Case cases[] = {
      {"a path in the left half", Level({}), [&](const LevelRows& r) { return tools.Path(r, {{2, 2}, {4, 2}}); },
       Level({"", "02A800000000000" "2A80"})},
      {"a path across the middle column", Level({}),
       [&](const LevelRows& r) { return tools.Path(r, {{9, 3}, {10, 3}, {11, 3}}); }, Level({"", "", "000000002A8"})},
      {"a path down the middle column", Level({}), [&](const LevelRows& r) { return tools.Path(r, {{10, 2}, {10, 4}}); },
       Level({"", "0000000004", "0000000005", "0000000001"})},
      {"a path on a level", level1, [&](const LevelRows& r) { return tools.Path(r, {{2, 2}, {2, 4}, {4, 4}}); }, {}},
      {"a wall", level1, [&](const LevelRows& r) { return tools.Wall(r, {{{2, 1}, dirRight}}); }, {}},
      {"an erased cell", level1, [&](const LevelRows& r) { return tools.Erase(r, {{4, 3}}); }, {}},
      {"a room", level1, [&](const LevelRows& r) { return tools.Room(r, {2, 2, 4, 3}); }, {}},
      {"a deleted selection", level1, [&](const LevelRows& r) { return tools.Delete(r, {5, 6, 7, 8}); }, {}},
      {"a paste", level1, [&](const LevelRows& r) { return tools.Paste(r, block, {5, 6}); }, {}},
      {"a room across the middle column", level1, [&](const LevelRows& r) { return tools.Room(r, {8, 2, 10, 3}); }, {}},
      {"a wall beside the middle column", level1, [&](const LevelRows& r) { return tools.Wall(r, {{{10, 3}, dirRight}}); },
       {}},
      // Most of the block lies right of the middle: that part and its mirror are pasted.
      {"a paste across the middle column", Level({}),
       [&](const LevelRows& r) { return tools.Paste(r, MazeClip::Copy(Level({"2AC", "001"}), {1, 1, 3, 2}), {10, 2}); },
       Level({"", "00000006AAAC", "000000010001"})},
      {"a paste across the middle column, most of it on the left", Level({}),
       [&](const LevelRows& r) { return tools.Paste(r, MazeClip::Copy(Level({"2AC", "001"}), {1, 1, 3, 2}), {8, 2}); },
       Level({"", "00000002AEA8", "0000000001"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // If the rows were not symmetric before the stroke, cells it never touched could fail the
    // symmetry check below.
    ASSERT_EQ(MazeTools::MirrorLeftRight(c.before, CellRect::WholeGrid()), c.before) << "a symmetric fixture";
    const LevelRows after = c.stroke(c.before);
    // Without this a tool that did nothing would pass the cases that have no expected rows.
    EXPECT_NE(after, c.before);
    EXPECT_EQ(MazeTools::MirrorLeftRight(after, CellRect::WholeGrid()), after) << Shown(after);
    // An empty brace gives rows of empty strings, unlike Level({}), whose rows are 19 zeros and
    // are compared.
    if (!c.after[0].empty()) {
      EXPECT_EQ(after, c.after) << Shown(after);
    }
    EXPECT_EQ(OneWayOpenings(after), 0);
  }
}

TEST_F(EditorRulesTest, ADrawingToolStrokeIsOneUndoStep) {
  cmds.New();
  const LevelRows blank = doc.CellRows;
  const int steps = cmds.UndoStack().count();
  const LevelRows drawn = MazeTools().Path(blank, {{1, 1}, {6, 1}, {6, 5}});
  ASSERT_TRUE(cmds.ApplyRows("Path", drawn));
  EXPECT_EQ(doc.CellRows, drawn);
  EXPECT_EQ(cmds.UndoStack().count(), steps + 1);
  EXPECT_TRUE(cmds.Modified());
  EXPECT_FALSE(cmds.Problems().empty()) << "the checker ran on the new rows";
  cmds.UndoStack().undo();
  EXPECT_EQ(doc.CellRows, blank);
  EXPECT_FALSE(cmds.Modified());
  cmds.UndoStack().redo();
  EXPECT_EQ(doc.CellRows, drawn);

  // A stroke that changes nothing is no step.
  EXPECT_FALSE(cmds.ApplyRows("Wall", MazeTools().Wall(drawn, {{{10, 10}, dirUp}})));
  EXPECT_EQ(cmds.UndoStack().count(), steps + 1);

  // A paint stroke still held is ended first, as its own step.
  cmds.ChooseTool('5');
  cmds.BeginStroke();
  ASSERT_TRUE(cmds.PaintCell(10, 10));
  // The room is worked out from rows that already hold the painted 5, so undoing the room alone
  // must leave that 5 and take (12, 10) back to 0. The three steps counted below are the path, the
  // paint and the room.
  ASSERT_TRUE(cmds.ApplyRows("Room", MazeTools().Room(doc.CellRows, {12, 10, 13, 11})));
  EXPECT_FALSE(cmds.InStroke());
  EXPECT_EQ(cmds.UndoStack().count(), steps + 3);
  cmds.UndoStack().undo();
  EXPECT_EQ(CellAt(doc.CellRows, 10, 10), '5');
  EXPECT_EQ(CellAt(doc.CellRows, 12, 10), '0');

  // No document: nothing to draw on.
  cmds.UndoStack().setClean();
  // The stack was marked clean first so that there are no changes to ask about.
  cmds.Close();
  EXPECT_FALSE(cmds.ApplyRows("Path", drawn));
}

}  // namespace
