// The editor window on screens of several sizes (Qt's offscreen platform, with the screen's
// available area given by the test): where it opens, frame included; the set panel beside the
// grid where there is room, with its buttons' whole captions, and hidden where there is none, the
// item then greyed and unticked; View > Level Set Panel hiding and showing it, kept between runs.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QTest>
#include <filesystem>
#include <functional>

#include "editor/window/editor_window.h"
#include "editor/window/screen_fit.h"
#include "editor/window/level_set_panel.h"
#include "platform/window_frame.h"
#include "tests/support/editor_window_probe.h"
#include "tests/support/temp_folder.h"

using namespace munchy::editor;
using namespace munchy::editor::ui;
using munchy::testing::EditorWindowProbe;

namespace {

TEST(PlaceFrame, KeepsThePlaceAskedForWhereTheWindowFitsAndPullsItInWhereNot) {
  struct Case {
    const char* name;
    QPoint wanted;
    QSize outer;
    QRect available;
    QPoint expected;
  };
  const Case cases[] = {
      {"room to spare", {200, 104}, {765, 510}, {0, 0, 1024, 768}, {200, 104}},
      {"the right edge exactly", {200, 104}, {824, 510}, {0, 0, 1024, 768}, {200, 104}},
      {"one pixel too wide there", {200, 104}, {825, 510}, {0, 0, 1024, 768}, {199, 104}},
      {"too wide there", {200, 104}, {973, 510}, {0, 0, 1024, 768}, {51, 104}},
      {"too low there", {200, 104}, {765, 510}, {0, 0, 800, 600}, {35, 90}},
      {"a panel above and one at the left", {200, 104}, {973, 510}, {48, 28, 976, 740}, {51, 104}},
      {"pulled in below the top panel", {200, 10}, {765, 510}, {0, 28, 1024, 740}, {200, 28}},
      {"left of the area", {-300, -50}, {765, 510}, {0, 0, 1024, 768}, {0, 0}},
      {"wider than the area", {200, 104}, {973, 510}, {0, 0, 800, 600}, {0, 90}},
      {"larger than the area", {200, 104}, {973, 510}, {10, 20, 640, 480}, {10, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlaceFrame(c.wanted, c.outer, c.available), c.expected);
  }
}

// The window on a screen whose available area the test gives, fixed or as it changes.
class ScreenWindow : public EditorWindow {
 public:
  ScreenWindow(const std::string& appDir, QRect area) : ScreenWindow(appDir, [area] { return area; }) {}
  ScreenWindow(const std::string& appDir, std::function<QRect()> area)
      : EditorWindow(appDir, appDir + "Munchy"), area_(std::move(area)) {}
  void ShowError(const std::string&) override {}
  void ShowMessage(const std::string&) override {}
  Answer AskSaveChanges() override { return Answer::Discard; }

 protected:
  QRect AvailableArea() const override { return area_(); }

 private:
  std::function<QRect()> area_;
};

class ScreenFitTest : public ::testing::Test {
 public:
  ScreenFitTest() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(folder.Path("settings")));
    QSettings().clear();
    std::filesystem::create_directories(folder.Path("app"));
    std::filesystem::create_directories(folder.Path("set"));
    std::filesystem::create_directories(folder.Path("loose"));
    for (int k = 1; k <= 3; ++k)
      for (const char* ext : {".jpg", ".dat"})
        std::filesystem::copy_file(std::string(RUN_DIR) + "levels/grid" + std::to_string(k) + ext,
                                   folder.Path("set/grid" + std::to_string(k) + ext));
    std::filesystem::copy_file(std::string(RUN_DIR) + "levels/grid1.jpg", folder.Path("loose/maze.jpg"));
  }
  std::unique_ptr<ScreenWindow> Open(QRect area, bool withSet) {
    auto window = std::make_unique<ScreenWindow>(folder.Folder() + "app/", area);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    if (withSet) {
      EXPECT_TRUE(window->Actions().OpenPicture(folder.Path("set/grid2.jpg")));
    }
    QCoreApplication::processEvents();
    return window;
  }
  static LevelSetPanel* Panel(EditorWindow& window) { return window.findChild<LevelSetPanel*>("LevelSetPanel"); }
  static QAction* PanelItem(EditorWindow& window) { return window.findChild<QAction*>("ShowSetPanel"); }
  // The window's outer rectangle, frame included.
  static QRect Outer(const EditorWindow& window) {
    return window.geometry().marginsAdded(munchy::platform::WindowFrameExtents(window));
  }
  // True once the window lies where it should: wholly within the area where it fits, else at
  // the area's left and top edges (the menus on the screen).
  static bool Placed(const EditorWindow& window, QRect area) {
    const QRect outer = Outer(window);
    if (outer.width() <= area.width() && outer.height() <= area.height()) return area.contains(outer);
    return outer.left() == area.left() && (outer.height() > area.height() ? outer.top() == area.top() : area.top() <= outer.top());
  }
  // Every button of the panel shows its whole caption and lies inside the window's client area.
  static void ExpectWholeButtons(EditorWindow& window) {
    for (const char* name : {"AddLevelButton", "RemoveLevelButton", "MoveUpButton", "MoveDownButton"}) {
      SCOPED_TRACE(name);
      auto* button = window.findChild<QPushButton*>(name);
      ASSERT_NE(button, nullptr);
      EXPECT_TRUE(button->isVisible());
      EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
      const QString caption = QString(button->text()).remove('&');
      EXPECT_LE(button->fontMetrics().horizontalAdvance(caption), button->contentsRect().width());
      EXPECT_TRUE(window.rect().contains(QRect(button->mapTo(&window, QPoint()), button->size())));
    }
  }

