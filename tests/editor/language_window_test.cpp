// The editor window and the languages: View > Language lists them and keeps the choice in the
// editor's settings, in every language each menu and item has an Alt letter of its own and the
// set panel's buttons letters of their own beside the menu bar's, and under a language written
// right to left the grid and the tile palette show exactly as they do left to right, and a
// recent picture's path reads left to right in File either way.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGlyphRun>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QPushButton>
#include <QTextLayout>
#include <QToolButton>
#include <QTranslator>

#include "editor/window/editor_menus.h"
#include "editor/window/editor_window.h"
#include "editor/window/grid_view.h"
#include "tests/support/menu_letters.h"
#include "tests/support/temp_folder.h"
#include "translation/language_choice.h"
#include "translation/shipped_languages.h"

using munchy::editor::ui::EditorWindow;
using munchy::editor::ui::GridView;
using munchy::translation::LanguageChoice;

namespace {

class EditorLanguageTest : public ::testing::Test {
 protected:
  EditorLanguageTest() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(folder.Path("settings")));
    QSettings().clear();
  }
  // The grid and the sixteen tiles of the palette as they show.
  static std::vector<QImage> GridAndPalette(EditorWindow& window) {
    std::vector<QImage> shown{window.findChild<GridView*>("GridView")->grab().toImage()};
    for (int k = 0; k < 16; ++k)
      shown.push_back(window.findChild<QToolButton*>(QString("TileButton%1").arg(k))->grab().toImage());
    return shown;
  }

  TempFolder folder;
};

}  // namespace

TEST_F(EditorLanguageTest, ViewLanguageListsTheLanguagesAndKeepsTheChoiceInTheSettings) {
  EditorWindow window(RUN_DIR, std::string(RUN_DIR) + "Munchy");
  QMenu* view = window.menuBar()->findChild<QMenu*>("ViewMenu");
  ASSERT_NE(view, nullptr);
  // Last on the menu, after the zoom, so that the items before it keep their places.
  QAction* item = view->actions().last();
  ASSERT_NE(item->menu(), nullptr);
  EXPECT_EQ(item->text(), "&Language (at next start)");
  QAction* arabic = item->menu()->findChild<QAction*>("Language_ar");
  ASSERT_NE(arabic, nullptr);
  EXPECT_EQ(arabic->text(), QString::fromUtf8("&العربية"));
  arabic->trigger();
  EXPECT_EQ(LanguageChoice(QSettings().fileName()).Chosen(), "ar");
  EXPECT_EQ(QSettings().value("Language").toString(), "ar");
}

TEST_F(EditorLanguageTest, EveryLanguageGivesEachMenuItemAndPanelButtonALetterOfItsOwn) {
  for (const QString& code : munchy::translation::ShippedLanguages()) {
    SCOPED_TRACE(code.toStdString());
    QTranslator translation;
    ASSERT_TRUE(translation.load(munchy::translation::TranslationFile(QString(RUN_DIR) + "translations/", code)));
    QCoreApplication::installTranslator(&translation);
    {
      EditorWindow window(RUN_DIR, std::string(RUN_DIR) + "Munchy");
      EXPECT_EQ(munchy::test::MenuLetterFaults(window.menuBar()->actions(), "the menu bar"), std::vector<std::string>{});
      // The set panel's buttons answer Alt with their letters as the menu bar's menus do.
      std::map<QChar, QString> taken;
      for (const QAction* menu : window.menuBar()->actions()) taken.emplace(munchy::test::MenuLetter(menu->text()), menu->text());
      for (const char* name : {"AddLevelButton", "RemoveLevelButton", "MoveUpButton", "MoveDownButton"}) {
        const QString caption = window.findChild<QPushButton*>(name)->text();
        const auto [it, fresh] = taken.emplace(munchy::test::MenuLetter(caption), caption);
        EXPECT_TRUE(fresh) << caption.toStdString() << " has the letter of " << it->second.toStdString();
      }
    }
    QCoreApplication::removeTranslator(&translation);
  }
}

TEST_F(EditorLanguageTest, TheGridAndPaletteNeverMirror) {
  std::vector<QImage> leftToRight;
  {
    EditorWindow window(RUN_DIR, std::string(RUN_DIR) + "Munchy");
    leftToRight = GridAndPalette(window);
  }
  QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  {
    EditorWindow window(RUN_DIR, std::string(RUN_DIR) + "Munchy");
    EXPECT_EQ(window.menuBar()->layoutDirection(), Qt::RightToLeft);
    const std::vector<QImage> rightToLeft = GridAndPalette(window);
    ASSERT_EQ(rightToLeft.size(), leftToRight.size());
    for (size_t i = 0; i < rightToLeft.size(); ++i) {
      SCOPED_TRACE(i == 0 ? std::string("the grid") : "tile " + std::to_string(i - 1));
      EXPECT_EQ(rightToLeft[i], leftToRight[i]);
    }
  }
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

// A recent picture's path in File reads left to right in a window laid out right to left as in
// one laid out left to right: each character of the path at the right of the one before it, as
// the menu lays the item's words out (its "&" shown as none). On its own the path's leading "/"
// would stand at its other end, "tmp/levels/grid1.jpg/".
TEST_F(EditorLanguageTest, ARecentPicturesPathReadsLeftToRightWhateverTheWindowsDirection) {
  const QString path = "/tmp/levels/grid1.jpg";
  for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
    QGuiApplication::setLayoutDirection(direction);
    {
      EditorWindow window(RUN_DIR, std::string(RUN_DIR) + "Munchy");
      auto* menus = window.findChild<munchy::editor::ui::EditorMenus*>();
      ASSERT_NE(menus, nullptr);
      menus->ShowRecent({path});
      auto* recent = window.findChild<QAction*>("Recent1");
      ASSERT_NE(recent, nullptr);
      const QString shown = recent->text().remove(0, 1);  // the "&" of its number
      const qsizetype start = shown.indexOf(path);
      ASSERT_GE(start, 0) << shown.toStdString();
      QTextLayout layout(shown, recent->font());
      QTextOption option;
      option.setTextDirection(direction);
      layout.setTextOption(option);
      layout.beginLayout();
      QTextLine line = layout.createLine();
      line.setLineWidth(2000);
      layout.endLayout();
      // Where a character's glyph stands on the line.
      const auto x = [&layout](qsizetype i) {
        const QList<QGlyphRun> runs = layout.glyphRuns(static_cast<int>(i), 1);
        return runs.isEmpty() || runs[0].positions().isEmpty() ? -1.0 : runs[0].positions()[0].x();
      };
      for (qsizetype i = start + 1; i < start + path.size(); ++i) {
        SCOPED_TRACE("character " + std::to_string(i - start) + " of the path");
        EXPECT_GT(x(i), x(i - 1));
      }
    }
  }
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}
