// A bare Qt window of the game window's size, with a menu bar, that stays open doing nothing:
// the yardstick for the idle benchmark (run_idle_bench.sh), which reads what it costs an idle
// desktop beside the game's title screen and the editor. It runs until it is ended.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

namespace {

// The game window's client area, under its menu bar.
constexpr int kWidth = 640;
constexpr int kHeight = 492;

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Idle window");

  QMainWindow window;
  window.setWindowTitle("Idle window");
  window.menuBar()->addMenu("&Game");
  window.menuBar()->addMenu("&Help");
  QWidget* area = new QWidget(&window);
  area->setFixedSize(kWidth, kHeight);
  window.setCentralWidget(area);
  window.show();
  return app.exec();
}
