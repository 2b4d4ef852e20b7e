// A look a player can read and a pause a player can see: the status bar and the power
// countdown as they always looked, Options > High Contrast's light figures on dark and its
// larger, framed countdown at 1x and 2x, kept for the next run, and the caption of a paused game
// (" - Paused" while the game is paused, by the player or by leaving the window, and only then).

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
// (tests/game_window/data). MUNCHY_WRITE_LOOK=1 writes them afresh from what the window shows now.
QString LookFile(int zoom) { return QStringLiteral(MUNCHY_WINDOW_TEST_DATA "default_look_%1x.png").arg(zoom); }

TEST_F(WindowTest, TheDefaultLookIsTheOriginalPixelForPixel) {
  MakeWindow();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  ShowFigures(*window);
  for (int zoom : {1, 2}) {
    SCOPED_TRACE(zoom);
    window->SizeAndFullScreen().SetZoom(zoom);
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

// Saves the view's picture as name in MUNCHY_SCREENSHOT_DIR, where it is set.
void SaveShot(const QImage& shown, const char* name) {
  if (const char* shots = std::getenv("MUNCHY_SCREENSHOT_DIR")) shown.save(QString(shots) + "/" + name);
}

// The pixels where two pictures of the same size differ.
std::vector<QPoint> Differences(const QImage& a, const QImage& b) {
  std::vector<QPoint> at;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) at.emplace_back(x, y);
  return at;
}

// The pixels of a rectangle of shown, by their colours.
std::vector<QRgb> PixelsIn(const QImage& shown, const QRect& r) {
  std::vector<QRgb> pixels;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) pixels.push_back(shown.pixel(x, y) & 0xFFFFFFu);
  return pixels;
}

bool Holds(const std::vector<QRgb>& pixels, QRgb colour) {
  return std::find(pixels.begin(), pixels.end(), colour) != pixels.end();
}

TEST_F(WindowTest, HighContrastDrawsTheFiguresLightOnDarkAndTheCountdownLargerAndFramed) {
  MakeWindow();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  ShowFigures(*window);
  QAction* item = MenuItem(*window, 1, "High Contrast");
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->isCheckable());
  EXPECT_FALSE(item->isChecked()) << "off by default";
  QLabel* countdown = GameWindowProbe::StatusLabelWidget(*window, PowerLabel);
  for (int zoom : {1, 2}) {
    SCOPED_TRACE(zoom);
    window->SizeAndFullScreen().SetZoom(zoom);
    const QImage plain = Shown(*window);
    const QSize plainCountdown = countdown->size();
    item->trigger();
    ASSERT_TRUE(item->isChecked());
    const QImage contrast = Shown(*window);
    SaveShot(contrast, zoom == 1 ? "high_contrast_1x.png" : "high_contrast_2x.png");

    // Only the status bar's figures and the countdown change: the playfield and the status bar
    // picture around the figures stay as they were.
    const QRect statusBar(0, GameView::kStatbarTop * zoom, 640 * zoom, 44 * zoom);
    const QRect countdownPlace = countdown->geometry();
    const std::vector<QPoint> changed = Differences(plain, contrast);
    EXPECT_FALSE(changed.empty());
    for (const QPoint& p : changed)
      ASSERT_TRUE(statusBar.contains(p) || countdownPlace.contains(p)) << p.x() << "," << p.y();
    for (StatusLabel figure : {PillsLabel, LevelLabel, LivesLabel, ScoreLabel}) {
      const QRect place = GameWindowProbe::StatusLabelWidget(*window, figure)->geometry();
      SCOPED_TRACE(figure);
      EXPECT_TRUE(statusBar.contains(place));
      EXPECT_TRUE(Holds(PixelsIn(plain, place), 0x0000FF)) << "blue before";
      const std::vector<QRgb> now = PixelsIn(contrast, place);
      EXPECT_TRUE(Holds(now, 0xFFFFFF)) << "white figures";
      EXPECT_TRUE(Holds(now, 0x000000)) << "on black";
      EXPECT_FALSE(Holds(now, 0x0000FF));
    }
    // The countdown: larger, yellow on black, in a frame of its colour two pixels wide at 1x.
    EXPECT_GT(countdown->height(), plainCountdown.height() * 5 / 4);
    EXPECT_EQ(countdown->pos(), QPoint(0, 0));
    for (int edge = 0; edge < 2 * zoom; ++edge) {
      const QRect inside = countdownPlace.adjusted(edge, edge, -edge, -edge);
      for (const QRect& side : {QRect(inside.topLeft(), QSize(inside.width(), 1)),
                                QRect(inside.bottomLeft(), QSize(inside.width(), 1)),
                                QRect(inside.topLeft(), QSize(1, inside.height())),
                                QRect(inside.topRight(), QSize(1, inside.height()))}) {
        const std::vector<QRgb> frame = PixelsIn(contrast, side);
        EXPECT_EQ(std::count(frame.begin(), frame.end(), 0xFFFF00u), static_cast<long>(frame.size()))
            << "the frame's line " << edge;
      }
    }
    EXPECT_FALSE(Holds(PixelsIn(contrast, countdownPlace), 0xFF0000)) << "no red left";

    // Off again: the original look, pixel for pixel.
    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_TRUE(Shown(*window) == plain);
  }
}

TEST_F(WindowTest, HighContrastIsKeptForTheNextRun) {
  QFile::remove(munchy::testing::OptionsFileName());
  munchy::game::keep::WindowChoiceStore store;
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{nullptr, nullptr, &store});
    QAction* item = MenuItem(*window, 1, "High Contrast");
    if (item->isChecked() != on) item->trigger();
    window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{nullptr, nullptr, &store});
    EXPECT_EQ(MenuItem(*window, 1, "High Contrast")->isChecked(), on) << "the next run";
    // Its figures drawn in the look kept.
    EXPECT_EQ(GameWindowProbe::StatusLabelWidget(*window, ScoreLabel)->palette().color(QPalette::WindowText),
              on ? QColor(255, 255, 255) : QColor(0, 0, 255));
    EXPECT_EQ(QSettings(munchy::testing::OptionsFileName(), QSettings::IniFormat).value("Window/HighContrast").toBool(),
              on);
  }
  QFile::remove(munchy::testing::OptionsFileName());
}

TEST_F(WindowTest, APausedGameSaysSoInTheCaptionUntilItPlaysOn) {
  WriteLevelSet(folder.Folder() + "levels", 2);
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
      {"Help > About while paused", [&] {
         item(2, "About")->trigger();
         EXPECT_TRUE(WaitForBoxes(catcher, 1));
       }, paused},
      {"Game > Pause again", pause, "Zandor Gulpo"},
      {"Help > About while playing: held, not paused", [&] {
         item(2, "About")->trigger();
         EXPECT_TRUE(WaitForBoxes(catcher, 2));
       }, "Zandor Gulpo"},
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
