// Every word of the editor in the pseudo-language en_XA: the menus and their items, the tool
// panel, the set panel with a set, Generate Maze..., Set Properties and the checker's problems
// all come through a translation (en_XA is made from the sources at each build, so a word that
// misses tr(), or that lupdate cannot see, stays in plain English here).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTranslator>
#include <filesystem>
#include <random>

#include "editor/document/shown_words.h"
#include "editor/window/editor_window.h"
#include "editor/window/generate_maze_dialog.h"
#include "editor/window/set_properties_dialog.h"
#include "tests/support/temp_folder.h"

using namespace munchy::editor;
using namespace munchy::editor::ui;

namespace {

// A text en_XA has translated: accented, ending in "~"; or one with no letters to translate.
bool Pseudo(const QString& text) {
  if (text.endsWith('~')) return true;
  for (QChar c : text)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return false;
  return true;
}

class PseudoWordsTest : public ::testing::Test {
 protected:
  PseudoWordsTest() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(folder.Path("settings")));
    QSettings().clear();
    loaded = pseudo.load(QString(RUN_DIR) + "translations/munchy_en_XA.qm");
    QCoreApplication::installTranslator(&pseudo);
    std::filesystem::create_directories(folder.Path("set"));
    for (int k = 1; k <= 2; ++k)
      for (const char* ext : {".jpg", ".dat"})
        std::filesystem::copy_file(std::string(RUN_DIR) + "levels/grid" + std::to_string(k) + ext,
                                   folder.Path("set/grid" + std::to_string(k) + ext));
  }
  ~PseudoWordsTest() override { QCoreApplication::removeTranslator(&pseudo); }

  // Every text of widget and its children that a person reads: captions, tooltips, titles.
  static void ExpectPseudo(const QWidget& widget, const std::string& where) {
    auto expect = [&](const QString& text, const QObject& owner, const char* what) {
      EXPECT_TRUE(Pseudo(text)) << where << ": " << owner.metaObject()->className() << " "
                                << owner.objectName().toStdString() << " " << what << " \"" << text.toStdString()
                                << "\"";
    };
    if (widget.isWindow()) expect(widget.windowTitle(), widget, "title");
    for (const QLabel* label : widget.findChildren<QLabel*>()) {
      if (label->objectName() == "SetTitle") continue;  // the set's own name and author
      expect(label->text(), *label, "text");
    }
    for (const QAbstractButton* button : widget.findChildren<QAbstractButton*>()) {
      // Qt's OK and Cancel, from Qt's own translation, which en_XA does not have.
      if (qobject_cast<const QDialogButtonBox*>(button->parent())) continue;
      expect(button->text(), *button, "text");
      expect(button->toolTip(), *button, "tooltip");
    }
    for (const QWidget* child : widget.findChildren<QWidget*>()) expect(child->toolTip(), *child, "tooltip");
    for (const QListWidget* list : widget.findChildren<QListWidget*>())
      for (int i = 0; i < list->count(); ++i) expect(list->item(i)->text(), *list, "row");
    for (const QDockWidget* dock : widget.findChildren<QDockWidget*>()) expect(dock->windowTitle(), *dock, "title");
    for (const QComboBox* box : widget.findChildren<QComboBox*>())
      for (int i = 0; i < box->count(); ++i) expect(box->itemText(i), *box, "item");
  }

  // Every item of menu and of the menus under it, less the recent pictures and the languages,
  // which are named by their paths and in their own words.
  static void ExpectPseudo(const QMenu& menu) {
    for (const QAction* action : menu.actions()) {
      const QString name = action->objectName();
      if (action->isSeparator() || name.startsWith("Recent") || name.startsWith("Language_")) continue;
      const std::string where = menu.title().toStdString() + " > " + action->text().toStdString();
      EXPECT_TRUE(Pseudo(action->text())) << where;
      EXPECT_TRUE(Pseudo(action->toolTip())) << where << " tooltip \"" << action->toolTip().toStdString() << "\"";
      EXPECT_TRUE(Pseudo(action->statusTip())) << where << " status tip";
      if (action->menu()) ExpectPseudo(*action->menu());
    }
  }

  TempFolder folder;
  QTranslator pseudo;
  bool loaded = false;
};

}  // namespace

TEST_F(PseudoWordsTest, TheWindowItsMenusAndItsSetPanelAreTranslated) {
  ASSERT_TRUE(loaded);
  EditorWindow window(RUN_DIR, std::string(RUN_DIR) + "Munchy");
  ASSERT_TRUE(window.Actions().OpenPicture(folder.Path("set/grid1.jpg")));
  // A step on each undo stack, so that Undo and Undo in Set name theirs.
  window.Actions().ChooseTool('F');
  window.Actions().PaintCell(2, 2);
  QCoreApplication::processEvents();
  for (const QAction* action : window.menuBar()->actions()) {
    EXPECT_TRUE(Pseudo(action->text())) << action->text().toStdString();
    if (action->menu()) ExpectPseudo(*action->menu());
  }
  ExpectPseudo(window, "the window");
}

TEST_F(PseudoWordsTest, TheDialogsAreTranslated) {
  ASSERT_TRUE(loaded);
  GenerateMazeDialog maze(nullptr);
  ExpectPseudo(maze, "Generate Maze");
  SetPropertiesDialog properties({"Caves", "Ann", "Deep ones"}, nullptr);
  ExpectPseudo(properties, "Set Properties");
}

TEST_F(PseudoWordsTest, EveryKindOfProblemAndCountIsTranslated) {
  ASSERT_TRUE(loaded);
  std::mt19937 random(7);
  int problems = 0;
  for (int grid = 0; grid < 300; ++grid) {
    munchy::level::LevelRows rows;
    for (std::string& row : rows) {
      row.clear();
      for (int c = 0; c < 19 + static_cast<int>(random() % 3) - 1; ++c) row += "0123456789ABCDEFx"[random() % 17];
    }
    for (const munchy::level::LevelProblem& p : munchy::level::CheckLevel(rows)) {
      ++problems;
      EXPECT_TRUE(Pseudo(ProblemReason(p))) << p.reason;
      EXPECT_TRUE(Pseudo(ProblemLine(p))) << p.reason;
    }
  }
  EXPECT_GT(problems, 0);
  for (const QString& counted : {ErrorsCounted(1), ErrorsCounted(2), WarningsCounted(1), WarningsCounted(3), ThemeName(0),
                                 FileKindWords("a named pipe")})
    EXPECT_TRUE(Pseudo(counted)) << counted.toStdString();
}
