// A drag on the editor's grid paints every cell the pointer crosses, also when the pointer
// reports its position only every few cells, as a fast hand's drag does; a command or a dialog
// that arrives while the button is held ends the drag there. While any tool's drag is held the
// grid shows what the release keeps, the document unwritten; what the keys left floating,
// dropped by Escape, leaves no trace.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSettings>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "editor/window/editor_window.h"
#include "editor/window/grid_view.h"
#include "tests/support/editor_window_probe.h"
#include "tests/support/temp_folder.h"

using namespace munchy::editor::ui;
using munchy::level::LevelRows;
using munchy::testing::EditorWindowProbe;

namespace {

using Cell = std::pair<int, int>;

// The centre of a cell in grid coordinates; column or row 0 is the 15-pixel border.
QPoint Centre(Cell cell) {
  auto at = [](int n) { return n == 0 ? 7 : 32 * n - 1; };
  return {at(cell.first), at(cell.second)};
}

void Move(QWidget* grid, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(grid->mapToGlobal(at)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(grid, &move);
}

void Drag(QWidget* grid, const std::vector<QPoint>& path) {
  QTest::mousePress(grid, Qt::LeftButton, {}, path.front());
  for (size_t i = 1; i < path.size(); ++i) Move(grid, path[i]);
  QTest::mouseRelease(grid, Qt::LeftButton, {}, path.back());
}

// The window shown with a new level: its grid.
GridView* NewLevel(EditorWindow& window) {
  window.show();
  window.Actions().New();
  return window.findChild<GridView*>("GridView");
}

// A room dragged with the Room tool from the top-left cell to `corner`.
void DrawRoom(EditorWindow& window, QWidget* grid, Cell corner) {
  window.findChild<QAction*>("RoomTool")->trigger();
  Drag(grid, {Centre({1, 1}), Centre(corner)});
}

// The grid as the screen would show it once the changes asked for are painted.
QImage Shown(GridView* grid) {
  QApplication::processEvents();
  return grid->grab().toImage();
}

std::set<Cell> Painted(const EditorWindow& window) {
  std::set<Cell> cells;
  for (int r = 1; r <= 13; ++r)
    for (int c = 1; c <= 19; ++c)
      if (EditorWindowProbe::Document(window).CellRows[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)] != '0') cells.insert({c, r});
  return cells;
}

class GridDragTest : public ::testing::Test {
 public:
  GridDragTest() {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(folder.Path("settings")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(folder.Path("settings")));
  }
  TempFolder folder;
};

TEST_F(GridDragTest, PaintsEveryCellThePointerJumpsOver) {
  struct Case {
    const char* what;
    std::vector<QPoint> path;  // press at the first point, move through the rest, release
    std::set<Cell> painted;
  };
  const QPoint offGrid(-60, 64);
  const std::vector<Case> cases = {
      {"one report per cell", {Centre({1, 1}), Centre({2, 1}), Centre({3, 1})}, {{1, 1}, {2, 1}, {3, 1}}},
      {"four cells at once along a row", {Centre({1, 1}), Centre({5, 1})}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
      {"backwards along a row", {Centre({9, 4}), Centre({6, 4})}, {{9, 4}, {8, 4}, {7, 4}, {6, 4}}},
      {"down a column", {Centre({3, 2}), Centre({3, 5})}, {{3, 2}, {3, 3}, {3, 4}, {3, 5}}},
      {"a diagonal", {Centre({2, 2}), Centre({5, 5})}, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
      {"onto the border: the border refuses, the cells before it are painted",
       {Centre({4, 3}), Centre({0, 3})},
       {{1, 3}, {2, 3}, {3, 3}, {4, 3}}},
      {"off the grid and back elsewhere: the gap is not painted",
       {Centre({2, 2}), offGrid, Centre({8, 2})},
       {{2, 2}, {8, 2}}},
      {"a report on a grid line is passed over", {Centre({2, 6}), QPoint(32 * 3 + 15, 32 * 6 - 1), Centre({5, 6})},
       {{2, 6}, {3, 6}, {4, 6}, {5, 6}}},
  };
  for (const Case& c : cases) {
    EditorWindow window(RUN_DIR, RUN_DIR "Munchy");
    window.show();
    window.Actions().New();
    window.Actions().ChooseTool('F');
    auto* grid = window.findChild<GridView*>("GridView");
    ASSERT_NE(grid, nullptr);
    QTest::mousePress(grid, Qt::LeftButton, {}, c.path.front());
    for (size_t i = 1; i < c.path.size(); ++i) Move(grid, c.path[i]);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, c.path.back());
    EXPECT_EQ(Painted(window), c.painted) << c.what;
    EXPECT_EQ(window.Actions().UndoStack().count(), 2) << c.what << ": New and one stroke";
  }
}

// The window with the question answered by the test instead of a dialog.
class CancellingWindow : public EditorWindow {
 public:
  CancellingWindow() : EditorWindow(RUN_DIR, RUN_DIR "Munchy") {}
  int Questions = 0;
  Answer AskSaveChanges() override {
    ++Questions;
    return Answer::Cancel;
  }
};

// Ctrl+N while the button is held, or a message box over the window: the cells painted so far are
// one change, moves after it paint nothing, and the cursor keys paint again at once.
TEST_F(GridDragTest, ACommandOrDialogDuringADragEndsIt) {
  struct Case {
    const char* what;
    std::function<void(CancellingWindow&)> arrive;
    int questions;
  };
  const std::vector<Case> cases = {
      {"New, cancelled", [](CancellingWindow& w) { w.Actions().New(); }, 1},
      {"Exit, cancelled", [](CancellingWindow& w) { w.close(); }, 1},
      {"a message box",
       [](CancellingWindow& w) {
         QTimer::singleShot(0, [] {
           if (QWidget* box = QApplication::activeModalWidget()) box->close();
         });
         QMessageBox::information(&w, "MunED", "a message");
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CancellingWindow window;
    window.show();
    window.Actions().New();
    window.Actions().ChooseTool('F');
    auto* grid = window.findChild<GridView*>("GridView");
    ASSERT_NE(grid, nullptr);
    QTest::mousePress(grid, Qt::LeftButton, {}, Centre({2, 2}));
    Move(grid, Centre({4, 2}));
    c.arrive(window);
    EXPECT_EQ(window.Questions, c.questions);
    EXPECT_TRUE(window.Actions().Modified());
    Move(grid, Centre({7, 2}));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, Centre({7, 2}));
    EXPECT_EQ(Painted(window), (std::set<Cell>{{2, 2}, {3, 2}, {4, 2}}));
    EXPECT_EQ(window.Actions().UndoStack().count(), 2) << "New and the stroke up to the command";
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(Painted(window), (std::set<Cell>{{2, 2}, {3, 2}, {4, 2}, {4, 3}}));
  }
}

// Undo while the button is held takes back the stroke so far; the rest of the drag paints nothing.
TEST_F(GridDragTest, UndoDuringADragTakesBackTheStrokeSoFar) {
  CancellingWindow window;
  window.show();
  window.Actions().New();
  window.Actions().ChooseTool('F');
  window.Actions().PaintCell(9, 9);  // an earlier step, so that Undo is offered
  auto* grid = window.findChild<GridView*>("GridView");
  auto* undo = window.findChild<QAction*>("Undo");
  ASSERT_NE(grid, nullptr);
  ASSERT_NE(undo, nullptr);
  QTest::mousePress(grid, Qt::LeftButton, {}, Centre({2, 2}));
  Move(grid, Centre({4, 2}));
  undo->trigger();
  Move(grid, Centre({7, 2}));
  QTest::mouseRelease(grid, Qt::LeftButton, {}, Centre({7, 2}));
  EXPECT_EQ(Painted(window), (std::set<Cell>{{9, 9}}));
  EXPECT_TRUE(window.Actions().UndoStack().canRedo()) << "the stroke waits to be redone";
  window.findChild<QAction*>("Redo")->trigger();
  EXPECT_EQ(Painted(window), (std::set<Cell>{{2, 2}, {3, 2}, {4, 2}, {9, 9}}));
}

}  // namespace

// A drawing tool's drag may start with the pointer on the one-pixel line between two cells: the
// press takes the cell left of (above) the line, and the drag draws as from that cell's centre.
TEST_F(GridDragTest, ADrawingToolsDragPressedOnAGridLineDraws) {
  struct Case {
    const char* what;
    const char* tool;
    QPoint press;
    Cell to;
    std::set<Cell> drawn;
  };
  const std::vector<Case> cases = {
      {"Path, pressed on the line right of (2, 6)", "PathTool", QPoint(32 * 2 + 15, 32 * 6 - 1), {5, 6},
       {{2, 6}, {3, 6}, {4, 6}, {5, 6}}},
      {"Path, pressed on the line under (3, 2)", "PathTool", QPoint(32 * 3 - 1, 32 * 2 + 15), {3, 4},
       {{3, 2}, {3, 3}, {3, 4}}},
      {"Path, pressed where two lines cross right of and under (4, 4)", "PathTool", QPoint(32 * 4 + 15, 32 * 4 + 15),
       {6, 4}, {{4, 4}, {5, 4}, {6, 4}}},
      {"Room, pressed on the line right of (2, 2)", "RoomTool", QPoint(32 * 2 + 15, 32 * 2 - 1), {4, 3},
       {{2, 2}, {3, 2}, {4, 2}, {2, 3}, {3, 3}, {4, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorWindow window(RUN_DIR, RUN_DIR "Munchy");
    window.show();
    window.Actions().New();
    auto* grid = window.findChild<GridView*>("GridView");
    auto* tool = window.findChild<QAction*>(c.tool);
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(tool, nullptr);
    tool->trigger();
    QTest::mousePress(grid, Qt::LeftButton, {}, c.press);
    Move(grid, Centre(c.to));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, Centre(c.to));
    EXPECT_EQ(Painted(window), c.drawn);
    EXPECT_EQ(window.Actions().UndoStack().count(), 2) << "New and the stroke";
  }
}

// While a drawing tool's drag is held, Paint's included, the grid shows exactly what the release
// keeps, the checker's outlines with it, while the document stays as it was and no undo step is
// made until the release makes one.
TEST_F(GridDragTest, WhatTheGridShowsDuringADragIsWhatTheReleaseKeeps) {
  struct Case {
    const char* what;
    const char* tool;
    bool room;                 // a 5 x 4 room drawn first, for the tool to change
    std::vector<QPoint> drag;  // pressed at the first, the button held through the rest
    bool writes;               // the drag changes cells (one undo step)
  };
  const std::vector<Case> cases = {
      {"Paint, the pointer jumping cells", "PaintTool", false, {Centre({2, 2}), Centre({5, 2}), Centre({5, 5})}, true},
      {"Paint, pressed on a grid line", "PaintTool", false, {QPoint(32 * 3 + 15, 32 * 6 - 1), Centre({6, 6})}, true},
      {"Path", "PathTool", false, {Centre({2, 4}), Centre({6, 4}), Centre({6, 7})}, true},
      {"Wall", "WallTool", true, {QPoint(32 * 3 - 3, 32 * 2 - 1), QPoint(32 * 3 - 3, 32 * 3 - 1)}, true},
      {"Erase", "EraseTool", true, {Centre({2, 2}), Centre({4, 3})}, true},
      {"Room", "RoomTool", false, {Centre({7, 2}), Centre({9, 5})}, true},
      {"Select", "SelectTool", true, {Centre({2, 2}), Centre({4, 3})}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorWindow window(RUN_DIR, RUN_DIR "Munchy");
    GridView* grid = NewLevel(window);
    ASSERT_NE(grid, nullptr);
    if (c.room) DrawRoom(window, grid, {5, 4});
    window.findChild<QAction*>(c.tool)->trigger();
    window.Actions().ChooseTool('F');
    const LevelRows before = EditorWindowProbe::Document(window).CellRows;
    const int steps = window.Actions().UndoStack().count();
    const QImage untouched = Shown(grid);

    QTest::mousePress(grid, Qt::LeftButton, {}, c.drag.front());
    for (size_t i = 1; i < c.drag.size(); ++i) Move(grid, c.drag[i]);
    const QImage held = Shown(grid);
    EXPECT_EQ(EditorWindowProbe::Document(window).CellRows, before) << "the document is written before the release";
    EXPECT_EQ(window.Actions().UndoStack().count(), steps);
    EXPECT_NE(held, untouched) << "the drag is not shown as it grows";

    QTest::mouseRelease(grid, Qt::LeftButton, {}, c.drag.back());
    const QImage released = Shown(grid);
    EXPECT_TRUE(held == released) << "the grid changed at the release";
    EXPECT_EQ(EditorWindowProbe::Document(window).CellRows != before, c.writes);
    EXPECT_EQ(window.Actions().UndoStack().count(), steps + (c.writes ? 1 : 0));
  }
}

// A room stretched by Shift and the cursor keys, and a paste armed and moved by the keys, float
// over the grid; Escape drops them and the grid shows again what it showed before, with no step.
TEST_F(GridDragTest, EscapeLeavesNoTraceOfWhatTheKeysLeftFloating) {
  struct Case {
    const char* what;
    const char* tool;
    bool paste;  // a room selected and copied, and pasted: the block floats
  };
  const std::vector<Case> cases = {
      {"a room stretched by the keys", "RoomTool", false},
      {"a paste armed and moved by the keys", "SelectTool", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorWindow window(RUN_DIR, RUN_DIR "Munchy");
    GridView* grid = NewLevel(window);
    ASSERT_NE(grid, nullptr);
    DrawRoom(window, grid, {2, 2});
    window.findChild<QAction*>(c.tool)->trigger();
    if (c.paste) {
      Drag(grid, {Centre({1, 1}), Centre({2, 2})});
      window.findChild<QAction*>("CopySelection")->trigger();
    }
    window.Actions().UndoStack().setClean();
    const LevelRows before = EditorWindowProbe::Document(window).CellRows;
    const int steps = window.Actions().UndoStack().count();
    const QImage untouched = Shown(grid);

    if (c.paste) {
      window.findChild<QAction*>("PasteSelection")->trigger();
      QTest::keyClick(grid, Qt::Key_Right);
      QTest::keyClick(grid, Qt::Key_Down);
    } else {
      QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
      QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    }
    EXPECT_NE(Shown(grid), untouched) << "nothing floats";
    QTest::keyClick(grid, Qt::Key_Escape);
    if (!c.paste) {
      // The keys moved the current cell; it goes back for the picture to compare.
      QTest::keyClick(grid, Qt::Key_Left);
      QTest::keyClick(grid, Qt::Key_Up);
    }
    EXPECT_TRUE(Shown(grid) == untouched) << "a trace is left on the grid";
    EXPECT_EQ(EditorWindowProbe::Document(window).CellRows, before);
    EXPECT_EQ(window.Actions().UndoStack().count(), steps);
    EXPECT_FALSE(window.Actions().Modified());
  }
}
