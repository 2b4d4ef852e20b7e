// The cells a drag crossed between two reports of the pointer (CellsCrossed): straight along a
// row or a column, corner to corner on a diagonal, rounded to the nearer cell on any other
// slope, none for a report in the same cell, and every one of a long jump.

#include "editor/document/cells_crossed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>

using namespace munchy::editor;

namespace munchy::editor {
// A cell as a failure names it.
void PrintTo(const GridCell& cell, std::ostream* out) { *out << "(" << cell.column << ", " << cell.row << ")"; }
}  // namespace munchy::editor

namespace {

TEST(CellsCrossed, EveryCellOnTheStraightWayBetweenTwoReports) {
  struct Case {
    const char* name;
    GridCell from, to;
    std::vector<GridCell> crossed;
  };
  const Case cases[] = {
      {"the same cell", {4, 4}, {4, 4}, {}},
      {"the next cell", {4, 4}, {5, 4}, {{5, 4}}},
      {"four cells along a row", {1, 1}, {5, 1}, {{2, 1}, {3, 1}, {4, 1}, {5, 1}}},
      {"backwards along a row", {9, 4}, {6, 4}, {{8, 4}, {7, 4}, {6, 4}}},
      {"up a column", {3, 5}, {3, 2}, {{3, 4}, {3, 3}, {3, 2}}},
      {"a diagonal, corner to corner", {2, 2}, {5, 5}, {{3, 3}, {4, 4}, {5, 5}}},
      {"a diagonal up and left", {5, 5}, {3, 3}, {{4, 4}, {3, 3}}},
      {"a shallow slope: the row changes halfway", {1, 1}, {4, 2}, {{2, 1}, {3, 2}, {4, 2}}},
      {"a slope, halves rounded away from the start", {1, 2}, {5, 5}, {{2, 3}, {3, 4}, {4, 4}, {5, 5}}},
      {"the same slope backwards", {5, 5}, {1, 2}, {{4, 4}, {3, 3}, {2, 3}, {1, 2}}},
      {"onto the border", {3, 3}, {0, 3}, {{2, 3}, {1, 3}, {0, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CellsCrossed(c.from, c.to), c.crossed);
  }
}

// A jump across the whole grid, every way: as many cells as the longer distance, each a
// neighbour of the one before (diagonals too), ending where the pointer is.
TEST(CellsCrossed, ALongJumpCrossesEveryCellOnTheWay) {
  const GridCell corners[] = {{1, 1}, {19, 1}, {1, 13}, {19, 13}, {10, 7}, {0, 14}, {20, 0}};
  for (const GridCell from : corners)
    for (const GridCell to : corners) {
      SCOPED_TRACE(testing::Message() << "(" << from.column << ", " << from.row << ") to (" << to.column << ", "
                                      << to.row << ")");
      const std::vector<GridCell> crossed = CellsCrossed(from, to);
      const int distance = std::max(std::abs(to.column - from.column), std::abs(to.row - from.row));
      ASSERT_EQ(static_cast<int>(crossed.size()), distance);
      if (crossed.empty()) continue;
      EXPECT_EQ(crossed.back(), to);
      GridCell at = from;
      for (const GridCell& next : crossed) {
        EXPECT_EQ(std::max(std::abs(next.column - at.column), std::abs(next.row - at.row)), 1)
            << "(" << next.column << ", " << next.row << ") after (" << at.column << ", " << at.row << ")";
        at = next;
      }
    }
}

}  // namespace
