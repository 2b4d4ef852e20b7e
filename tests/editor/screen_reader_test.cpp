// MunED as a screen reader and a keyboard reach it, on Qt's offscreen platform, over the level of
// problem_level.h: the grid as an accessible table of the level's cells in words, its focused
// cell following the cursor keys, the palette's sixteen tools by name and by their keys on the
// grid, Tab reaching the palette (one stop, the cursor keys inside) and the tool buttons, and a
// problem's tooltip.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <filesystem>
#include <set>

#include "editor/window/editor_window.h"
#include "editor/window/grid_view.h"
#include "problem_level.h"
#include "tests/support/editor_window_probe.h"
#include "tests/support/temp_folder.h"
#include "editor_app_folder.h"

using namespace munchy::editor::ui;
using munchy::testing::EditorWindowProbe;

namespace {

class ScreenReaderTest : public ::testing::Test {
 public:
  ScreenReaderTest() {
    MakeEditorWindowFolder(folder);
    std::string data = "\r\n";
    for (const std::string& row : munchy::test::kProblemRows) data += row + "\r\n";
    folder.Write("levels/grid1.dat", data);
  }

  // The window shown, active, with the level open and the grid holding the keyboard.
  void Open(EditorWindow& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(window.Actions().OpenPicture(folder.Path("levels/grid1.jpg")));
    QApplication::processEvents();
    ASSERT_TRUE(Grid(window)->hasFocus());
  }
  static GridView* Grid(EditorWindow& window) { return window.findChild<GridView*>("GridView"); }
  static QAccessibleInterface* Table(EditorWindow& window) { return QAccessible::queryAccessibleInterface(Grid(window)); }

  TempFolder folder;
};

TEST_F(ScreenReaderTest, TheGridIsATableOfTheLevelsCellsInWords) {
  EditorWindow window(folder.Folder() + "app/", "");
  Open(window);
  QAccessibleInterface* grid = Table(window);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->role(), QAccessible::Table);
  EXPECT_EQ(grid->text(QAccessible::Name), "Maze grid");
  EXPECT_FALSE(grid->text(QAccessible::Description).isEmpty());
  QAccessibleTableInterface* table = grid->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 13);
  EXPECT_EQ(table->columnCount(), 19);
  EXPECT_EQ(grid->childCount(), 13 * 19);

  struct Case {
    const char* what;
    int column, row;
    const char* name;
  };
  const std::vector<Case> cases = {
      {"an open cell", 2, 1, "Column 2, row 1: right, left"},
      {"a cell outside the maze", 3, 3, "Column 3, row 3: outside the maze"},
      {"the hero's start", 8, 9, "Column 8, row 9: hero's start; right, left"},
      {"the ghosts' start", 1, 1, "Column 1, row 1: ghosts' start; right, down"},
      {"a dead end", 10, 8, "Column 10, row 8: down; Error: opens only down: a dead end, and a ghost never turns back"},
      {"a one-way passage", 5, 12,
       "Column 5, row 12: up, down; Warning: opens down, but the cell below does not open up: a one-way passage"},
      {"the last cell", 19, 13, "Column 19, row 13: up, left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QAccessibleInterface* cell = table->cellAt(c.row - 1, c.column - 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), c.name);
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->rowIndex(), c.row - 1);
    EXPECT_EQ(place->columnIndex(), c.column - 1);
    EXPECT_EQ(place->table(), grid);
    EXPECT_EQ(cell->parent(), grid);
    // The same cell each time it is asked for, by place, by index and by its id.
    const int index = (c.row - 1) * 19 + (c.column - 1);
    EXPECT_EQ(grid->child(index), cell);
    EXPECT_EQ(grid->indexOfChild(cell), index);
    EXPECT_EQ(QAccessible::accessibleInterface(QAccessible::uniqueId(cell)), cell);
    // On the screen where the cell is drawn.
    const QPoint centre = Grid(window)->mapToGlobal(QPoint(32 * c.column, 32 * c.row));
    EXPECT_TRUE(cell->rect().contains(centre));
    EXPECT_EQ(grid->childAt(centre.x(), centre.y()), cell);
  }
  // Outside the 19 x 13 cells there is none.
  EXPECT_EQ(table->cellAt(13, 0), nullptr);
  EXPECT_EQ(table->cellAt(0, 19), nullptr);
  EXPECT_EQ(grid->child(13 * 19), nullptr);

  // A cell painted says its new exits.
  window.findChild<QToolButton*>("TileButton15")->click();
  QTest::mouseClick(Grid(window), Qt::LeftButton, {}, QPoint(32 * 3, 32 * 3));
  EXPECT_TRUE(table->cellAt(2, 2)->text(QAccessible::Name).startsWith("Column 3, row 3: up, right, down, left; Error: "));
}

