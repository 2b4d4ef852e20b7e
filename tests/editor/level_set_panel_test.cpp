// The set panel in the editor window on Qt's offscreen platform: shown beside the grid only for
// a level of a set, one row a level with its small picture and verdict, the open level's row
// selected, a double-click opening a level (after the question on unsaved changes), the buttons
// enabled where a move can be made, and the set's items on the Level menu.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <filesystem>

#include "editor/window/editor_window.h"
#include "editor/window/level_set_panel.h"
#include "tests/support/editor_window_probe.h"
#include "tests/support/temp_folder.h"

using namespace munchy::editor;
using namespace munchy::editor::ui;
using munchy::testing::EditorWindowProbe;

namespace {

class QuietWindow : public EditorWindow {
 public:
  explicit QuietWindow(const std::string& appDir) : EditorWindow(appDir, appDir + "Munchy") {}
  int Questions = 0;
  void ShowError(const std::string&) override {}
  void ShowMessage(const std::string&) override {}
  Answer AskSaveChanges() override {
    ++Questions;
    return Answer::Discard;
  }

 protected:
  // A 1024 x 768 screen: room for the panel beside the grid (the offscreen one has none).
  QRect AvailableArea() const override { return {0, 0, 1024, 768}; }
};

class LevelSetPanelTest : public ::testing::Test {
 public:
  LevelSetPanelTest() {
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
  TempFolder folder;
};

TEST_F(LevelSetPanelTest, ListsTheSetBesideTheGridAndOpensByDoubleClick) {
  QuietWindow window(folder.Dir() + "app/");
  window.show();
  auto* panel = window.findChild<LevelSetPanel*>("LevelSetPanel");
  auto* list = window.findChild<QListWidget*>("SetLevelList");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(panel->isVisible());
  const int narrow = window.width();

  ASSERT_TRUE(window.Actions().OpenPicture(folder.Path("set/grid2.jpg")));
  QCoreApplication::processEvents();
  EXPECT_TRUE(panel->isVisible());
  EXPECT_GT(window.width(), narrow);
  EXPECT_EQ(window.centralWidget()->size(), QSize(757, 457));
  ASSERT_EQ(list->count(), 3);
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(list->item(row)->text().startsWith(QString::number(row + 1) + "  playable"));
    EXPECT_FALSE(list->item(row)->icon().isNull());
  }
  EXPECT_EQ(panel->SelectedNumber(), 2);
  EXPECT_TRUE(list->item(1)->font().bold());

  struct Buttons {
    int row;
    bool up, down;
  };
  for (const Buttons& b : std::vector<Buttons>{{0, false, true}, {1, true, true}, {2, true, false}}) {
    SCOPED_TRACE(b.row);
    list->setCurrentRow(b.row);
    EXPECT_EQ(window.findChild<QPushButton*>("MoveUpButton")->isEnabled(), b.up);
    EXPECT_EQ(window.findChild<QPushButton*>("MoveDownButton")->isEnabled(), b.down);
  }

  // A changed level: the double-click asks first, then opens level 3.
  window.Actions().ChooseTool('F');
  window.Actions().PaintCell(2, 2);
  const QRect third = list->visualItemRect(list->item(2));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, third.center());
  EXPECT_EQ(window.Questions, 1);
  EXPECT_EQ(EditorWindowProbe::Document(window).PicturePath, folder.Path("set/grid3.jpg"));
  EXPECT_EQ(EditorWindowProbe::Set(window).OpenNumber(), 3);

  auto* play = window.findChild<QAction*>("PlaySetFromHere");
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->shortcut(), QKeySequence("Shift+F5"));
  EXPECT_NE(window.findChild<QAction*>("SetProperties"), nullptr);

  // Closing the level hides the panel; opening one of the set shows it again.
  window.Actions().Close();
  EXPECT_FALSE(panel->isVisible());
  ASSERT_TRUE(window.Actions().OpenPicture(folder.Path("set/grid3.jpg")));
  EXPECT_TRUE(panel->isVisible());

  // A picture outside any set hides the panel again.
  ASSERT_TRUE(window.Actions().OpenPicture(folder.Path("loose/maze.jpg")));
  QCoreApplication::processEvents();
  EXPECT_FALSE(panel->isVisible());
}

}  // namespace
