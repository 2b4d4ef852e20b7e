// The editor window on Qt's offscreen platform: its layout and menus, the grid under the
// mouse and keys, the drawing tools from the Tools menu and the tool buttons, a paste in flight,
// every tool from the keys, the question on closing, missing pictures and the remembered
// settings.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <cstdlib>
#include <filesystem>

#include "editor/window/editor_menus.h"
#include "editor/window/editor_window.h"
#include "editor/window/grid_view.h"
#include "tests/support/editor_window_probe.h"
#include "tests/support/menu_letters.h"
#include "tests/support/temp_folder.h"
#include "editor_app_folder.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::editor;
using namespace munchy::editor::ui;
using munchy::testing::EditorWindowProbe;

namespace {

// The window with its message boxes and questions answered by the test.
class AnsweredWindow : public EditorWindow {
 public:
  explicit AnsweredWindow(const std::string& appDir) : EditorWindow(appDir, appDir + "Munchy") {}
  std::vector<std::string> Errors, Messages;
  Answer SaveAnswer = Answer::Cancel;
  int Questions = 0;
  void ShowError(const std::string& text) override { Errors.push_back(text); }
  void ShowMessage(const std::string& text) override { Messages.push_back(text); }
  Answer AskSaveChanges() override {
    ++Questions;
    return SaveAnswer;
  }
};

class EditorWindowTest : public ::testing::Test {
 public:
  EditorWindowTest() {
    MakeEditorWindowFolder(folder);
  }
  GridView* Grid(EditorWindow& window) { return window.findChild<GridView*>("GridView"); }
  static QPoint CellCentre(int column, int row) { return QPoint(32 * column, 32 * row); }
  // The pointer moved over the grid to the centre of a cell, with the buttons held.
  static void MoveOver(QWidget* grid, QPoint cell, Qt::MouseButtons held = Qt::NoButton) {
    const QPoint at = CellCentre(cell.x(), cell.y());
    QMouseEvent move(QEvent::MouseMove, at, grid->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(grid, &move);
  }

  TempFolder folder;
};

TEST_F(EditorWindowTest, LayoutAsTheDesignerPlacedIt) {
  AnsweredWindow window(folder.Folder() + "app/");
  EXPECT_EQ(window.windowTitle(), "Munchy For Windows Level Editor");
  EXPECT_EQ(window.centralWidget()->size(), QSize(757, 457));
  EXPECT_EQ(window.pos(), QPoint(200, 104));
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  struct Place {
    const char* name;
    QRect geometry;
  };
  const std::vector<Place> places = {
      {"GridView", QRect(107, 0, 649, 457)},        {"ToolPanel", QRect(0, 0, 105, 457)},
      {"TileButton0", QRect(8, 8, 41, 41)},         {"TileButton7", QRect(8, 344, 41, 41)},
      {"TileButton8", QRect(56, 8, 41, 41)},        {"TileButton15", QRect(56, 344, 41, 41)},
      {"ArrowColourButton", QRect(8, 408, 41, 41)}, {"ArrowColourSwatch", QRect(56, 408, 41, 41)},
  };
  for (const Place& p : places) {
    auto* widget = window.findChild<QWidget*>(p.name);
    ASSERT_NE(widget, nullptr) << p.name;
    EXPECT_EQ(widget->geometry(), p.geometry) << p.name;
  }
  EXPECT_EQ(window.findChild<QWidget*>("ArrowColourLabel")->pos(), QPoint(8, 392));
  EXPECT_TRUE(window.findChild<QToolButton*>("TileButton0")->isChecked());
  EXPECT_FALSE(Grid(window)->isEnabled());
  EXPECT_TRUE(window.Errors.empty());
}

TEST_F(EditorWindowTest, MenusKeepTheirCaptionsAndOrder) {
  AnsweredWindow window(folder.Folder() + "app/");
  QStringList bar;
  for (QAction* a : window.menuBar()->actions()) bar << a->text();
  EXPECT_EQ(bar, QStringList({"&File", "&Select Music", "&Image", "&Edit", "&Level", "&View", "&Tools"}));
  QStringList file;
  for (QAction* a : window.menuBar()->actions()[0]->menu()->actions()) file << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(file.mid(0, 9), QStringList({"&New", "-", "&Open", "&Close", "-", "&Save", "Save &As", "-", "E&xit"}));
  const std::vector<std::pair<const char*, const char*>> keys = {
      {"New", "Ctrl+N"}, {"Open", "Ctrl+O"}, {"Save", "Ctrl+S"}, {"SaveAs", "Ctrl+Shift+S"}, {"Exit", "Ctrl+Q"},
      {"Undo", "Ctrl+Z"}};
  for (auto [name, key] : keys) {
    auto* action = window.findChild<QAction*>(name);
    ASSERT_NE(action, nullptr) << name;
    EXPECT_EQ(action->shortcut(), QKeySequence(key)) << name;
  }
  EXPECT_TRUE(window.findChild<QAction*>("Redo")->shortcuts().contains(QKeySequence("Ctrl+Y")));
  EXPECT_EQ(window.menuBar()->actions()[2]->menu()->actions()[0]->text(), "&Refresh Display");
}

// Every menu opens by Alt and its letter, and each item of a menu (the set panel's and Export
// Set... among them) has a letter of its own.
TEST_F(EditorWindowTest, EveryMenuAndItemHasAnAltLetterOfItsOwn) {
  AnsweredWindow window(folder.Folder() + "app/");
  EXPECT_EQ(munchy::test::MenuLetterFaults(window.menuBar()->actions(), "the menu bar"), std::vector<std::string>{});
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  munchy::test::ExpectAltLettersOpenMenus(window);
  // The recent pictures are numbered 1, 2, ...; a path holding "&" keeps it and takes no letter.
  auto* menus = window.findChild<munchy::editor::ui::EditorMenus*>();
  ASSERT_NE(menus, nullptr);
  menus->ShowRecent({"/tmp/rock & roll/grid1.jpg", "/tmp/a&b/grid2.jpg"});
  EXPECT_EQ(munchy::test::MenuLetterFaults(window.menuBar()->actions(), "the menu bar"), std::vector<std::string>{});
  auto* second = window.findChild<QAction*>("Recent2");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(munchy::test::MenuLetter(second->text()), QChar('2'));
  EXPECT_EQ(second->text(), "&2 /tmp/a&&b/grid2.jpg");
}

TEST_F(EditorWindowTest, GridPaintsByClickDragAndKeys) {
  AnsweredWindow window(folder.Folder() + "app/");
  window.show();
  ASSERT_TRUE(window.Actions().OpenPicture(folder.Path("levels/grid1.jpg")));
  GridView* grid = Grid(window);
  ASSERT_TRUE(grid->isEnabled());
  window.findChild<QToolButton*>("TileButton5")->click();
  EXPECT_EQ(EditorWindowProbe::Document(window).CurrentTool, '5');

  QTest::mousePress(grid, Qt::LeftButton, {}, CellCentre(1, 1));
  for (int c = 2; c <= 5; ++c) {
    QMouseEvent move(QEvent::MouseMove, CellCentre(c, 1), grid->mapToGlobal(CellCentre(c, 1)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &move);
  }
  QTest::mouseRelease(grid, Qt::LeftButton, {}, CellCentre(5, 1));
  EXPECT_EQ(EditorWindowProbe::Document(window).CellRows[0].substr(0, 6), "55555" + EditorWindowProbe::Document(window).CellRows[0].substr(5, 1));
  EXPECT_EQ(window.Actions().UndoStack().count(), 1);

  // The current cell is where the next key paints from: with another tile, each key below
  // writes it into the one cell the current cell reached, which held something else before.
  window.findChild<QToolButton*>("TileButton3")->click();
  const munchy::level::LevelRows before = EditorWindowProbe::Document(window).CellRows;
  ASSERT_NE(before[1][4], '3');
  ASSERT_NE(before[0][5], '3');
  // A border cell refuses: the current cell stays at (5, 1).
  QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(5, 40));
  EXPECT_EQ(EditorWindowProbe::Document(window).CellRows, before);
  // Keys move the current cell and paint it: Down reaches (5, 2).
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Down);
  munchy::level::LevelRows after = before;
  after[1][4] = '3';
  EXPECT_EQ(EditorWindowProbe::Document(window).CellRows, after);
  // Up paints (5, 1) again; the second Up is refused at the border, so Right reaches (6, 1).
  QTest::keyClick(grid, Qt::Key_Up);
  QTest::keyClick(grid, Qt::Key_Up);  // row 0 is a border
  after[0][4] = '3';
  EXPECT_EQ(EditorWindowProbe::Document(window).CellRows, after);
  QTest::keyClick(grid, Qt::Key_Right);
  after[0][5] = '3';
  EXPECT_EQ(EditorWindowProbe::Document(window).CellRows, after);
  EXPECT_EQ(window.Actions().UndoStack().count(), 4);  // the drag, Down, Up and Right
  QTest::keyClick(grid, Qt::Key_Left);                   // (5, 1) holds "3" already
  EXPECT_EQ(EditorWindowProbe::Document(window).CellRows, after);
  EXPECT_EQ(window.Actions().UndoStack().count(), 4);  // writing what a cell holds changes nothing
}

TEST_F(EditorWindowTest, TheToolsMenuHandsTheGridToTheDrawingTools) {
  AnsweredWindow window(folder.Folder() + "app/");
  window.show();
  window.findChild<QAction*>("New")->trigger();
  GridView* grid = Grid(window);
  ASSERT_TRUE(grid->isEnabled());
  const LevelRows& rows = EditorWindowProbe::Document(window).CellRows;
  auto action = [&](const char* name) {
    auto* a = window.findChild<QAction*>(name);
    EXPECT_NE(a, nullptr) << name;
    return a;
  };
  auto drag = [&](std::vector<QPoint> cells) {
    QTest::mousePress(grid, Qt::LeftButton, {}, CellCentre(cells[0].x(), cells[0].y()));
    for (size_t i = 1; i < cells.size(); ++i) {
      const QPoint at = CellCentre(cells[i].x(), cells[i].y());
      QMouseEvent move(QEvent::MouseMove, at, grid->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(grid, &move);
    }
    QTest::mouseRelease(grid, Qt::LeftButton, {}, CellCentre(cells.back().x(), cells.back().y()));
  };
  const std::vector<std::pair<const char*, const char*>> keys = {
      {"PaintTool", "T"}, {"PathTool", "P"},        {"WallTool", "W"},      {"EraseTool", "X"},
      {"RoomTool", "R"},  {"SelectTool", "S"},      {"SymmetricDrawing", "M"}, {"MirrorLeftRight", "Shift+H"},
      {"MirrorTopBottom", "Shift+V"}};
  for (auto [name, key] : keys) EXPECT_EQ(action(name)->shortcut(), QKeySequence(key)) << name;
  EXPECT_TRUE(action("PaintTool")->isChecked());

  // A path drag, the pointer jumping a cell: one undo step.
  const int steps = window.Actions().UndoStack().count();
  action("PathTool")->trigger();
  drag({{2, 2}, {4, 2}});
  EXPECT_EQ(rows[1].substr(0, 5), "02A80");
  EXPECT_EQ(window.Actions().UndoStack().count(), steps + 1);

  // Symmetric drawing draws the mirror image too.
  action("SymmetricDrawing")->trigger();
  drag({{2, 4}, {2, 5}});
  EXPECT_EQ(rows[3][1], '4');
  EXPECT_EQ(rows[3][17], '4');
  action("SymmetricDrawing")->trigger();

  // A selection copied and pasted where the next press puts it.
  action("SelectTool")->trigger();
  drag({{2, 2}, {4, 2}});
  // With MUNCHY_SCREENSHOT_DIR set, the window with the selection outlined is kept to look at.
  if (const char* shots = std::getenv("MUNCHY_SCREENSHOT_DIR")) window.grab().save(QString(shots) + "/editor_selection.png");
  action("CopySelection")->trigger();
  action("PasteSelection")->trigger();
  drag({{3, 8}});
  EXPECT_EQ(rows[7].substr(0, 6), "002A80");
  EXPECT_EQ(window.Actions().UndoStack().count(), steps + 3);

  // A tile chosen on the palette paints again.
  window.findChild<QToolButton*>("TileButton5")->click();
  EXPECT_TRUE(action("PaintTool")->isChecked());
  QTest::mouseClick(grid, Qt::LeftButton, {}, CellCentre(10, 10));
  EXPECT_EQ(rows[9][9], '5');
}

// After Paste and before the press that places it, the copied block's outline follows the
// pointer over the grid, as wide and high as the block; with no paste armed nothing follows it.
TEST_F(EditorWindowTest, AnArmedPasteShowsItsBlockUnderThePointer) {
  struct Case {
    const char* what;
    bool arm;
  };
  const std::vector<Case> cases = {{"a paste armed", true}, {"a selection, no paste armed", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnsweredWindow window(folder.Folder() + "app/");
    window.show();
    window.findChild<QAction*>("New")->trigger();
    GridView* grid = Grid(window);
    window.findChild<QAction*>("SelectTool")->trigger();
    // A 3 x 2 block from the empty grid's top-left corner.
    QTest::mousePress(grid, Qt::LeftButton, {}, CellCentre(1, 1));
    QMouseEvent drag(QEvent::MouseMove, CellCentre(3, 2), grid->mapToGlobal(CellCentre(3, 2)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &drag);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, CellCentre(3, 2));
    window.findChild<QAction*>("CopySelection")->trigger();
    if (c.arm) window.findChild<QAction*>("PasteSelection")->trigger();
    // The pointer over (6, 8), no button held.
    QMouseEvent hover(QEvent::MouseMove, CellCentre(6, 8), grid->mapToGlobal(CellCentre(6, 8)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &hover);
    const QImage shown = grid->grab().toImage();
    // Dark pixels along the left side of (6, 8) and (6, 9), and along the bottom of (6, 9) to (8, 9).
    auto dark = [&](int x0, int y0, int dx, int dy, int n) {
      int count = 0;
      for (int i = 0; i < n; ++i)
        if (qGray(shown.pixel(x0 + dx * i, y0 + dy * i)) < 64) ++count;
      return count;
    };
    const int left = 32 * 6 - 16, top = 32 * 8 - 16, bottom = 32 * 10 - 16 - 2;
    const int side = dark(left, top, 0, 1, 62), foot = dark(left, bottom, 1, 0, 94);
    if (c.arm) {
      EXPECT_GT(side, 8) << "no outline on the block's left side";
      EXPECT_GT(foot, 12) << "no outline along the block's foot";
      EXPECT_EQ(dark(left + 32 * 3 + 4, top, 0, 1, 62), 0) << "the outline is wider than the block";
    } else {
      EXPECT_EQ(side + foot, 0);
    }
  }
}

// With Path chosen the cursor keys draw the corridor the current cell moves along; with Room
// they only move the current cell.
TEST_F(EditorWindowTest, TheCursorKeysDrawAPathWithThePathTool) {
  AnsweredWindow window(folder.Folder() + "app/");
  window.show();
  window.findChild<QAction*>("New")->trigger();
  GridView* grid = Grid(window);
  const LevelRows& rows = EditorWindowProbe::Document(window).CellRows;
  window.findChild<QAction*>("RoomTool")->trigger();
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Right);  // from (1, 1) to (2, 1): nothing drawn
  EXPECT_EQ(rows[0].substr(0, 4), "0000");
  window.findChild<QAction*>("PathTool")->trigger();
  QTest::keyClick(grid, Qt::Key_Right);
  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(rows[0].substr(0, 4), "02C0");
  EXPECT_EQ(rows[1].substr(0, 4), "0010");
  // The current cell went with the corridor to (3, 2): the next key draws on from there.
  QTest::keyClick(grid, Qt::Key_Right);
  EXPECT_EQ(rows[1].substr(0, 5), "00380");
}

// The tool buttons hold the Tools menu's own actions: a button, its menu item, its key and the
// palette move one state. They sit in the menu bar's corner, each showing its picture from the
// run tree, each with an accessible name and a tooltip naming its key.
TEST_F(EditorWindowTest, TheToolButtonsAndTheToolsMenuAreOneState) {
  AnsweredWindow window(folder.Folder() + "app/");
  window.show();
  window.findChild<QAction*>("New")->trigger();
  auto* row = window.menuBar()->cornerWidget(Qt::TopRightCorner);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->objectName(), "ToolButtons");
  auto button = [&](const char* action) { return window.findChild<QToolButton*>(QString(action) + "Button"); };
  struct Button {
    const char* action;
    const char* name;  // its accessible name
    const char* picture;
  };
  const std::vector<Button> buttons = {
      {"PathTool", "Path", "path"},           {"WallTool", "Wall", "wall"},
      {"EraseTool", "Erase", "erase"},        {"RoomTool", "Room", "room"},
      {"SelectTool", "Select", "select"},     {"PaintTool", "Paint Tiles", "paint"},
      {"SymmetricDrawing", "Symmetric Drawing", "symmetric"}};
  for (const Button& b : buttons) {
    SCOPED_TRACE(b.action);
    QToolButton* tool = button(b.action);
    ASSERT_NE(tool, nullptr);
    auto* action = window.findChild<QAction*>(b.action);
    EXPECT_EQ(tool->defaultAction(), action);
    EXPECT_EQ(tool->accessibleName(), b.name);
    EXPECT_TRUE(tool->isCheckable());
    EXPECT_TRUE(tool->toolTip().contains("(" + action->shortcut().toString() + ")")) << tool->toolTip().toStdString();
    EXPECT_TRUE(window.menuBar()->rect().contains(QRect(tool->mapTo(window.menuBar(), QPoint()), tool->size())));
    // A picture and no words; the menu's item keeps its words and shows no picture.
    EXPECT_EQ(tool->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(tool->iconSize(), QSize(16, 16));
    const QImage picture(QString::fromStdString(folder.Path("app/toolicons/")) + b.picture + ".png");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(tool->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32),
              picture.convertToFormat(QImage::Format_ARGB32));
    EXPECT_FALSE(action->isIconVisibleInMenu());
  }
  struct Case {
    const char* how;
    std::function<void()> choose;
    const char* checked;
  };
  const std::vector<Case> cases = {
      {"the Path button, clicked", [&] { QTest::mouseClick(button("PathTool"), Qt::LeftButton); }, "PathTool"},
      {"the menu's Room", [&] { window.findChild<QAction*>("RoomTool")->trigger(); }, "RoomTool"},
      {"the key W", [&] { QTest::keyClick(Grid(window), Qt::Key_W); }, "WallTool"},
      {"the Select button", [&] { button("SelectTool")->click(); }, "SelectTool"},
      {"a tile on the palette", [&] { window.findChild<QToolButton*>("TileButton3")->click(); }, "PaintTool"},
      {"the Erase button", [&] { button("EraseTool")->click(); }, "EraseTool"},
      {"the Paint button", [&] { button("PaintTool")->click(); }, "PaintTool"},
  };
  // A key reaches the menu's shortcuts only in the active window.
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  Grid(window)->setFocus();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    c.choose();
    EXPECT_TRUE(Grid(window)->hasFocus()) << "the keys still reach the grid";
    for (const Button& b : buttons) {
      if (std::string(b.action) == "SymmetricDrawing") continue;
      EXPECT_EQ(button(b.action)->isChecked(), std::string(b.action) == c.checked) << b.action;
      EXPECT_EQ(window.findChild<QAction*>(b.action)->isChecked(), std::string(b.action) == c.checked) << b.action;
    }
  }
  // Symmetric Drawing from its button: the menu item follows and the next stroke is mirrored.
  button("SymmetricDrawing")->click();
  EXPECT_TRUE(window.findChild<QAction*>("SymmetricDrawing")->isChecked());
  button("PathTool")->click();
  QTest::mousePress(Grid(window), Qt::LeftButton, {}, CellCentre(2, 4));
  MoveOver(Grid(window), {2, 5}, Qt::LeftButton);
  QTest::mouseRelease(Grid(window), Qt::LeftButton, {}, CellCentre(2, 5));
  EXPECT_EQ(EditorWindowProbe::Document(window).CellRows[3][1], '4');
  EXPECT_EQ(EditorWindowProbe::Document(window).CellRows[3][17], '4');
  window.findChild<QAction*>("SymmetricDrawing")->trigger();
  EXPECT_FALSE(button("SymmetricDrawing")->isChecked());
}

// After Paste the copied block floats over the grid, drawn as if put down but not in the level:
// it follows the pointer with no button held, the cursor keys move it a cell at a time, and a
// click or Return puts it down as one undo step, Escape drops it.
TEST_F(EditorWindowTest, APasteInFlightFollowsThePointerAndTheKeys) {
  struct Case {
    const char* what;
    std::vector<int> keys;  // after the pointer came to (6, 8)
    int finish;             // Qt::Key_Return, Qt::Key_Escape, or 0 for a click where it floats
    QPoint at;              // the block's top-left cell in the end
  };
  const std::vector<Case> cases = {
      {"a click", {}, 0, {6, 8}},
      {"moved by the keys, then Return", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Up}, Qt::Key_Return, {8, 7}},
      {"moved by the keys, then a click where it floats", {Qt::Key_Left, Qt::Key_Down}, 0, {5, 9}},
      {"Escape", {Qt::Key_Down}, Qt::Key_Escape, {6, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnsweredWindow window(folder.Folder() + "app/");
    window.show();
    window.findChild<QAction*>("New")->trigger();
    GridView* grid = Grid(window);
    const LevelRows& rows = EditorWindowProbe::Document(window).CellRows;
    // A 2 x 2 room in the top-left corner, selected and copied.
    window.findChild<QAction*>("RoomTool")->trigger();
    QTest::mousePress(grid, Qt::LeftButton, {}, CellCentre(1, 1));
    MoveOver(grid, {2, 2}, Qt::LeftButton);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, CellCentre(2, 2));
    window.findChild<QAction*>("SelectTool")->trigger();
    QTest::mousePress(grid, Qt::LeftButton, {}, CellCentre(1, 1));
    MoveOver(grid, {2, 2}, Qt::LeftButton);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, CellCentre(2, 2));
    window.findChild<QAction*>("CopySelection")->trigger();
    const LevelRows before = rows;
    const int steps = window.Actions().UndoStack().count();
    window.findChild<QAction*>("PasteSelection")->trigger();
    grid->setFocus();
    // Pixels of a cell's tile as shown (the empty grid is white where no tile lies).
    auto inked = [&](QPoint cell) {
      const QImage shown = grid->grab().toImage();
      const munchy::platform::Rect r = GridCellRect(cell.x(), cell.y());
      int n = 0;
      for (int y = r.Top + 3; y < r.Bottom - 3; ++y)
        for (int x = r.Left + 3; x < r.Right - 3; ++x) n += shown.pixel(x, y) != 0xFFFFFFFFu ? 1 : 0;
      return n;
    };
    MoveOver(grid, {6, 8});
    EXPECT_GT(inked({7, 9}), 20) << "the block's bottom-right corner floats under the pointer";
    EXPECT_EQ(rows, before) << "a paste in flight is not in the level";
    for (int key : c.keys) QTest::keyClick(grid, static_cast<Qt::Key>(key));
    EXPECT_EQ(rows, before);
    EXPECT_GT(inked(c.at + QPoint(1, 1)), 20) << "the block floats where the keys took it";
    if (c.finish == 0) {
      // The click where the pointer is; the block goes where it floats.
      MoveOver(grid, c.at);
      QTest::mouseClick(grid, Qt::LeftButton, {}, CellCentre(c.at.x(), c.at.y()));
    } else {
      QTest::keyClick(grid, static_cast<Qt::Key>(c.finish));
    }
    const bool put = c.finish != Qt::Key_Escape;
    EXPECT_EQ(rows[static_cast<size_t>(c.at.y() - 1)][static_cast<size_t>(c.at.x() - 1)], put ? '6' : '0');
    EXPECT_EQ(rows[static_cast<size_t>(c.at.y())][static_cast<size_t>(c.at.x())], put ? '9' : '0');
    EXPECT_EQ(window.Actions().UndoStack().count(), steps + (put ? 1 : 0));
    // After it nothing floats: the pointer moves on over the grid and draws nothing.
    MoveOver(grid, {14, 4});
    EXPECT_EQ(inked({15, 5}), 0);
    if (put) {
      window.findChild<QAction*>("Undo")->trigger();
      EXPECT_EQ(rows, before) << "one undo step takes the paste back";
    }
  }
}