// While a drag is held the document is not written: the cells it draws say what the grid shows.
TEST_F(ScreenReaderTest, ACellDrawnDuringADragSaysWhatTheGridShows) {
  EditorWindow window(folder.Folder() + "app/", "");
  Open(window);
  QAccessibleTableInterface* table = Table(window)->tableInterface();
  ASSERT_NE(table, nullptr);
  const char before = EditorWindowProbe::Document(window).CellRows[2][2];
  window.findChild<QToolButton*>("TileButton15")->click();
  QTest::mousePress(Grid(window), Qt::LeftButton, {}, QPoint(32 * 3, 32 * 3));
  const QPoint next(32 * 4, 32 * 3);
  QMouseEvent move(QEvent::MouseMove, QPointF(next), QPointF(Grid(window)->mapToGlobal(next)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Grid(window), &move);
  QApplication::processEvents();
  ASSERT_EQ(EditorWindowProbe::Document(window).CellRows[2][2], before) << "written before the release";
  for (const int column : {3, 4}) {
    SCOPED_TRACE(column);
    EXPECT_TRUE(table->cellAt(2, column - 1)->text(QAccessible::Name).startsWith(
        QString("Column %1, row 3: up, right, down, left").arg(column)))
        << table->cellAt(2, column - 1)->text(QAccessible::Name).toStdString();
  }
  QTest::mouseRelease(Grid(window), Qt::LeftButton, {}, next);
  EXPECT_TRUE(table->cellAt(2, 3)->text(QAccessible::Name).startsWith("Column 4, row 3: up, right, down, left"));
}

TEST_F(ScreenReaderTest, TheFocusedCellFollowsTheCursorKeys) {
  EditorWindow window(folder.Folder() + "app/", "");
  Open(window);
  QAccessibleInterface* grid = Table(window);
  // Paint Tiles paints as the keys move: the eraser keeps the cells' codes readable.
  window.findChild<QAction*>("SelectTool")->trigger();
  struct Step {
    Qt::Key key;
    int column, row;
  };
  const std::vector<Step> steps = {{Qt::Key_Right, 2, 1}, {Qt::Key_Down, 2, 2}, {Qt::Key_Down, 2, 3},
                                   {Qt::Key_Left, 1, 3},  {Qt::Key_Left, 1, 3}, {Qt::Key_Up, 1, 2}};
  const munchy::editor::GridCell start = Grid(window)->CurrentCell();
  ASSERT_EQ(start.column, 1);
  ASSERT_EQ(start.row, 1);
  for (const Step& s : steps) {
    SCOPED_TRACE(QKeySequence(s.key).toString().toStdString());
    QTest::keyClick(Grid(window), s.key);
    QApplication::processEvents();
    QAccessibleInterface* focused = grid->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused, grid->tableInterface()->cellAt(s.row - 1, s.column - 1));
    EXPECT_TRUE(focused->state().focused);
    EXPECT_TRUE(focused->state().selected);
    EXPECT_TRUE(focused->text(QAccessible::Name).startsWith(QString("Column %1, row %2").arg(s.column).arg(s.row)));
    EXPECT_EQ(grid->tableInterface()->selectedCells(), QList<QAccessibleInterface*>{focused});
    // Only the current cell is focused.
    EXPECT_FALSE(grid->tableInterface()->cellAt(6, 6)->state().focused);
  }
  // With the keyboard elsewhere no cell is focused, and the current one is still selected.
  window.findChild<QWidget*>("ArrowColourButton")->setFocus();
  EXPECT_EQ(grid->focusChild(), nullptr);
  EXPECT_FALSE(grid->tableInterface()->cellAt(1, 0)->state().focused);
  EXPECT_TRUE(grid->tableInterface()->cellAt(1, 0)->state().selected);
}

