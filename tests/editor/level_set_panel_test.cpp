// The set panel in the editor window on Qt's offscreen platform: shown beside the grid only for
// a level of a set, one row a level with its small picture and verdict, the open level's row
// selected, a double-click opening a level (after the question on unsaved changes), the buttons
// enabled where a move can be made, the set's items on the Level menu, and the title read as a
// sentence of the window's direction whatever the script of the set's name.

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "editor/window/editor_window.h"
#include "editor/window/level_set_panel.h"
#include "tests/support/editor_window_probe.h"
#include "tests/support/temp_folder.h"
#include "translation/translators.h"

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

int panelSelected(EditorWindow& window) { return window.findChild<QListWidget*>("SetLevelList")->currentRow(); }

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
  QuietWindow window(folder.Folder() + "app/");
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

// The panel shows what the set's files hold after every write, with no other level opened
// first: a level saved emptied of its way out, a gap filled by a save; a row the designer
// selected stays selected.
TEST_F(LevelSetPanelTest, ARowFollowsEveryWriteOfItsLevel) {
  QuietWindow window(folder.Folder() + "app/");
  window.show();
  auto* list = window.findChild<QListWidget*>("SetLevelList");
  auto* note = window.findChild<QLabel*>("SetNote");
  ASSERT_NE(list, nullptr);
  ASSERT_NE(note, nullptr);
  // Level 2's data file is missing: 2 and 3 are not played.
  std::filesystem::rename(folder.Path("set/grid2.dat"), folder.Path("grid2.dat"));
  // Level 1 first, for its tune: a level without a data file keeps the tune of the one before.
  ASSERT_TRUE(window.Actions().OpenPicture(folder.Path("set/grid1.jpg")));
  ASSERT_TRUE(window.Actions().OpenPicture(folder.Path("set/grid2.jpg")));
  ASSERT_EQ(list->count(), 1);
  EXPECT_TRUE(note->isVisibleTo(&window));
  EXPECT_TRUE(note->text().contains("2, 3")) << note->text().toStdString();

  // The gap filled by Save: three rows, nothing unplayed.
  ASSERT_TRUE(window.Actions().Save());
  ASSERT_EQ(list->count(), 3);
  EXPECT_FALSE(note->isVisibleTo(&window));
  EXPECT_TRUE(list->item(1)->text().startsWith("2  ")) << list->item(1)->text().toStdString();
  EXPECT_FALSE(list->item(1)->text().contains("playable")) << "a blank grid";

  // Level 3 opened and saved with a cell that opens into the wall: its row says so; the row the
  // designer selected stays selected.
  ASSERT_TRUE(window.Actions().OpenPicture(folder.Path("set/grid3.jpg")));
  ASSERT_TRUE(list->item(2)->text().startsWith("3  playable"));
  list->setCurrentRow(0);
  const QIcon before = list->item(2)->icon();
  const qint64 firstRow = list->item(0)->icon().cacheKey();
  window.Actions().ChooseTool('F');
  window.Actions().PaintCell(1, 1);
  EXPECT_TRUE(list->item(2)->text().startsWith("3  playable")) << "the panel shows the files, not the grid";
  ASSERT_TRUE(window.Actions().Save());
  EXPECT_TRUE(list->item(2)->text().contains("error")) << list->item(2)->text().toStdString();
  EXPECT_NE(list->item(2)->icon().cacheKey(), before.cacheKey()) << "its small picture drawn again";
  EXPECT_EQ(list->item(0)->icon().cacheKey(), firstRow) << "a level that did not change keeps its row";
  EXPECT_EQ(panelSelected(window), 0) << "the row the designer selected";

  // Add Level and its undo in the set: a row more, then a row less.
  ASSERT_TRUE(EditorWindowProbe::Set(window).AddLevel());
  EXPECT_EQ(list->count(), 4);
  window.findChild<QAction*>("UndoSet")->trigger();
  EXPECT_EQ(list->count(), 3);
  EXPECT_TRUE(list->item(2)->text().contains("error"));
}

