// The selection's Copy, Cut and Paste: the copied block, the passages at a pasted block's edge
// made to agree, and the hero's and the ghosts' starts still working after a paste over them.

#include "editor/document/maze_clip.h"

#include "editor/document/maze_tools.h"
#include "level/checker.h"
#include "maze_fixture.h"

using namespace munchy::level;
using namespace munchy::editor;

namespace {

const std::string k17 = "00000000000000000";

bool StartsWork(const LevelRows& rows) {
  for (const LevelProblem& p : CheckLevel(rows))
    if (p.reason.rfind("the player's start cell", 0) == 0 || p.reason.rfind("the ghosts' start cell", 0) == 0)
      return false;
  return true;
}

// A corridor along row 9 through the hero's start (8, 9), from (6, 9) to (10, 9); the ghosts'
// start (1, 1) opens right into a short corridor.
LevelRows Corridors() {
  LevelRows rows = Level({"6A8", "1"});
  rows[8] = PaddedRow("000002AAA8");
  return rows;
}

TEST(MazeClip, CopyTakesTheSelectionsPartInsideTheGrid) {
  const LevelRows rows = Level({"6EC", "3B9"});
  const MazeClip whole = MazeClip::Copy(rows, CellRect::Normalised({3, 2}, {1, 1}));
  ASSERT_EQ(whole.Width(), 3);
  ASSERT_EQ(whole.Height(), 2);
  EXPECT_EQ(whole.Code(0, 0), '6');
  EXPECT_EQ(whole.Code(2, 1), '9');
  const MazeClip corner = MazeClip::Copy(rows, {-3, -3, 1, 1});
  ASSERT_EQ(corner.Width(), 1);
  ASSERT_EQ(corner.Height(), 1);
  EXPECT_EQ(corner.Code(0, 0), '6');
  EXPECT_TRUE(MazeClip::Copy(rows, {20, 1, 30, 5}).Empty());
  // An empty block pastes nothing.
  EXPECT_EQ(MazeClip().Paste(rows, {1, 1}), rows);
}

TEST(MazeClip, CutLeavesNoOpeningIntoTheHole) {
  const LevelRows room = Level({"", "06C", "039"});
  const CellRect selection{2, 2, 2, 3};
  const MazeClip clip = MazeClip::Copy(room, selection);
  const LevelRows cut = MazeTools().Delete(room, selection);
  EXPECT_EQ(cut, Level({"", "004", "001"})) << Shown(cut);
  EXPECT_EQ(OneWayOpenings(cut), 0);
  // Pasted back where it was, the block meets its old neighbours again, which no longer open
  // toward it: its openings toward them are closed.
  const LevelRows back = clip.Paste(cut, {2, 2});
  EXPECT_EQ(back, Level({"", "044", "011"})) << Shown(back);
}

TEST(MazeClip, PastedBlockAgreesWithItsNeighbours) {
  struct Case {
    const char* name;
    LevelRows before;
    LevelRows source;
    CellRect copied;
    GridCell at;
    LevelRows after;
  };
  const Case cases[] = {
      // (4, 5) opens left to (3, 5), which opens right: kept. (6, 5) opens right into a cell
      // that is not maze: closed. (5, 4) opens down into (5, 5), which does not open up: closed.
      {"openings across the edge kept where both sides open", Level({"", "", "", "00004", "002"}), Level({"AAA"}),
       {1, 1, 3, 1}, {4, 5}, Level({"", "", "", "", "002AA8"})},
      {"a block past the grid's edge", Level({}), Level({"2A8"}), {1, 1, 3, 1}, {18, 1}, Level({k17 + "28"})},
      {"a block of a character that is no code", Level({"", "0A8"}), Level({"x"}), {1, 1, 1, 1}, {1, 2},
       Level({"", "x28"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LevelRows after = MazeClip::Copy(c.source, c.copied).Paste(c.before, c.at);
    EXPECT_EQ(after, c.after) << Shown(after);
    EXPECT_EQ(OneWayOpenings(after), 0);
  }
}

TEST(MazeClip, PasteOverAStartKeepsItWorking) {
  struct Case {
    const char* name;
    LevelRows before;
    LevelRows source;
    CellRect copied;
    GridCell at;
    LevelRows after;
  };
  const LevelRows corridors = Corridors();
  LevelRows rejoined = corridors;
  rejoined[8] = PaddedRow("0000002A8");
  LevelRows ownMaze = corridors;
  ownMaze[7] = PaddedRow("00000004");
  ownMaze[8] = PaddedRow("0000028528");
  ownMaze[9] = PaddedRow("00000001");
  const Case cases[] = {
      // The hole closes its neighbours' openings; the hero's start is joined to them again.
      {"nothing pasted on the hero's start", corridors, Level({}), {1, 1, 1, 1}, {8, 9}, corridors},
      // Its neighbours went too: its old passages are opened again.
      {"nothing pasted on the hero's start and its neighbours", corridors, Level({}), {1, 1, 3, 1}, {7, 9}, rejoined},
      // The block brings a maze cell of its own to the start: it stays as pasted.
      {"a corridor pasted across the hero's start", corridors, Level({"4", "5", "1"}), {1, 1, 1, 3}, {8, 8}, ownMaze},
      // The ghosts' start loses its way right in the paste and is given it back.
      {"a cell opening down pasted on the ghosts' start", corridors, Level({"4"}), {1, 1, 1, 1}, {1, 1}, corridors},
      {"nothing pasted on the ghosts' start", corridors, Level({}), {1, 1, 2, 1}, {1, 1},
       [&] {
         LevelRows rows = corridors;
         rows[0] = PaddedRow("28");
         rows[1] = PaddedRow("");
         return rows;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LevelRows after = MazeClip::Copy(c.source, c.copied).Paste(c.before, c.at);
    EXPECT_EQ(after, c.after) << Shown(after);
    EXPECT_EQ(OneWayOpenings(after), 0);
    EXPECT_TRUE(StartsWork(after)) << DescribeProblems(CheckLevel(after));
  }
}

TEST(MazeClip, AStartThatDidNotWorkIsLeftToTheChecker) {
  const LevelRows empty = Level({});
  const MazeClip nothing = MazeClip::Copy(empty, {1, 1, 2, 2});
  EXPECT_EQ(nothing.Paste(empty, {8, 9}), empty);
  EXPECT_EQ(nothing.Paste(empty, {1, 1}), empty);
  // The mirrors move the starts like any cell.
  EXPECT_EQ(nothing.Paste(Corridors(), {1, 1}, MazeClip::StartCells::Move)[0], PaddedRow(""));
}

}  // namespace