  TempFolder folder;
};

TEST_F(ScreenFitTest, OpensAtItsPlaceWhereItFitsAndWithinTheScreenWhereNot) {
  struct Case {
    const char* name;
    QRect area;
    bool withSet;
    bool room;  // for the panel beside the grid
    bool panelShown;
  };
  const Case cases[] = {
      {"a large screen, no level", {0, 0, 1920, 1080}, false, true, false},
      {"a large screen, a set open", {0, 0, 1920, 1080}, true, true, true},
      {"1024 x 768, a set open", {0, 0, 1024, 768}, true, true, true},
      {"1024 x 768 under a top panel, a set open", {0, 28, 1024, 740}, true, true, true},
      {"1920 x 1080 under QT_SCALE_FACTOR=2, a set open", {0, 0, 960, 540}, true, true, true},
      {"800 x 600, no level", {0, 0, 800, 600}, false, false, false},
      {"800 x 600, a set open: no room for the panel", {0, 0, 800, 600}, true, false, false},
      {"640 x 480, a set open", {0, 0, 640, 480}, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QSettings().clear();
    const auto window = Open(c.area, c.withSet);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Placed(*window, c.area); }, 3000))
        << "outer " << Outer(*window).x() << "," << Outer(*window).y() << " " << Outer(*window).width() << " x "
        << Outer(*window).height();
    EXPECT_EQ(window->centralWidget()->size(), QSize(757, 457));
    EXPECT_EQ(Panel(*window)->isVisible(), c.panelShown);
    // The item is greyed only where the screen is too narrow for the panel, and ticked only
    // where the panel can show.
    EXPECT_EQ(PanelItem(*window)->isEnabled(), c.room);
    EXPECT_EQ(PanelItem(*window)->isChecked(), c.room);
    if (c.panelShown) ExpectWholeButtons(*window);
    // Where the whole window fits at (200, 104), it stays there.
    if (c.area.contains(QRect(QPoint(200, 104), Outer(*window).size()))) {
      EXPECT_EQ(window->pos(), QPoint(200, 104));
    }
  }
}

// The panel's room is reckoned before it shows: on an area just wide enough it shows, on one a
// pixel narrower it stays hidden and the window is not left wider than the area.
TEST_F(ScreenFitTest, ThePanelShowsOnAnAreaJustWideEnoughAndNotOnePixelNarrower) {
  int needed = 0;
  {
    const auto window = Open({0, 0, 1920, 1080}, true);
    ASSERT_TRUE(Panel(*window)->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Outer(*window).width() > 757 + Panel(*window)->width(); }, 3000));
    needed = Outer(*window).width();
  }
  for (const int width : {needed, needed - 1}) {
    SCOPED_TRACE(width);
    const QRect area(0, 0, width, 768);
    const auto window = Open(area, true);
    EXPECT_EQ(Panel(*window)->isVisible(), width == needed);
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(Outer(*window)); }, 3000))
        << Outer(*window).width() << " wide at " << Outer(*window).x();
  }
}