// Add Level writes the level's files at once: closing the window with it never saved asks, in a
// box of plain text, whether to keep it or remove it; Cancel keeps the window open.
TEST_F(LevelSetPanelTest, ClosingWithALevelAddedAndNeverSavedAsks) {
  struct Case {
    const char* what;
    const char* button;  // the box's button clicked; "" for Escape
    bool closes;
    bool inSet;  // level 4 still in the set
  };
  const std::vector<Case> cases = {
      {"Remove", "RemoveAddedLevels", true, false},
      {"Keep", "KeepAddedLevels", true, true},
      {"Escape: the window stays", "", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(folder.Path("set/removed"));
    std::filesystem::remove(folder.Path("set/grid4.jpg"));
    std::filesystem::remove(folder.Path("set/grid4.dat"));
    folder.Write("set/set.txt", "name=<b>Caves</b>\n");
    QuietWindow window(folder.Folder() + "app/");
    window.show();
    ASSERT_TRUE(window.Actions().OpenPicture(folder.Path("set/grid1.jpg")));
    ASSERT_TRUE(EditorWindowProbe::Set(window).AddLevel());
    ASSERT_TRUE(std::filesystem::exists(folder.Path("set/grid4.dat")));
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->objectName(), "AddedLevelsBox");
      text = box->text();
      format = box->textFormat();
      if (std::string(c.button).empty())
        QTest::keyClick(box, Qt::Key_Escape);
      else
        box->findChild<QPushButton*>(c.button)->click();
    });
    EXPECT_EQ(window.close(), c.closes);
    EXPECT_TRUE(text.contains("Level 4 of the set \"<b>Caves</b>\" was added and never saved")) << text.toStdString();
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(std::filesystem::exists(folder.Path("set/grid4.jpg")), c.inSet);
    EXPECT_EQ(std::filesystem::exists(folder.Path("set/grid4.dat")), c.inSet);
    EXPECT_EQ(std::filesystem::exists(folder.Path("set/removed/grid4.dat")), !c.inSet);
  }
}

// The columns of a label's picture that hold its words, in runs apart by a space or more.
std::vector<std::pair<int, int>> WordRuns(QLabel& label) {
  const QImage shown = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb ground = shown.pixel(shown.width() - 1, shown.height() - 1);
  std::vector<std::pair<int, int>> runs;
  int blank = 0;
  for (int x = 0; x < shown.width(); ++x) {
    bool ink = false;
    for (int y = 0; y < shown.height() && !ink; ++y) ink = qGray(shown.pixel(x, y)) < qGray(ground) - 60;
    if (!ink) {
      ++blank;
      continue;
    }
    if (runs.empty() || blank >= 3)
      runs.emplace_back(x, x);
    else
      runs.back().second = x;
    blank = 0;
  }
  return runs;
}

// The title reads as a sentence of the window's language, whatever the script of the set's own
// name: in German the name first, on the left; in Arabic the name first, on the right, the
// author after it to the left, and a name alone against the right edge too.
TEST_F(LevelSetPanelTest, TheTitleReadsInTheWindowsDirectionWhateverTheNamesScript) {
  // The name, in bold, is by far the widest word of each title.
  const std::string latin = "WWWWWWWW", arabic = "\xD9\x85\xD8\xB3\xD8\xAA\xD9\x83\xD8\xB4\xD9\x81\xD9\x88\xD9\x86";
  struct Case {
    const char* language;
    std::string name, author;
    bool nameOnTheRight;
  };
  const std::vector<Case> cases = {
      {"de", latin, "i", false},
      {"de", arabic, "i", false},
      {"ar", latin, "i", true},
      {"ar", arabic, "i", true},
      {"ar", latin, "", true},
      {"de", arabic, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + ": " + c.name + " by '" + c.author + "'");
    munchy::translation::Translators translators("MunED");
    ASSERT_EQ(translators.Install(c.language, QString(RUN_DIR) + "translations/"), c.language);
    std::ofstream(folder.Path("set/set.txt"), std::ios::binary) << "name=" << c.name << "\nauthor=" << c.author << "\n";
    QuietWindow window(folder.Folder() + "app/");
    window.show();
    ASSERT_TRUE(window.Actions().OpenPicture(folder.Path("set/grid1.jpg")));
    QCoreApplication::processEvents();
    auto* title = window.findChild<QLabel*>("SetTitle");
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->isVisible());
    const std::vector<std::pair<int, int>> runs = WordRuns(*title);
    std::string said;
    for (const auto& [from, to] : runs) said += " " + std::to_string(from) + "-" + std::to_string(to);
    SCOPED_TRACE(title->text().toStdString() + " in " + std::to_string(title->width()) + " pixels, words at" + said);
    ASSERT_FALSE(runs.empty());
    const auto widest = std::max_element(runs.begin(), runs.end(), [](const auto& a, const auto& b) {
                          return a.second - a.first < b.second - b.first;
                        }) - runs.begin();
    if (c.nameOnTheRight) {
      EXPECT_EQ(widest, std::ssize(runs) - 1);
      EXPECT_GE(runs.back().second, title->width() - 4);
    } else {
      EXPECT_EQ(widest, 0);
      EXPECT_LE(runs.front().first, 3);
    }
  }
}

}  // namespace
