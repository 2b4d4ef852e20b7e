// A look a player can read and a pause a player can see: the status bar and the power
// countdown as they always looked, and the caption of a paused game (" - Paused" while the game
// is paused, by the player or by leaving the window, and only then).

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "game/keep/window_choice_store.h"
#include "game/rules/command.h"
#include "game/window/game_view.h"
#include "game_window_probe.h"
#include "tests/support/options_file.h"
#include "window_fixture.h"

using namespace munchy::game;
using namespace munchy::game::ui;
using munchy::testing::GameWindowProbe;

namespace {

// The view's pixels, as the screen shows them.
QImage Shown(GameWindow& window) {
  QCoreApplication::processEvents();
  return window.View().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The figures of a game under way, a power countdown among them, as the rules write them.
void ShowFigures(GameWindow& window) {
  window.SetLabelText(PillsLabel, "001/171");
  window.SetLabelText(LevelLabel, "1");
  window.SetLabelText(LivesLabel, "2");
  window.SetLabelText(ScoreLabel, "125");
  window.SetPowerLabelVisible(true);
  window.SetLabelText(PowerLabel, "7");
}

// The pictures the default look is compared with, drawn by the game before High Contrast came
// (tests/window/data). MUNCHY_WRITE_LOOK=1 writes them afresh from what the window shows now.
QString LookFile(int zoom) { return QStringLiteral(MUNCHY_WINDOW_TEST_DATA "default_look_%1x.png").arg(zoom); }

TEST_F(WindowTest, TheDefaultLookIsTheOriginalPixelForPixel) {
  MakeWindow();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  ShowFigures(*window);
  for (int zoom : {1, 2}) {
    SCOPED_TRACE(zoom);
    window->Zoom().SetZoom(zoom);
    const QImage shown = Shown(*window);
    ASSERT_EQ(shown.size(), QSize(640, 492) * zoom);
    if (std::getenv("MUNCHY_WRITE_LOOK")) {
      ASSERT_TRUE(shown.save(LookFile(zoom)));
    }
    const QImage original = QImage(LookFile(zoom)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(original.isNull()) << LookFile(zoom).toStdString();
    EXPECT_TRUE(shown == original) << "the default look changed at " << zoom << "x";
  }
}

TEST_F(WindowTest, APausedGameSaysSoInTheCaptionUntilItPlaysOn) {
  WriteLevelSet(folder.Dir() + "levels", 2);
  folder.WriteSprites();
  MakeWindow();
  window->SetMazeSeed(5);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // The caption while a box holds the game.
  QString underBox;
  ModalCatcher catcher([&](QWidget* box) {
    underBox = window->windowTitle();
    AnswerOk(box);
  });
  auto item = [&](int menu, const char* text) {
    QAction* a = MenuItem(*window, menu, text);
    EXPECT_NE(a, nullptr) << text;
    return a;
  };
  auto pause = [&] { item(0, "Pause")->trigger(); };
  const QString paused = "Zandor Gulpo - Paused";
  struct Step {
    const char* what;
    std::function<void()> act;
    QString caption;
  };
  const std::vector<Step> steps = {
      {"the title", [] {}, "Zandor Gulpo"},
      {"Game > Start", [&] { item(0, "Start")->trigger(); }, "Zandor Gulpo"},
      {"Game > Pause", pause, paused},
      {"Help > About while paused", [&] { item(2, "About")->trigger(); }, paused},
      {"Game > Pause again", pause, "Zandor Gulpo"},
      {"Help > About while playing: held, not paused", [&] { item(2, "About")->trigger(); }, "Zandor Gulpo"},
      {"the window minimised", [&] { window->showMinimized(); }, paused},
      {"the window back: paused until the player plays on", [&] { window->showNormal(); }, paused},
      {"Game > Pause", pause, "Zandor Gulpo"},
      {"the window left for another application",
       [&] { Apply(session(), {Command::Leave}); }, paused},
      {"Game > End while paused, the mark left on", [&] { item(0, "End")->trigger(); }, "Zandor Gulpo"},
      {"Game > Start", [&] { item(0, "Start")->trigger(); }, "Zandor Gulpo"},
      {"Game > Pause, then Game > Start", [&] {
         pause();
         item(0, "Start")->trigger();
       }, "Zandor Gulpo"},
      {"the mark checked by hand, the game playing on", [&] { item(0, "Pause")->setChecked(true); }, "Zandor Gulpo"},
      {"Game > Pause of a game of random mazes", [&] {
         item(0, "Pause")->setChecked(false);
         item(0, "End")->trigger();
         item(0, "Random Mazes")->trigger();
         pause();
       }, "Zandor Gulpo - Random Mazes 5, level 1 - Paused"},
      {"and again", pause, "Zandor Gulpo - Random Mazes 5, level 1"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    underBox.clear();
    step.act();
    EXPECT_EQ(window->windowTitle(), step.caption);
    if (!underBox.isEmpty()) {
      EXPECT_EQ(underBox, step.caption) << "under the box";
    }
  }
  EXPECT_EQ(session().game.State, stPlaying);
  EXPECT_EQ(catcher.seen.size(), 2u);
}

}  // namespace
