// View > Zoom in the editor window: at 1x the grid looks exactly as it always did, at 2x and 3x
// each pixel of it is a square of pixels; the pointer, the drawing tools and the keyboard
// cursor follow the factor; the palette grows; zoomed, what the screen shows is the whole grid
// after every change; the choice survives a restart, and a screen too small for a factor
// disables it.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QMenuBar>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "editor/document/grid_painter.h"
#include "editor/window/editor_window.h"
#include "editor/window/grid_view.h"
#include "editor/window/zoom_menu.h"
#include "tests/support/editor_window_probe.h"
#include "tests/support/temp_folder.h"
#include "editor_app_folder.h"

using namespace munchy::level;
using namespace munchy::editor;
using namespace munchy::editor::ui;
using munchy::testing::EditorWindowProbe;

namespace {

const QRect kLargeScreen(0, 0, 3840, 2160);
const QRect kSmallScreen(0, 0, 1366, 740);  // room for 1x alone

// The window on a screen whose available area the test gives (a large one unless told); the
// zoom weighs its factors against it from the moment the window shows.
class AreaWindow : public EditorWindow {
 public:
  explicit AreaWindow(const std::string& appDir, QRect area = kLargeScreen)
      : EditorWindow(appDir, appDir + "Munchy"), Area(area) {}
  void ShowError(const std::string&) override {}
  void ShowMessage(const std::string&) override {}
  Answer AskSaveChanges() override { return Answer::Discard; }
  QRect Area;