TEST_F(ScreenFitTest, ViewLevelSetPanelHidesAndShowsThePanelAndIsRemembered) {
  const QRect area(0, 0, 1024, 768);
  {
    const auto window = Open(area, true);
    QAction* item = PanelItem(*window);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(Panel(*window)->isVisible());
    // The item sits on the View menu, which the bar shows.
    auto* view = window->menuBar()->findChild<QMenu*>("ViewMenu");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->actions().contains(item));
    EXPECT_TRUE(window->menuBar()->actions().contains(view->menuAction()));

    const int wide = window->width();
    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(Panel(*window)->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->width() < wide; }, 3000));
    // Another level of the set, and the panel stays hidden.
    ASSERT_TRUE(window->Actions().OpenPicture(folder.Path("set/grid3.jpg")));
    QCoreApplication::processEvents();
    EXPECT_FALSE(Panel(*window)->isVisible());

    item->trigger();
    EXPECT_TRUE(Panel(*window)->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->width() == wide && area.contains(Outer(*window)); }, 3000));
    ExpectWholeButtons(*window);
    // Hidden once more, and so it is kept.
    item->trigger();
  }
  const auto window = Open(area, true);
  EXPECT_FALSE(PanelItem(*window)->isChecked());
  EXPECT_FALSE(Panel(*window)->isVisible());
  EXPECT_EQ(EditorWindowProbe::Set(*window).OpenNumber(), 2) << "the set is followed all the same";
  PanelItem(*window)->trigger();
  EXPECT_TRUE(Panel(*window)->isVisible());
  // Shown with no set open: nothing to show until one opens.
  ASSERT_TRUE(window->Actions().OpenPicture(folder.Path("loose/maze.jpg")));
  QCoreApplication::processEvents();
  EXPECT_FALSE(Panel(*window)->isVisible());
  EXPECT_TRUE(PanelItem(*window)->isChecked());
}

// Where the screen has no room the item is greyed and not ticked, the panel hidden; the wish is
// kept, and the window on a screen with room (looked at again as the View menu opens) shows the
// panel and ticks the item once more.
TEST_F(ScreenFitTest, NoRoomUnticksTheItemAndKeepsTheWish) {
  QRect area(0, 0, 800, 600);
  auto window = std::make_unique<ScreenWindow>(folder.Folder() + "app/", [&area] { return area; });
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  ASSERT_TRUE(window->Actions().OpenPicture(folder.Path("set/grid2.jpg")));
  QCoreApplication::processEvents();
  auto* view = window->menuBar()->findChild<QMenu*>("ViewMenu");
  ASSERT_NE(view, nullptr);
  emit view->aboutToShow();
  EXPECT_FALSE(Panel(*window)->isVisible());
  EXPECT_FALSE(PanelItem(*window)->isEnabled());
  EXPECT_FALSE(PanelItem(*window)->isChecked()) << "ticked while the panel is hidden";
  EXPECT_TRUE(QSettings().value("ShowSetPanel", true).toBool()) << "the wish is kept";

  area = QRect(0, 0, 1920, 1080);
  emit view->aboutToShow();
  EXPECT_TRUE(PanelItem(*window)->isEnabled());
  EXPECT_TRUE(PanelItem(*window)->isChecked());
  EXPECT_TRUE(Panel(*window)->isVisible());
}

// MunED.conf is the user's to edit: only a value that reads as "off" hides the panel.
TEST_F(ScreenFitTest, AnEditedSettingHidesThePanelOnlyWhenItSaysSo) {
  struct Case {
    const char* written;
    bool shown;
  };
  for (const Case& c : {Case{"false", false}, Case{"0", false}, Case{"true", true}, Case{"yes please", true},
                        Case{"", false}}) {
    SCOPED_TRACE(c.written);
    QSettings().clear();
    QSettings().setValue("ShowSetPanel", QString(c.written));
    const auto window = Open({0, 0, 1024, 768}, true);
    EXPECT_EQ(PanelItem(*window)->isChecked(), c.shown);
    EXPECT_EQ(Panel(*window)->isVisible(), c.shown);
  }
}

}  // namespace