// A block five rows high pasted with the pointer on the last row floats, and lands, whole: its
// top row four rows above the pointer.
TEST_F(EditorWindowTest, APasteUnderThePointerOnTheLastRowLandsWhole) {
  AnsweredWindow window(folder.Folder() + "app/");
  window.show();
  window.findChild<QAction*>("New")->trigger();
  GridView* grid = Grid(window);
  const LevelRows& rows = EditorWindowProbe::Document(window).CellRows;
  // A 2 x 5 room in the top-left corner, selected and copied.
  for (const char* tool : {"RoomTool", "SelectTool"}) {
    window.findChild<QAction*>(tool)->trigger();
    QTest::mousePress(grid, Qt::LeftButton, {}, CellCentre(1, 1));
    MoveOver(grid, {2, 5}, Qt::LeftButton);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, CellCentre(2, 5));
  }
  window.findChild<QAction*>("CopySelection")->trigger();
  const LevelRows room = rows;
  window.findChild<QAction*>("PasteSelection")->trigger();
  MoveOver(grid, {12, 13});
  const QImage shown = grid->grab().toImage();
  const munchy::platform::Rect top = GridCellRect(12, 9);
  EXPECT_NE(shown.pixel((top.Left + top.Right) / 2, (top.Top + top.Bottom) / 2), 0xFFFFFFFFu)
      << "the block's top row floats four rows above the pointer";
  QTest::mouseClick(grid, Qt::LeftButton, {}, CellCentre(12, 13));
  for (int dy = 0; dy < 5; ++dy)
    for (int dx = 0; dx < 2; ++dx) {
      SCOPED_TRACE("column " + std::to_string(12 + dx) + ", row " + std::to_string(9 + dy));
      EXPECT_EQ(CellAt(rows, 12 + dx, 9 + dy), CellAt(room, 1 + dx, 1 + dy));
    }
}