 protected:
  QRect AvailableArea() const override { return Area; }
};

class ZoomTest : public ::testing::Test {
 public:
  ZoomTest() {
    MakeEditorWindowFolder(folder);
  }
  std::string AppDir() { return folder.Folder() + "app/"; }
  static GridView* Grid(EditorWindow& window) { return window.findChild<GridView*>("GridView"); }
  static ZoomMenu* Zoom(EditorWindow& window) { return window.findChild<ZoomMenu*>(); }
  static QAction* Item(EditorWindow& window, int factor) {
    return window.findChild<QAction*>(QString("Zoom%1x").arg(factor));
  }
  // True when the set panel lies wholly within the window, right of the grid.
  static bool PanelBeside(EditorWindow& window) {
    const QWidget* panel = window.findChild<QWidget*>("LevelSetPanel");
    const QRect at(panel->mapTo(&window, QPoint()), panel->size());
    return window.rect().contains(at) && at.left() >= window.centralWidget()->geometry().right();
  }
  static QImage Shot(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // A point of cell (column, row) in unzoomed grid pixels.
  static QPoint CellPoint(int column, int row) { return QPoint(32 * column, 32 * row); }
  static void MoveTo(QWidget* grid, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(grid->mapToGlobal(at)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grid, &move);
  }

  TempFolder folder;
};

// The grid at 1x is the drawing the grid has always shown, RenderGrid's picture put down pixel
// for pixel, also after a trip through 3x.
TEST_F(ZoomTest, OneXIsTheGridAsItWasDrawn) {
  AreaWindow window(AppDir());
  window.show();
  ASSERT_TRUE(window.Actions().OpenPicture(folder.Path("levels/grid1.jpg")));
  GridView* grid = Grid(window);
  QTest::mouseClick(grid, Qt::LeftButton, {}, CellPoint(3, 4));
  ASSERT_EQ(grid->Zoom(), 1);
  GridDecor decor;
  decor.problems = &window.Actions().Problems();
  decor.currentColumn = 3;  // the cell clicked
  decor.currentRow = 4;
  decor.focused = grid->hasFocus();
  const QImage before = Shot(grid);
  ASSERT_EQ(before.size(), QSize(kGridWidth, kGridHeight));
  // The tiles of the window's own folder, drawn as the grid has always drawn them.
  QImage drawn;
  TileSet tiles;
  tiles.Load(AppDir());
  RenderGrid(drawn, EditorWindowProbe::Document(window), tiles, decor);
  EXPECT_EQ(before, drawn.convertToFormat(QImage::Format_RGB32));

  Item(window, 3)->trigger();
  ASSERT_EQ(grid->Zoom(), 3);
  Item(window, 1)->trigger();
  EXPECT_EQ(grid->size(), QSize(kGridWidth, kGridHeight));
  EXPECT_EQ(Shot(grid), before);
  EXPECT_EQ(window.centralWidget()->size(), QSize(757, 457));
  EXPECT_EQ(window.findChild<QWidget*>("TileButton15")->geometry(), QRect(56, 344, 41, 41));
}

// At 2x and 3x every pixel of the 1x grid, the selection outline included, is a square of its
// own colour: no blur, nothing shifted.
TEST_F(ZoomTest, ZoomedGridIsTheOneXGridInWholePixels) {
  AreaWindow window(AppDir());
  window.show();
  ASSERT_TRUE(window.Actions().OpenPicture(folder.Path("levels/grid1.jpg")));
  GridView* grid = Grid(window);
  window.findChild<QAction*>("SelectTool")->trigger();
  QTest::mousePress(grid, Qt::LeftButton, {}, CellPoint(2, 2));
  MoveTo(grid, CellPoint(5, 4));
  QTest::mouseRelease(grid, Qt::LeftButton, {}, CellPoint(5, 4));
  const QImage one = Shot(grid);
  for (int factor : {2, 3}) {
    SCOPED_TRACE(factor);
    Item(window, factor)->trigger();
    const QImage zoomed = Shot(grid);
    ASSERT_EQ(zoomed.size(), one.size() * factor);
    int wrong = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < zoomed.height(); ++y)
      for (int x = 0; x < zoomed.width(); ++x)
        if (zoomed.pixel(x, y) != one.pixel(x / factor, y / factor) && wrong++ == 0) first = QPoint(x, y);
    EXPECT_EQ(wrong, 0) << "first at " << first.x() << "," << first.y();
    if (const char* shots = std::getenv("MUNCHY_SCREENSHOT_DIR"))
      window.grab().save(QString(shots) + QString("/editor_zoom%1x.png").arg(factor));
  }
}

// A press or drag at a zoomed position lands on the cell drawn there, at its very edges too, for
// painting, for a drawing tool and for the keyboard cursor.
TEST_F(ZoomTest, PointerFollowsTheZoom) {
  for (int factor : {1, 2, 3}) {
    SCOPED_TRACE(factor);
    AreaWindow window(AppDir());
    window.show();
    Item(window, factor)->trigger();
    window.findChild<QAction*>("New")->trigger();
    GridView* grid = Grid(window);
    ASSERT_EQ(grid->Zoom(), factor);
    const LevelRows& rows = EditorWindowProbe::Document(window).CellRows;
    window.findChild<QToolButton*>("TileButton5")->click();
    // The last pixel of cell (6, 3) and the first of cell (7, 3).
    const munchy::platform::Rect r6 = GridCellRect(6, 3), r7 = GridCellRect(7, 3);
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(r6.Right * factor - 1, r6.Bottom * factor - 1));
    EXPECT_EQ(rows[2][5], '5');
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(r7.Left * factor, r7.Top * factor));
    EXPECT_EQ(rows[2][6], '5');
    // The line between cells paints nothing.
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(r7.Right * factor, r7.Top * factor));
    EXPECT_EQ(rows[2][7], '0');
    // The keyboard cursor moves by cells and paints there.
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(rows[3][6], '5');
    // A path drag, the pointer jumping a cell.
    window.findChild<QAction*>("PathTool")->trigger();
    QTest::mousePress(grid, Qt::LeftButton, {}, CellPoint(2, 8) * factor);
    MoveTo(grid, CellPoint(4, 8) * factor);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, CellPoint(4, 8) * factor);
    EXPECT_EQ(rows[7].substr(0, 5), "02A80");
  }
}