TEST_F(ScreenReaderTest, ThePalettesToolsAreNamedByWhatTheyPaintAndPickedByTheirKeys) {
  EditorWindow window(folder.Folder() + "app/", "");
  Open(window);
  const std::vector<const char*> names = {
      "Eraser",         "Up",          "Right",          "Up and right",       "Down",
      "Up and down",    "Right and down", "Up, right and down", "Left",          "Up and left",
      "Right and left", "Up, right and left", "Down and left", "Up, down and left", "Right, down and left",
      "Up, right, down and left"};
  for (int k = 0; k < 16; ++k) {
    SCOPED_TRACE(k);
    auto* button = window.findChild<QToolButton*>(QString("TileButton%1").arg(k));
    ASSERT_NE(button, nullptr);
    QAccessibleInterface* tool = QAccessible::queryAccessibleInterface(button);
    EXPECT_EQ(tool->text(QAccessible::Name), names[static_cast<size_t>(k)]);
    EXPECT_TRUE(tool->text(QAccessible::Description).startsWith(QString("Tool %1: paints a cell ").arg(QChar("0123456789ABCDEF"[k]))));
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(window.findChild<QToolButton*>("TileButton3"))->text(QAccessible::Description),
            "Tool 3: paints a cell open up and right");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(window.findChild<QToolButton*>("TileButton0"))->text(QAccessible::Description),
            "Tool 0: paints a cell outside the maze");

  struct Press {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    char tool;  // the tool after it
  };
  const std::vector<Press> presses = {
      {"3", Qt::Key_3, Qt::NoModifier, '3'},          {"A", Qt::Key_A, Qt::NoModifier, 'A'},
      {"0", Qt::Key_0, Qt::NoModifier, '0'},          {"F", Qt::Key_F, Qt::NoModifier, 'F'},
      {"9 on the keypad", Qt::Key_9, Qt::KeypadModifier, '9'},
      {"B, once Paint Tiles' key", Qt::Key_B, Qt::NoModifier, 'B'},
      {"E, once Erase's key", Qt::Key_E, Qt::NoModifier, 'E'},
      {"Shift+C is no tile's key", Qt::Key_C, Qt::ShiftModifier, 'E'},
      {"G is no hex digit", Qt::Key_G, Qt::NoModifier, 'E'},
      {"Ctrl+1 is no tile's key", Qt::Key_1, Qt::ControlModifier, 'E'},
  };
  for (const Press& p : presses) {
    SCOPED_TRACE(p.what);
    // From a drawing tool: a tile's key paints with it again.
    window.findChild<QAction*>("PathTool")->trigger();
    QTest::keyClick(Grid(window), p.key, p.modifiers);
    const bool picked = p.modifiers == Qt::NoModifier || p.modifiers == Qt::KeypadModifier;
    EXPECT_EQ(EditorWindowProbe::Document(window).CurrentTool, p.tool);
    const int k = QString(QChar(p.tool)).toInt(nullptr, 16);
    EXPECT_TRUE(window.findChild<QToolButton*>(QString("TileButton%1").arg(k))->isChecked());
    if (p.key != Qt::Key_G && picked) {
      EXPECT_TRUE(window.findChild<QAction*>("PaintTool")->isChecked());
      EXPECT_FALSE(window.findChild<QAction*>("EraseTool")->isChecked());
    }
  }
  // The key paints where the cursor keys take it next.
  QTest::keyClick(Grid(window), Qt::Key_6);
  QTest::keyClick(Grid(window), Qt::Key_Right);
  EXPECT_EQ(EditorWindowProbe::Document(window).CellRows[0][1], '6');
}