// Every drawing tool from the keyboard, the grid focused with its current cell at (1, 1):
// Shift and the cursor keys draw a room (Return puts it down) or a selection from the current
// cell, Shift and a cursor key wall that side of the current cell, the cursor keys erase with
// Erase.
TEST_F(EditorWindowTest, EveryToolFromTheKeyboard) {
  struct Key {
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  };
  struct Case {
    const char* what;
    const char* tool;
    std::vector<Key> keys;
    std::vector<std::string> after;  // the first rows
    int steps;
  };
  const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
  const std::vector<Case> cases = {
      {"Room: Shift+Right twice, Shift+Down, Return", "RoomTool",
       {{Qt::Key_Right, shift}, {Qt::Key_Right, shift}, {Qt::Key_Down, shift}, {Qt::Key_Return}},
       {"6EC", "3B9"}, 1},
      {"Room: Escape drops it", "RoomTool", {{Qt::Key_Right, shift}, {Qt::Key_Down, shift}, {Qt::Key_Escape}},
       {"000", "000"}, 0},
      {"Wall: Shift+Right and Shift+Down wall two sides of (1, 1), which stays current", "WallTool",
       {{Qt::Key_Right, shift}, {Qt::Key_Down, shift}, {Qt::Key_Right, shift}},
       {"040", "290"}, 2},
      {"Erase: Right empties the cells passed", "EraseTool", {{Qt::Key_Right}}, {"000", "280"}, 1},
      {"Select: Shift+Right, Shift+Down, then Delete", "SelectTool",
       {{Qt::Key_Right, shift}, {Qt::Key_Down, shift}, {Qt::Key_Delete}}, {"000", "000"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnsweredWindow window(folder.Folder() + "app/");
    window.show();
    window.findChild<QAction*>("New")->trigger();
    GridView* grid = Grid(window);
    const LevelRows& rows = EditorWindowProbe::Document(window).CellRows;
    // A 2 x 2 room in the corner for the tools that take cells away.
    if (std::string(c.tool) != "RoomTool") {
      ASSERT_TRUE(window.Actions().ApplyRows("Room", MazeTools().Room(rows, {1, 1, 2, 2})));
      ASSERT_EQ(rows[0].substr(0, 3), "6C0");
    }
    const int steps = window.Actions().UndoStack().count();
    window.findChild<QAction*>(c.tool)->trigger();
    // Delete is the Tools menu's, which takes keys only in the active window.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    for (const Key& k : c.keys) QTest::keyClick(grid, static_cast<Qt::Key>(k.key), k.modifiers);
    for (size_t r = 0; r < c.after.size(); ++r) EXPECT_EQ(rows[r].substr(0, 3), c.after[r]) << "row " << r + 1;
    EXPECT_EQ(window.Actions().UndoStack().count(), steps + c.steps);
  }
}

TEST_F(EditorWindowTest, ClosingAChangedLevelAsks) {
  AnsweredWindow window(folder.Folder() + "app/");
  window.show();
  EXPECT_TRUE(window.close());  // nothing to lose: no question
  EXPECT_EQ(window.Questions, 0);
  window.show();
  ASSERT_TRUE(window.Actions().OpenPicture(folder.Path("levels/grid1.jpg")));
  window.Actions().ChooseTool('F');
  window.Actions().PaintCell(2, 2);
  window.SaveAnswer = EditorHost::Answer::Cancel;
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  window.SaveAnswer = EditorHost::Answer::Discard;
  EXPECT_TRUE(window.close());
  EXPECT_EQ(window.Questions, 2);
}

TEST_F(EditorWindowTest, MissingPicturesAreNamedInOneMessage) {
  std::filesystem::remove(folder.Path("app/7.bmp"));
  std::filesystem::remove(folder.Path("app/start.bmp"));
  AnsweredWindow window(folder.Folder() + "app/");
  QCoreApplication::processEvents();
  ASSERT_EQ(window.Errors.size(), 1u);
  EXPECT_NE(window.Errors[0].find("start.bmp"), std::string::npos);
  EXPECT_NE(window.Errors[0].find("7.bmp"), std::string::npos);
  EXPECT_EQ(window.findChild<QToolButton*>("TileButton7")->text(), "7");
  // Still usable.
  ASSERT_TRUE(window.Actions().OpenPicture(folder.Path("levels/grid1.jpg")));
  window.Actions().ChooseTool('7');
  EXPECT_TRUE(window.Actions().PaintCell(8, 9));
  Grid(window)->repaint();
}

TEST_F(EditorWindowTest, RemembersThePictureFolderAndRecentLevels) {
  {
    AnsweredWindow window(folder.Folder() + "app/");
    ASSERT_TRUE(window.Actions().OpenPicture(folder.Path("levels/grid1.jpg")));
  }
  AnsweredWindow again(folder.Folder() + "app/");
  EXPECT_TRUE(EditorWindowProbe::Document(again).PictureDirKnown);
  EXPECT_EQ(EditorWindowProbe::Document(again).PictureDir, folder.Folder() + "levels/");
  auto* recent = again.findChild<QAction*>("Recent1");
  ASSERT_NE(recent, nullptr);
  EXPECT_TRUE(recent->text().endsWith(QString::fromStdString(folder.Path("levels/grid1.jpg"))));
  recent->trigger();
  EXPECT_TRUE(EditorWindowProbe::Document(again).DocumentOpen);
  EXPECT_TRUE(std::filesystem::exists(folder.Path("settings")));
}

TEST_F(EditorWindowTest, PictureFromGridIsALevelPictureTheEditorOpens) {
  AnsweredWindow window(folder.Folder() + "app/");
  LevelRows rows;
  rows.fill("0000000000000000000");
  rows[0] = "6AAAAAC000000000000";
  for (int theme : {0, 1}) {
    const std::string path = folder.Path("levels/drawn" + std::to_string(theme) + ".jpg");
    std::string error;
    ASSERT_TRUE(window.WriteLevelPicture(rows, theme, path, error)) << error;
    Bitmap picture;
    ASSERT_TRUE(window.LoadPicture(path, picture, error)) << error;
    EXPECT_EQ(picture.Width(), 640);
    EXPECT_EQ(picture.Height(), 447);
  }
  std::string error;
  EXPECT_FALSE(window.WriteLevelPicture(rows, 0, folder.Path("no/such/folder/x.jpg"), error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
