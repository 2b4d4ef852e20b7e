/*
 * Checks the cell codes, the directions and the pixel geometry of the maze, mostly as tables of
 * inputs and expected results. A code is a hex digit whose bits name the ways out of a cell: 1 up,
 * 2 right, 4 down, 8 left. Columns and rows count from 1, while the strings that hold the rows
 * count from 0, so cell (8, 9) is rows[8][7]. The last test joins these parts in Leads, which
 * needs a valid code, an open way and a step that stays inside the 19 by 13 grid.
 */
#include "level/cells.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace munchy::level;

namespace {

TEST(CellValue, ReadsHexDigitsOfEitherCaseAndNothingElse) {
  struct Case {
    char code;
    std::optional<int> value;
  };
  // The refused characters just before and after each range catch a bound that is off by one. 0xC1
  // is 'A' with the top bit set: it must not pass as 'A', and it is negative where char is signed.
  const std::vector<Case> cases = {
      {'0', 0},  {'1', 1},  {'9', 9},  {'A', 10}, {'a', 10}, {'F', 15},           {'f', 15},
      // Neighbours of the digit and letter ranges, blanks and control characters have no value.
      {'/', {}}, {':', {}}, {'@', {}}, {'G', {}}, {'`', {}}, {'g', {}},           {' ', {}},
      {'\0', {}}, {'\r', {}}, {'x', {}}, {static_cast<char>(0xC1), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(CellValue(c.code), c.value) << "code 0x" << std::hex << int(c.code);
}

TEST(CellValue, EveryCharacterButZeroIsAMazeCellForPills) {
  struct Case {
    char code;
    bool maze;
  };
  // This is wider than having a value: a blank and 'G' are no codes, yet they count as maze cells.
  // Code that needs the open ways has to ask CellValue instead.
  const std::vector<Case> cases = {{'0', false}, {'1', true}, {'F', true}, {'a', true}, {' ', true}, {'G', true}};
  for (const Case& c : cases) EXPECT_EQ(IsMazeCell(c.code), c.maze) << "code '" << c.code << "'";
}

TEST(CellValue, EachCodeOpensItsDirections) {
  struct Case {
    char code;
    bool up, right, down, left;
  };
  // The ways are the bits of the value. 'B' is 11 = 1 + 2 + 8, so it opens up, right and left but
  // not down.
  const std::vector<Case> cases = {
      {'0', false, false, false, false}, {'1', true, false, false, false}, {'2', false, true, false, false},
      {'3', true, true, false, false},   {'4', false, false, true, false}, {'5', true, false, true, false},
      {'6', false, true, true, false},   {'7', true, true, true, false},   {'8', false, false, false, true},
      {'9', true, false, false, true},   {'A', false, true, false, true},  {'a', false, true, false, true},
      {'B', true, true, false, true},    {'C', false, false, true, true},  {'D', true, false, true, true},
      {'E', false, true, true, true},    {'F', true, true, true, true},
  };
  for (const Case& c : cases) {
    // value() throws if the code has none, which fails the test at once.
    int value = CellValue(c.code).value();
    EXPECT_EQ(IsOpen(value, dirUp), c.up) << c.code;
    EXPECT_EQ(IsOpen(value, dirRight), c.right) << c.code;
    EXPECT_EQ(IsOpen(value, dirDown), c.down) << c.code;
    EXPECT_EQ(IsOpen(value, dirLeft), c.left) << c.code;
    // Even 'F', with all four bits set, does not open "no direction".
    EXPECT_FALSE(IsOpen(value, dirNone)) << c.code;
  }
}

TEST(Directions, OppositesAddUpToFiveOrTen) {
  struct Case {
    int a, b;
    bool opposite;
  };
  // Up and down add up to 1 + 4 = 5, right and left to 2 + 8 = 10. Up with right gives 3 and down
  // with left gives 12, so neither pair matches. Two times no direction gives 0 and is no pair
  // either.
  const std::vector<Case> cases = {
      {dirUp, dirDown, true},     {dirDown, dirUp, true},      {dirRight, dirLeft, true},
      {dirLeft, dirRight, true},  {dirUp, dirRight, false},    {dirUp, dirUp, false},
      {dirDown, dirLeft, false},  {dirNone, dirNone, false},   {dirNone, dirUp, false},
  };
  for (const Case& c : cases) EXPECT_EQ(AreOpposite(c.a, c.b), c.opposite) << c.a << " and " << c.b;
}

TEST(Directions, OppositeAndStepsOfEachDirection) {
  struct Case {
    int dir, opposite, dx, dy;
  };
  // Pixel rows grow downward, so up is a step of -1 in y.
  const std::vector<Case> cases = {
      {dirUp, dirDown, 0, -1}, {dirRight, dirLeft, 1, 0}, {dirDown, dirUp, 0, 1},
      {dirLeft, dirRight, -1, 0}, {dirNone, dirNone, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Opposite(c.dir), c.opposite) << c.dir;
    EXPECT_EQ(DirDx(c.dir), c.dx) << c.dir;
    EXPECT_EQ(DirDy(c.dir), c.dy) << c.dir;
    // No direction is its own opposite with a step of zero, but AreOpposite denies that pair, so
    // it is left out here.
    if (c.dir != dirNone) {
      EXPECT_TRUE(AreOpposite(c.dir, Opposite(c.dir))) << c.dir;
    }
  }
}

TEST(Geometry, CellTopLeftPixels) {
  struct Case {
    int column, row, left, top;
  };
  // A cell is 32 pixels wide and the first starts at 16. Column 8 starts at 16 + 7 * 32 = 240 and
  // row 9 at 16 + 8 * 32 = 272.
  const std::vector<Case> cases = {{1, 1, 16, 16}, {8, 9, 240, 272}, {19, 1, 592, 16}, {1, 13, 16, 400}, {19, 13, 592, 400}};
  for (const Case& c : cases) {
    EXPECT_EQ(CellLeft(c.column), c.left);
    EXPECT_EQ(CellTop(c.row), c.top);
  }
  // The 19 x 13 cells end inside the picture, leaving a 16-pixel margin right and 15 below.
  EXPECT_EQ(CellLeft(kGridColumns) + kCellSize - 1, 623);
  // The last row starts at 400 and covers 32 pixels, 400 to 431.
  EXPECT_EQ(CellTop(kGridRows) + kCellSize - 1, 431);
  EXPECT_EQ(kPictureWidth - 1 - 623, 16);
  EXPECT_EQ(kPictureHeight - 1 - 431, 15);
}

TEST(Geometry, StandingOnACell) {
  struct Case {
    int x, y;
    bool stands;
    int column, row;
  };
  // Both coordinates must lie exactly on a cell's top left corner; 4 pixels off in either one is
  // enough to fail. The points 0,0 and 32,32 are multiples of 32 but miss the 16-pixel offset.
  const std::vector<Case> cases = {
      {240, 272, true, 8, 9}, {16, 16, true, 1, 1},    {592, 400, true, 19, 13}, {48, 16, true, 2, 1},
      {244, 272, false, 0, 0}, {240, 276, false, 0, 0}, {244, 276, false, 0, 0}, {0, 0, false, 0, 0},
      {32, 32, false, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StandsOnCell(c.x, c.y), c.stands) << c.x << "," << c.y;
    // The column and row of a point between cells are not defined by this test, and the zeros in
    // those cases are fillers.
    if (c.stands) {
      EXPECT_EQ(ColumnAt(c.x), c.column) << c.x;
      EXPECT_EQ(RowAt(c.y), c.row) << c.y;
    }
  }
}

TEST(Geometry, SpecialCells) {
  EXPECT_EQ(CellLeft(kPlayerStartColumn), 240);
  EXPECT_EQ(CellTop(kPlayerStartRow), 272);
  EXPECT_EQ(CellLeft(kGhostStartColumn), 16);
  EXPECT_EQ(CellTop(kGhostStartRow), 16);

  struct Case {
    int column, row;
    bool inside, corner;
  };
  // The last four cases step just outside each side: columns 0 and 20, rows 0 and 14.
  const std::vector<Case> cases = {
      {1, 1, true, true},    {19, 1, true, true},    {1, 13, true, true},   {19, 13, true, true},
      {2, 1, true, false},   {1, 2, true, false},    {8, 9, true, false},   {18, 13, true, false},
      {0, 1, false, false},  {20, 1, false, false},  {1, 0, false, false},  {1, 14, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsInsideGrid(c.column, c.row), c.inside) << c.column << "," << c.row;
    EXPECT_EQ(IsCorner(c.column, c.row), c.corner) << c.column << "," << c.row;
  }
}

TEST(HexDigit, IsTheUpperCaseCodeOfEachValue) {
  for (int v = 0; v < 16; ++v) {
    SCOPED_TRACE(v);
    // CellValue takes both cases of a letter, so this alone would let 'a' pass for 10; the next
    // check settles the case.
    EXPECT_EQ(CellValue(HexDigit(v)), v);
    EXPECT_FALSE(HexDigit(v) >= 'a' && HexDigit(v) <= 'f');
  }
}

TEST(Leads, TheCellOpensTheWayAndTheStepStaysInTheGrid) {
  LevelRows rows;
  // Rows not set below are '0', which opens no way.
  rows.fill("0000000000000000000");
  rows[0] = "FA9";          // (1,1) opens every way; (2,1) right and left; (3,1) up and left
  rows[4] = "5G";           // (1,5) up and down; (2,5) is no code
  rows[6] = "F";            // a short row: (2,7) is past its end
  rows[12] = "000000000000000000F";
  struct Case {
    const char* what;
    int column, row, dir;
    bool leads;
  };
  // The neighbour's own code is not looked at: (1, 1) leads down although (1, 2) is '0'. Right and
  // down together are refused even from an 'F', which opens both, so callers must ask about one
  // direction at a time.
  const std::vector<Case> cases = {
      {"opens right, inside", 1, 1, dirRight, true},
      {"opens down, inside", 1, 1, dirDown, true},
      {"opens up, off the top", 1, 1, dirUp, false},
      {"opens left, off the side", 1, 1, dirLeft, false},
      {"does not open down", 2, 1, dirDown, false},
      {"opens left", 3, 1, dirLeft, true},
      {"not a code", 2, 5, dirRight, false},
      {"past a short row", 2, 7, dirLeft, false},
      {"corner opens right, off the grid", 19, 13, dirRight, false},
      {"corner opens up", 19, 13, dirUp, true},
      {"outside the grid", 0, 1, dirRight, false},
      {"two directions at once", 1, 1, dirRight | dirDown, false},
      {"no direction", 1, 1, dirNone, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Leads(rows, c.column, c.row, c.dir), c.leads);
  }
}

}  // namespace
