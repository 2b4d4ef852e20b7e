// The game window and the languages: Options > Language lists them and keeps the choice in the
// options file, under a language written right to left the playfield, the title picture and
// the status bar show exactly as they do left to right, and the pictures drawn in the language
// in force are the ones shown.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>
#include <vector>

#include "game/keep/choice_store.h"
#include "menu_letters.h"
#include "translation/language_choice.h"
#include "translation/translators.h"
#include "window_fixture.h"

using munchy::game::keep::ChoiceStore;
using munchy::game::ui::GameWindow;
using munchy::game::ui::WindowStores;
using munchy::translation::LanguageChoice;
using munchy::testing::GameWindowProbe;

namespace {

// The application laid out right to left for as long as it lives, as an Arabic translation does.
class RightToLeft {
 public:
  RightToLeft() { QGuiApplication::setLayoutDirection(Qt::RightToLeft); }
  ~RightToLeft() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
};

}  // namespace

TEST_F(WindowTest, OptionsLanguageListsTheLanguagesAndKeepsTheChoiceInTheOptionsFile) {
  ChoiceStore choices;
  window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{&choices});
  QAction* item = MenuItem(*window, 1, "Language (at next start)");
  ASSERT_NE(item, nullptr);
  ASSERT_NE(item->menu(), nullptr);
  // Last on the menu, after Controls..., so that the items before it keep their places.
  EXPECT_EQ(window->menuBar()->actions()[1]->menu()->actions().last(), item);
  QAction* german = item->menu()->findChild<QAction*>("Language_de");
  ASSERT_NE(german, nullptr);
  EXPECT_EQ(german->text(), "&Deutsch");
  EXPECT_EQ(munchy::test::MenuLetterFaults(window->menuBar()->actions(), "the menu bar"), std::vector<std::string>{});

  german->trigger();
  EXPECT_EQ(LanguageChoice(choices.FileName()).Chosen(), "de");
  // The sound options in the same file stay as they were.
  EXPECT_EQ(choices.Load(), munchy::game::keep::SoundChoices{});
  item->menu()->findChild<QAction*>("LanguageSystem")->trigger();
  EXPECT_EQ(LanguageChoice(choices.FileName()).Chosen(), "");
}

// The title picture, and in a game the status bar with its labels (the pills, level, lives and
// score, each aligned in its place), pixel for pixel as they show left to right; the menu bar
// alone mirrored.
TEST_F(WindowTest, TheTitleAndStatusBarNeverMirror) {
  folder.WriteSprites();
  WriteLevelSet(folder.Folder() + "levels/", 1);
  struct Shown {
    QImage title, statusBar;
  };
  auto show = [this] {
    MakeWindow();
    Shown shown;
    shown.title = window->centralWidget()->grab().toImage();
    MenuItem(*window, 0, "Start")->trigger();
    const QImage client = window->centralWidget()->grab().toImage();
    shown.statusBar = client.copy(0, 455, client.width(), client.height() - 455);
    return shown;
  };
  const Shown leftToRight = show();
  TearDown();
  const RightToLeft arabic;
  const Shown rightToLeft = show();
  EXPECT_EQ(window->menuBar()->layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(rightToLeft.title, leftToRight.title);
  EXPECT_EQ(rightToLeft.statusBar, leftToRight.statusBar);
}

// German in force: the title and a message picture come from images/de/, the status bar, which
// has no German picture, from images/; with the translation gone, English again.
TEST_F(WindowTest, ThePicturesOfTheLanguageInForceAreShown) {
  constexpr QRgb kGermanTitle = 0xFFC06030;
  std::filesystem::create_directories(folder.Folder() + "images/de");
  folder.WritePicture("de/title.bmp", 640, 480, QColor::fromRgb(kGermanTitle));
  folder.WritePicture("dl_lostlife.bmp", 257, 249, Qt::red);
  folder.WritePicture("de/dl_lostlife.bmp", 257, 249, Qt::green);
  auto shown = [this] {
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QImage client = window->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(dialog->Prepare(munchy::game::mkLifeLost, *window, session().folders));
    const QImage message = Control<QLabel>(*dialog, "picture")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    return std::vector<QRgb>{client.pixel(10, 10), client.pixel(10, 460), message.pixel(100, 100)};
  };
  {
    munchy::translation::Translators german("Munchy");
    ASSERT_EQ(german.Install("de", TRANSLATIONS_DIR), "de");
    MakeWindow();
    EXPECT_EQ(session().folders.PictureLanguage, "de");
    EXPECT_EQ(shown(), (std::vector<QRgb>{kGermanTitle, AppFolder::kStatbarColour, QColor(Qt::green).rgb()}));
    TearDown();
  }
  MakeWindow();
  EXPECT_EQ(session().folders.PictureLanguage, "");
  EXPECT_EQ(shown(), (std::vector<QRgb>{AppFolder::kTitleColour, AppFolder::kStatbarColour, QColor(Qt::red).rgb()}));
}
