// The editor window on Qt's offscreen platform: its layout and menus, the grid under the
// mouse and keys, the question on closing, missing pictures and the remembered settings.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "editor/Med1.h"
#include "editor/medgrid.h"
#include "level/temp_folder.h"

namespace {

// The window with its message boxes and questions answered by the test.
class TestForm : public Form1 {
 public:
  using Form1::Form1;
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
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(folder.Path("settings")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(folder.Path("settings")));
    QSettings().clear();
    // The run tree's pictures, and a level of the run tree in a folder of the test's own.
    std::filesystem::create_directories(folder.Path("app"));
    std::filesystem::create_directories(folder.Path("levels"));
    for (const char* name : {"start", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"})
      std::filesystem::copy_file(std::string(RUN_DIR) + name + ".bmp", folder.Path("app/") + name + ".bmp");
    std::filesystem::copy_file(std::string(RUN_DIR) + "levels/grid1.jpg", folder.Path("levels/grid1.jpg"));
    std::filesystem::copy_file(std::string(RUN_DIR) + "levels/grid1.dat", folder.Path("levels/grid1.dat"));
  }
  GridWidget* Grid(Form1& form) { return form.findChild<GridWidget*>("StringGrid1"); }
  static QPoint CellCentre(int column, int row) { return QPoint(32 * column, 32 * row); }

  TempFolder folder;
};

TEST_F(EditorWindowTest, LayoutAsTheDesignerPlacedIt) {
  TestForm form(folder.Dir() + "app/");
  EXPECT_EQ(form.windowTitle(), "Munchy For Windows Level Editor");
  EXPECT_EQ(form.centralWidget()->size(), QSize(757, 457));
  EXPECT_EQ(form.pos(), QPoint(200, 104));
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
  struct Place {
    const char* name;
    QRect geometry;
  };
  const std::vector<Place> places = {
      {"StringGrid1", QRect(107, 0, 649, 457)}, {"Panel1", QRect(0, 0, 105, 457)},
      {"SpeedButton0", QRect(8, 8, 41, 41)},    {"SpeedButton7", QRect(8, 344, 41, 41)},
      {"SpeedButton8", QRect(56, 8, 41, 41)},   {"SpeedButton15", QRect(56, 344, 41, 41)},
      {"Button1", QRect(8, 408, 41, 41)},       {"Label2", QRect(56, 408, 41, 41)},
  };
  for (const Place& p : places) {
    auto* widget = form.findChild<QWidget*>(p.name);
    ASSERT_NE(widget, nullptr) << p.name;
    EXPECT_EQ(widget->geometry(), p.geometry) << p.name;
  }
  EXPECT_EQ(form.findChild<QWidget*>("Label1")->pos(), QPoint(8, 392));
  EXPECT_TRUE(form.findChild<QToolButton*>("SpeedButton0")->isChecked());
  EXPECT_FALSE(Grid(form)->isEnabled());
  EXPECT_TRUE(form.Errors.empty());
}

TEST_F(EditorWindowTest, MenusKeepTheirCaptionsAndOrder) {
  TestForm form(folder.Dir() + "app/");
  QStringList bar;
  for (QAction* a : form.menuBar()->actions()) bar << a->text();
  EXPECT_EQ(bar, QStringList({"&File", "&Select Music", "&Image", "&Edit", "&Level"}));
  QStringList file;
  for (QAction* a : form.menuBar()->actions()[0]->menu()->actions()) file << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(file.mid(0, 9), QStringList({"&New", "-", "&Open", "&Close", "-", "&Save", "Save &As", "-", "E&xit"}));
  const std::vector<std::pair<const char*, const char*>> keys = {
      {"New1", "Ctrl+N"}, {"Open1", "Ctrl+O"}, {"Save1", "Ctrl+S"}, {"SaveAs1", "Ctrl+Shift+S"}, {"Exit1", "Ctrl+Q"},
      {"Undo1", "Ctrl+Z"}};
  for (auto [name, key] : keys) {
    auto* action = form.findChild<QAction*>(name);
    ASSERT_NE(action, nullptr) << name;
    EXPECT_EQ(action->shortcut(), QKeySequence(key)) << name;
  }
  EXPECT_TRUE(form.findChild<QAction*>("Redo1")->shortcuts().contains(QKeySequence("Ctrl+Y")));
  EXPECT_EQ(form.menuBar()->actions()[2]->menu()->actions()[0]->text(), "&Refresh Display");
}

TEST_F(EditorWindowTest, GridPaintsByClickDragAndKeys) {
  TestForm form(folder.Dir() + "app/");
  form.show();
  ASSERT_TRUE(form.Commands().OpenPicture(folder.Path("levels/grid1.jpg")));
  GridWidget* grid = Grid(form);
  ASSERT_TRUE(grid->isEnabled());
  form.findChild<QToolButton*>("SpeedButton5")->click();
  EXPECT_EQ(form.Document().CurrentTool, '5');

  QTest::mousePress(grid, Qt::LeftButton, {}, CellCentre(1, 1));
  for (int c = 2; c <= 5; ++c) {
    QMouseEvent move(QEvent::MouseMove, CellCentre(c, 1), grid->mapToGlobal(CellCentre(c, 1)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &move);
  }
  QTest::mouseRelease(grid, Qt::LeftButton, {}, CellCentre(5, 1));
  EXPECT_EQ(form.Document().CellRows[0].substr(0, 6), "55555" + form.Document().CellRows[0].substr(5, 1));
  EXPECT_EQ(form.Commands().UndoStack().count(), 1);
  EXPECT_EQ(grid->CurrentColumn(), 5);

  // A border cell refuses: the current cell stays.
  QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(5, 40));
  EXPECT_EQ(grid->CurrentColumn(), 5);
  // Keys move the current cell and paint it.
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(grid->CurrentRow(), 2);
  EXPECT_EQ(form.Document().CellRows[1][4], '5');
  QTest::keyClick(grid, Qt::Key_Up);
  QTest::keyClick(grid, Qt::Key_Up);  // row 0 is a border
  EXPECT_EQ(grid->CurrentRow(), 1);
  EXPECT_EQ(form.Commands().UndoStack().count(), 2);  // the click that wrote "5" again changed nothing
}

TEST_F(EditorWindowTest, ClosingAChangedLevelAsks) {
  TestForm form(folder.Dir() + "app/");
  form.show();
  EXPECT_TRUE(form.close());  // nothing to lose: no question
  EXPECT_EQ(form.Questions, 0);
  form.show();
  ASSERT_TRUE(form.Commands().OpenPicture(folder.Path("levels/grid1.jpg")));
  form.Commands().ChooseTool('F');
  form.Commands().PaintCell(2, 2);
  form.SaveAnswer = EditorHost::Answer::Cancel;
  EXPECT_FALSE(form.close());
  EXPECT_TRUE(form.isVisible());
  form.SaveAnswer = EditorHost::Answer::Discard;
  EXPECT_TRUE(form.close());
  EXPECT_EQ(form.Questions, 2);
}

TEST_F(EditorWindowTest, MissingPicturesAreNamedInOneMessage) {
  std::filesystem::remove(folder.Path("app/7.bmp"));
  std::filesystem::remove(folder.Path("app/start.bmp"));
  TestForm form(folder.Dir() + "app/");
  QCoreApplication::processEvents();
  ASSERT_EQ(form.Errors.size(), 1u);
  EXPECT_NE(form.Errors[0].find("start.bmp"), std::string::npos);
  EXPECT_NE(form.Errors[0].find("7.bmp"), std::string::npos);
  EXPECT_EQ(form.findChild<QToolButton*>("SpeedButton7")->text(), "7");
  // Still usable.
  ASSERT_TRUE(form.Commands().OpenPicture(folder.Path("levels/grid1.jpg")));
  form.Commands().ChooseTool('7');
  EXPECT_TRUE(form.Commands().PaintCell(8, 9));
  Grid(form)->repaint();
}

TEST_F(EditorWindowTest, RemembersThePictureFolderAndRecentLevels) {
  {
    TestForm form(folder.Dir() + "app/");
    ASSERT_TRUE(form.Commands().OpenPicture(folder.Path("levels/grid1.jpg")));
  }
  TestForm again(folder.Dir() + "app/");
  EXPECT_TRUE(again.Document().PictureDirKnown);
  EXPECT_EQ(again.Document().PictureDir, folder.Dir() + "levels/");
  auto* recent = again.findChild<QAction*>("Recent1");
  ASSERT_NE(recent, nullptr);
  EXPECT_TRUE(recent->text().endsWith(QString::fromStdString(folder.Path("levels/grid1.jpg"))));
  recent->trigger();
  EXPECT_TRUE(again.Document().DocumentOpen);
  EXPECT_TRUE(std::filesystem::exists(folder.Path("settings")));
}

TEST_F(EditorWindowTest, PictureFromGridIsALevelPictureTheEditorOpens) {
  TestForm form(folder.Dir() + "app/");
  LevelRows rows;
  rows.fill("0000000000000000000");
  rows[0] = "6AAAAAC000000000000";
  for (int theme : {0, 1}) {
    const std::string path = folder.Path("levels/drawn" + std::to_string(theme) + ".jpg");
    std::string error;
    ASSERT_TRUE(form.WriteLevelPicture(rows, theme, path, error)) << error;
    Bitmap picture;
    ASSERT_TRUE(form.LoadPicture(path, picture, error)) << error;
    EXPECT_EQ(picture.Width(), 640);
    EXPECT_EQ(picture.Height(), 447);
  }
  std::string error;
  EXPECT_FALSE(form.WriteLevelPicture(rows, 0, folder.Path("no/such/folder/x.jpg"), error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