TEST_F(ScreenReaderTest, TabReachesThePaletteAsOneStopAndTheToolButtons) {
  EditorWindow window(folder.Folder() + "app/", "");
  Open(window);
  window.findChild<QToolButton*>("TileButton5")->click();
  Grid(window)->setFocus();
  // Round the window by Tab, back to the grid.
  std::vector<QWidget*> stops;
  for (int i = 0; i < 60; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* now = QApplication::focusWidget();
    ASSERT_NE(now, nullptr);
    if (now == Grid(window)) break;
    stops.push_back(now);
  }
  ASSERT_EQ(QApplication::focusWidget(), Grid(window));
  std::set<QString> reached;
  int tiles = 0;
  for (QWidget* w : stops) {
    reached.insert(w->objectName());
    if (w->objectName().startsWith("TileButton")) ++tiles;
    // Every stop has a name a screen reader says.
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
  }
  EXPECT_EQ(tiles, 1);
  for (const char* name : {"TileButton5", "ArrowColourButton", "PathToolButton", "WallToolButton", "EraseToolButton",
                           "RoomToolButton", "SelectToolButton", "PaintToolButton", "SymmetricDrawingButton"})
    EXPECT_TRUE(reached.count(name)) << name;

  // Inside the palette the cursor keys move among the tiles, two columns of eight, and Space or
  // Return picks one; Tab leaves it, and comes back to the tool in use.
  auto* five = window.findChild<QToolButton*>("TileButton5");
  five->setFocus(Qt::TabFocusReason);
  struct Move {
    Qt::Key key;
    int focused;  // the button that has the keyboard after it
  };
  const std::vector<Move> moves = {{Qt::Key_Down, 6}, {Qt::Key_Down, 7}, {Qt::Key_Down, 7}, {Qt::Key_Right, 15},
                                   {Qt::Key_Right, 15}, {Qt::Key_Up, 14}, {Qt::Key_Left, 6}, {Qt::Key_Left, 6}};
  for (const Move& m : moves) {
    QTest::keyClick(QApplication::focusWidget(), m.key);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString("TileButton%1").arg(m.focused));
  }
  // Moving picks nothing.
  EXPECT_EQ(EditorWindowProbe::Document(window).CurrentTool, '5');
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(EditorWindowProbe::Document(window).CurrentTool, '6');
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(EditorWindowProbe::Document(window).CurrentTool, '5');
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget()->objectName().left(10), "TileButton");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "TileButton5");
}

TEST_F(ScreenReaderTest, AProblemCellsTooltipSaysItsProblem) {
  EditorWindow window(folder.Folder() + "app/", "");
  Open(window);
  struct Case {
    const char* what;
    int column, row;
    const char* tip;  // "" for none
  };
  // The cell with no problem first: a tip shown stays a moment after it is hidden.
  const std::vector<Case> cases = {
      {"a cell with no problem", 2, 1, ""},
      {"a dead end", 10, 8, "Error: opens only down: a dead end, and a ghost never turns back"},
      {"a one-way passage", 5, 12, "Warning: opens down, but the cell below does not open up: a one-way passage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QToolTip::hideText();
    const QPoint at(32 * c.column, 32 * c.row);
    QHelpEvent help(QEvent::ToolTip, at, Grid(window)->mapToGlobal(at));
    QApplication::sendEvent(Grid(window), &help);
    EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.tip);
  }
  QToolTip::hideText();
}

}  // namespace
