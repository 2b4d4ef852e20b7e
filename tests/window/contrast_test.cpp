// A look a player can read and a pause a player can see: the status bar and the power
// countdown as they always looked, Options > High Contrast's light figures on dark and its
// larger, framed countdown at 1x and 2x, and the caption of a paused game.

#include <QAction>
#include <QImage>
#include <QLabel>
#include <cstdlib>

#include "game/window/game_view.h"
#include "game_window_probe.h"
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

}  // namespace