// The palette's buttons and glyphs grow by the factor, the glyphs in whole pixels.
TEST_F(ZoomTest, PaletteGrowsWithTheGrid) {
  AreaWindow window(AppDir());
  window.show();
  auto* button = window.findChild<QToolButton*>("TileButton9");
  const QSize icon1 = button->iconSize();
  const QImage glyph1 = button->icon().pixmap(icon1).toImage();
  Item(window, 3)->trigger();
  EXPECT_EQ(button->geometry(), QRect(56 * 3, (8 + 48) * 3, 41 * 3, 41 * 3));
  EXPECT_EQ(button->iconSize(), icon1 * 3);
  const QImage glyph3 = button->icon().pixmap(icon1 * 3).toImage();
  ASSERT_EQ(glyph3.size(), glyph1.size() * 3);
  for (int y = 0; y < glyph3.height(); ++y)
    for (int x = 0; x < glyph3.width(); ++x)
      ASSERT_EQ(glyph3.pixel(x, y), glyph1.pixel(x / 3, y / 3)) << x << "," << y;
  EXPECT_EQ(window.centralWidget()->size(), QSize(757 * 3, 457 * 3));
  EXPECT_EQ(Grid(window)->geometry(), QRect(107 * 3, 0, 649 * 3, 457 * 3));
}

// Under the menu bar lies the tool panel and the grid alone, 757 x 457 times the factor: the
// tool buttons sit in the bar's corner, and the bar is as tall as Fits reckons, to the pixel,
// from whatever factor the window shows at.
TEST_F(ZoomTest, UnderTheMenuBarLiesTheClientAreaAloneAtEveryFactor) {
  AreaWindow window(AppDir());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QMenuBar* bar = window.menuBar();
  std::map<int, int> heights;  // the window's at each factor
  for (int factor : {1, 2, 3, 1}) {
    SCOPED_TRACE(factor);
    Item(window, factor)->trigger();
    QCoreApplication::processEvents();
    const QSize client(757 * factor, 457 * factor);
    EXPECT_EQ(window.centralWidget()->geometry(), QRect(QPoint(0, bar->height()), client));
    EXPECT_EQ(window.size(), QSize(client.width(), bar->height() + client.height()));
    auto* row = bar->cornerWidget(Qt::TopRightCorner);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(bar->rect().contains(row->geometry()));
    heights[factor] = window.height();
  }
  // Fits weighs the window and its frame against an area just large enough for them and one a
  // pixel shorter, from every factor shown.
  const QSize frame = window.frameGeometry().size() - window.size();
  for (int shown : {1, 2, 3}) {
    Item(window, shown)->trigger();
    for (int factor : {2, 3}) {
      SCOPED_TRACE(std::to_string(shown) + "x asks about " + std::to_string(factor) + "x");
      window.Area = QRect(0, 0, 757 * factor + frame.width(), heights[factor] + frame.height());
      EXPECT_TRUE(Zoom(window)->Fits(factor));
      window.Area.setHeight(window.Area.height() - 1);
      EXPECT_FALSE(Zoom(window)->Fits(factor));
    }
  }
}

