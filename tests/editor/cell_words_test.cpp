// The checker's problems and the grid's cells in words (editor/document/cell_words.h), and the
// mark that tells a problem's kind on the grid besides its outline's colour.

#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "editor/document/cell_words.h"
#include "editor/document/grid_painter.h"
#include "editor/document/shown_words.h"
#include "level/checker.h"
#include "problem_level.h"

using namespace munchy::level;
using namespace munchy::editor;

namespace {

LevelRows Zeros() {
  LevelRows rows;
  rows.fill(std::string(19, '0'));
  return rows;
}

// In English the words are the checker's own, for every kind of problem: one reason, said the
// same in the Check Level box, by MunED --check and to a screen reader.
TEST(CellWords, AProblemInWordsIsTheCheckersReasonInEnglish) {
  struct Case {
    const char* what;
    LevelRows rows;
  };
  std::vector<Case> cases;
  cases.push_back({"the level with a dead end and a one-way passage", munchy::test::kProblemRows});
  {
    // A row cut short and one too long, characters that are no cell codes, a side opening out
    // of the grid, toward a "0" and toward a bad code; the hero's start closed.
    LevelRows rows = Zeros();
    rows[0] = "G2C";
    rows[1] = std::string("\x01", 1) + "50";
    rows[2] = "5" + std::string(18, '0') + "xyz";
    rows[3] = "1";
    cases.push_back({"rows and codes", rows});
  }
  {
    // The ghosts' start closed to the right; a cell no one reaches.
    LevelRows rows = munchy::test::kProblemRows;
    rows[0][0] = '5';
    rows[4][9] = 'A';
    rows[4][8] = '2';
    rows[4][10] = '8';
    cases.push_back({"starts and reach", rows});
  }
  std::set<LevelProblem::Kind> kinds;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const LevelProblem& p : CheckLevel(c.rows)) {
      SCOPED_TRACE(p.reason);
      kinds.insert(p.kind);
      EXPECT_EQ(ProblemReason(p).toStdString(), p.reason);
      EXPECT_EQ(ProblemWithSeverity(p).toStdString(),
                (p.severity == LevelProblem::Error ? "Error: " : "Warning: ") + p.reason);
    }
  }
  EXPECT_EQ(kinds.size(), static_cast<std::size_t>(LevelProblem::Unreachable) + 1);
}

TEST(CellWords, ACellSaysItsPlaceExitsStartsAndProblems) {
  LevelRows rows = munchy::test::kProblemRows;
  rows[2] = "5G00";  // cut short, with a character that is no cell code
  const std::vector<LevelProblem> problems = CheckLevel(rows);
  struct Case {
    const char* what;
    int column, row;
    bool open;
    const char* words;
  };
  const std::vector<Case> cases = {
      {"no level open", 4, 5, false, "Column 4, row 5"},
      {"a cell past the end of a short row", 10, 3, true, "Column 10, row 3: outside the maze"},
      {"the first cell of a short row says the row's problem", 1, 3, true,
       "Column 1, row 3: up, down; Error: the row holds 4 cell codes instead of 19; the missing cells are not maze"},
      {"a character that is no cell code", 2, 3, true,
       "Column 2, row 3: Error: \"G\" is not a cell code (0 to 9 or A to F)"},
      {"a cell with two problems", 10, 8, true,
       "Column 10, row 8: down; Error: opens only down: a dead end, and a ghost never turns back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CellInWords(rows, problems, c.open, c.column, c.row).toStdString(), c.words);
  }
  // The row's problem is the left border cell's, not a cell's of its own.
  EXPECT_TRUE(CellProblems(problems, 2, 3, false).filter("row holds").isEmpty());
  EXPECT_EQ(CellProblems(problems, 0, 3, false).size(), 1);
}

// The outlines keep their colours; beside them each outlined cell carries a mark in its corner
// that differs between an error and a warning, so the kind shows without the colour. Nothing
// else of the grid changes.
TEST(CellWords, AProblemsMarkShowsItsKindBesidesTheColour) {
  EditorDocument doc;
  doc.DocumentOpen = true;
  doc.LevelPicture = munchy::platform::Bitmap(640, 447, munchy::platform::RGB(90, 90, 90));
  doc.CellRows = munchy::test::kProblemRows;
  const TileSet tiles;
  const std::vector<LevelProblem> problems = CheckLevel(doc.CellRows);
  ASSERT_EQ(problems.size(), 2u);
  QImage plain, marked;
  RenderGrid(plain, doc, tiles, GridDecor{});
  GridDecor decor;
  decor.problems = &problems;
  RenderGrid(marked, doc, tiles, decor);

  // The mark's box: 9 x 13 pixels in the cell's top-right corner, inside the outline.
  auto markBox = [](int column, int row) {
    const munchy::platform::Rect r = GridCellRect(column, row);
    return QRect(r.Right - 11, r.Top + 2, 9, 13);
  };
  auto ring = [](int column, int row, const QPoint& p) {
    const munchy::platform::Rect r = GridCellRect(column, row);
    const QRect outer(r.Left, r.Top, r.Width(), r.Height());
    return outer.contains(p) && !outer.adjusted(2, 2, -2, -2).contains(p);
  };
  struct Cell {
    const char* what;
    int column, row;
    QRgb outline;
  };
  const std::vector<Cell> cells = {{"the dead end, an error", 10, 8, kErrorOutline},
                                   {"the one-way passage, a warning", 5, 12, kWarningOutline}};
  for (const Cell& c : cells) {
    SCOPED_TRACE(c.what);
    const munchy::platform::Rect r = GridCellRect(c.column, c.row);
    EXPECT_EQ(marked.pixel(r.Left, r.Top + 15), c.outline);
    EXPECT_EQ(marked.pixel(r.Right - 1, r.Top + 15), c.outline);
    // The box framed in the mark's ink, on its paper, and not the picture or tile under it.
    const QRect box = markBox(c.column, c.row);
    EXPECT_EQ(marked.pixel(box.topLeft()), kMarkInk);
    EXPECT_EQ(marked.pixel(box.bottomRight()), kMarkInk);
    EXPECT_EQ(marked.pixel(box.left() + 1, box.top() + 7), kMarkPaper);
    int changed = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) changed += marked.pixel(x, y) != plain.pixel(x, y);
    EXPECT_GT(changed, 9 * 13 / 2);
  }
  // An error's mark and a warning's differ in their ink, not only in colour.
  EXPECT_NE(marked.copy(markBox(10, 8)), marked.copy(markBox(5, 12)));

  // Everything else is as without problems: only the two outlines and the two marks changed.
  for (int y = 0; y < kGridHeight; ++y)
    for (int x = 0; x < kGridWidth; ++x) {
      const QPoint p(x, y);
      if (marked.pixel(p) == plain.pixel(p)) continue;
      const bool expected = ring(10, 8, p) || ring(5, 12, p) || markBox(10, 8).contains(p) || markBox(5, 12).contains(p);
      ASSERT_TRUE(expected) << x << ", " << y;
    }
}

}  // namespace