// The tool buttons and their pictures grow with the factor, each picture's pixel a square of
// pixels, and a paste in flight follows the pointer read back through the factor.
TEST_F(ZoomTest, ToolButtonsAndAPasteInFlightFollowTheZoom) {
  for (int factor : {1, 2, 3}) {
    SCOPED_TRACE(factor);
    AreaWindow window(AppDir());
    window.show();
    Item(window, factor)->trigger();
    window.findChild<QAction*>("New")->trigger();
    QMenuBar* bar = window.menuBar();
    for (const char* name : {"PathTool", "WallTool", "EraseTool", "RoomTool", "SelectTool", "PaintTool",
                             "SymmetricDrawing"}) {
      auto* button = window.findChild<QToolButton*>(QString(name) + "Button");
      ASSERT_NE(button, nullptr) << name;
      EXPECT_TRUE(button->isVisible()) << name;
      EXPECT_TRUE(bar->rect().contains(QRect(button->mapTo(bar, QPoint()), button->size()))) << name;
      EXPECT_EQ(button->size(), QSize(18, 18) * factor) << name;
      ASSERT_EQ(button->iconSize(), QSize(16, 16) * factor) << name;
      const QImage one = button->icon().pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
      const QImage shown =
          button->icon().pixmap(button->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
      ASSERT_EQ(shown.size(), one.size() * factor) << name;
      for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
          ASSERT_EQ(shown.pixel(x, y), one.pixel(x / factor, y / factor)) << name << " at " << x << "," << y;
    }
    // A 2 x 2 room copied and pasted: it floats under the pointer at (6, 8).
    GridView* grid = Grid(window);
    for (const char* tool : {"RoomTool", "SelectTool"}) {
      window.findChild<QAction*>(tool)->trigger();
      QTest::mousePress(grid, Qt::LeftButton, {}, CellPoint(1, 1) * factor);
      MoveTo(grid, CellPoint(2, 2) * factor);
      QTest::mouseRelease(grid, Qt::LeftButton, {}, CellPoint(2, 2) * factor);
    }
    ASSERT_EQ(EditorWindowProbe::Document(window).CellRows[0].substr(0, 2), "6C");
    window.findChild<QAction*>("CopySelection")->trigger();
    window.findChild<QAction*>("PasteSelection")->trigger();
    QMouseEvent hover(QEvent::MouseMove, QPointF(CellPoint(6, 8) * factor),
                      QPointF(grid->mapToGlobal(CellPoint(6, 8) * factor)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(grid, &hover);
    const QImage shown = Shot(grid);
    auto inked = [&](int column, int row) {
      const munchy::platform::Rect r = GridCellRect(column, row);
      int n = 0;
      for (int y = r.Top + 3; y < r.Bottom - 3; ++y)
        for (int x = r.Left + 3; x < r.Right - 3; ++x) n += shown.pixel(x * factor, y * factor) != 0xFFFFFFFFu;
      return n;
    };
    EXPECT_GT(inked(6, 8), 20) << "the block floats under the pointer";
    EXPECT_EQ(EditorWindowProbe::Document(window).CellRows[7][5], '0');
  }
}

// Zoomed, a change repaints only the squares of the grid it changes: after every stroke, paste,
// undo and change of focus, what the window's backing store holds (what the screen shows) is the
// whole grid drawn afresh.
TEST_F(ZoomTest, WhatTheScreenShowsIsTheWholeGridAfterEveryChange) {
  for (int factor : {2, 3}) {
    SCOPED_TRACE(factor);
    AreaWindow window(AppDir());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Item(window, factor)->trigger();
    ASSERT_TRUE(window.Actions().OpenPicture(folder.Path("levels/grid1.jpg")));
    GridView* grid = Grid(window);
    ASSERT_EQ(grid->Zoom(), factor);
    auto drag = [&](const char* tool, QPoint from, QPoint to) {
      window.findChild<QAction*>(tool)->trigger();
      QTest::mousePress(grid, Qt::LeftButton, {}, from * factor);
      MoveTo(grid, to * factor);
      QTest::mouseRelease(grid, Qt::LeftButton, {}, to * factor);
    };
    auto hover = [&](QPoint at) {
      QMouseEvent move(QEvent::MouseMove, QPointF(at * factor), QPointF(grid->mapToGlobal(at * factor)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(grid, &move);
    };
    struct Step {
      const char* name;
      std::function<void()> act;
    };
    const Step steps[] = {
        {"a tile clicked", [&] {
           window.findChild<QToolButton*>("TileButton5")->click();
           QTest::mouseClick(grid, Qt::LeftButton, {}, CellPoint(9, 5) * factor + QPoint(4, 4));
         }},
        {"a path drawn", [&] { drag("PathTool", CellPoint(2, 8), CellPoint(6, 8)); }},
        {"a room drawn", [&] { drag("RoomTool", CellPoint(12, 2), CellPoint(15, 5)); }},
        {"a selection", [&] { drag("SelectTool", CellPoint(12, 2), CellPoint(15, 5)); }},
        {"a paste armed and moved", [&] {
           window.findChild<QAction*>("CopySelection")->trigger();
           window.findChild<QAction*>("PasteSelection")->trigger();
           hover(CellPoint(3, 9));
           hover(CellPoint(4, 10));
         }},
        {"the paste moved by a key and put down", [&] {
           QTest::keyClick(grid, Qt::Key_Right);
           QTest::keyClick(grid, Qt::Key_Return);
         }},
        {"undone", [&] { window.findChild<QAction*>("Undo")->trigger(); }},
        {"the focus gone and back", [&] {
           window.findChild<QWidget*>("TileButton3")->setFocus();
           QTest::qWait(20);
           grid->setFocus();
         }},
    };
    for (const Step& step : steps) {
      SCOPED_TRACE(step.name);
      step.act();
      QTest::qWait(50);
      const QRect at(grid->mapTo(&window, QPoint(0, 0)), grid->size());
      const QImage screen = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
      ASSERT_FALSE(screen.isNull());
      const QImage shown = screen.copy(at);
      const QImage whole = Shot(grid);
      ASSERT_EQ(shown.size(), whole.size());
      int off = 0;
      for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) off += shown.pixel(x, y) != whole.pixel(x, y);
      EXPECT_EQ(off, 0) << "pixels the screen shows from before";
    }
  }
}

// The set panel grows with the rest of the window: its width, its words and its small pictures
// factor times larger, the pictures by whole pixels, each button's caption whole; at 2x it still
// has room beside the grid on a screen 1920 pixels wide.
TEST_F(ZoomTest, TheSetPanelGrowsWithTheZoom) {
  std::filesystem::copy_file(folder.Path("levels/grid1.jpg"), folder.Path("levels/grid2.jpg"));
  std::filesystem::copy_file(folder.Path("levels/grid1.dat"), folder.Path("levels/grid2.dat"));
  AreaWindow window(AppDir(), QRect(0, 0, 1920, 1080));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(window.Actions().OpenPicture(folder.Path("levels/grid2.jpg")));
  QCoreApplication::processEvents();
  auto* panel = window.findChild<QWidget*>("LevelSetPanel");
  auto* list = window.findChild<QListWidget*>("SetLevelList");
  ASSERT_TRUE(panel->isVisible());
  const int width1 = panel->width();
  const QFontInfo font1(list->font());
  const QSize icon1 = list->iconSize();
  const QImage picture1 = list->item(0)->icon().pixmap(icon1).toImage();
  ASSERT_EQ(picture1.size(), icon1);
  for (int factor : {2, 1}) {
    SCOPED_TRACE(factor);
    Item(window, factor)->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(PanelBeside(window));
    EXPECT_EQ(panel->width(), width1 * factor);
    EXPECT_EQ(QFontInfo(list->font()).pixelSize(), font1.pixelSize() * factor);
    ASSERT_EQ(list->iconSize(), icon1 * factor);
    ASSERT_EQ(list->count(), 2);
    for (int row = 0; row < 2; ++row) {
      const QImage shown = list->item(row)->icon().pixmap(list->iconSize()).toImage();
      ASSERT_EQ(shown.size(), icon1 * factor) << row;
      for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
          ASSERT_EQ(shown.pixel(x, y), picture1.pixel(x / factor, y / factor)) << row << " at " << x << "," << y;
    }
    for (QPushButton* button : panel->findChildren<QPushButton*>()) {
      SCOPED_TRACE(button->objectName().toStdString());
      EXPECT_EQ(QFontInfo(button->font()).pixelSize(), font1.pixelSize() * factor);
      EXPECT_GE(button->width(), button->sizeHint().width()) << "its caption cut";
    }
  }
}

// A window grown by the zoom, or by the set panel showing at a zoom, is moved back onto the
// screen.
TEST_F(ZoomTest, AGrownWindowStaysOnTheScreen) {
  QSettings().setValue("Zoom", 3);
  // Wide enough for the grid and the set panel at 3x, but not where the window first stands.
  const QRect area(0, 0, 3000, 1600);
  AreaWindow window(AppDir(), area);
  window.show();
  ASSERT_EQ(Zoom(window)->Zoom(), 3);
  EXPECT_TRUE(area.contains(window.frameGeometry())) << window.frameGeometry().x() << "," << window.frameGeometry().y();
  ASSERT_TRUE(window.Actions().OpenPicture(folder.Path("levels/grid1.jpg")));
  QCoreApplication::processEvents();
  ASSERT_TRUE(window.findChild<QWidget*>("LevelSetPanel")->isVisible());
  EXPECT_TRUE(area.contains(window.frameGeometry())) << window.frameGeometry().x() << "," << window.frameGeometry().width();
}

// The factor chosen comes back at the next start; a screen too small for it shows the largest
// that fits without forgetting the choice, and a stored value that is no factor gives 1x.
TEST_F(ZoomTest, ChoiceSurvivesARestartAndFallsBackOnASmallScreen) {
  {
    AreaWindow window(AppDir());
    window.show();
    Item(window, 2)->trigger();
  }
  {
    AreaWindow window(AppDir());
    window.show();
    EXPECT_EQ(Zoom(window)->Zoom(), 2);
    EXPECT_EQ(Grid(window)->size(), QSize(kGridWidth * 2, kGridHeight * 2));
    EXPECT_TRUE(Item(window, 2)->isChecked());
  }
  {
    AreaWindow window(AppDir(), kSmallScreen);
    window.show();
    EXPECT_EQ(Zoom(window)->Zoom(), 1);
    EXPECT_TRUE(Item(window, 1)->isChecked());
    EXPECT_TRUE(Item(window, 1)->isEnabled());
    EXPECT_FALSE(Item(window, 2)->isEnabled());
    EXPECT_FALSE(Item(window, 3)->isEnabled());
    EXPECT_EQ(window.centralWidget()->size(), QSize(757, 457));
  }
  {
    AreaWindow window(AppDir());
    window.show();
    EXPECT_EQ(Zoom(window)->Zoom(), 2);
  }
  // The menu bar counts against the screen too, and the frame round the window.
  struct Screen {
    int width, height;
    int largest;  // the largest factor enabled
  };
  for (const Screen& screen : {Screen{1500, 1000, 1}, Screen{1920, 930, 1}, Screen{1920, 1200, 2},
                               Screen{3840, 2160, 3}}) {
    SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
    AreaWindow window(AppDir(), QRect(0, 0, screen.width, screen.height));
    window.show();
    for (int factor = 1; factor <= 3; ++factor) EXPECT_EQ(Item(window, factor)->isEnabled(), factor <= screen.largest);
    EXPECT_EQ(Zoom(window)->Zoom(), std::min(2, screen.largest));
  }
  // Weighed again when the window shows (on whatever screen it is then), and back to the choice
  // on a screen that holds it.
  {
    QSettings().setValue("Zoom", 3);
    AreaWindow window(AppDir(), kSmallScreen);
    window.show();
    EXPECT_EQ(Zoom(window)->Zoom(), 1);
    EXPECT_TRUE(Item(window, 1)->isChecked());
    EXPECT_FALSE(Item(window, 3)->isEnabled());
    window.hide();
    window.Area = kLargeScreen;
    window.show();
    EXPECT_EQ(Zoom(window)->Zoom(), 3);
    EXPECT_TRUE(Item(window, 3)->isChecked());
  }
  struct Stored {
    const char* value;
    int zoom;
  };
  for (const Stored& s : {Stored{"3", 3}, Stored{"0", 1}, Stored{"4", 1}, Stored{"-2", 1}, Stored{"2x", 1},
                          Stored{"99999999999", 1}}) {
    SCOPED_TRACE(s.value);
    QSettings().setValue("Zoom", s.value);
    AreaWindow window(AppDir());
    window.show();
    EXPECT_EQ(Zoom(window)->Zoom(), s.zoom);
  }
}

}  // namespace
