// A bare Qt window of the game window's size, started like the game and timed the same way:
// the yardstick for the game's start-up. It prints the time from EXEC_TIME_NS to its first
// paint and quits.
//
//   bare_window EXEC_TIME_NS
// EXEC_TIME_NS: the realtime clock in nanoseconds just before the program was started.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>


namespace {

double RealtimeNs() {
  return static_cast<double>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

// The game window's outer size: a 640 x 492 client area under a 19-pixel menu bar.
constexpr int kWidth = 640;
constexpr int kHeight = 492 + 19;

class FirstPaint : public QObject {
 public:
  double realtimeNs = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && realtimeNs == 0) {
      realtimeNs = RealtimeNs();
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const double execNs = argc > 1 ? std::atof(argv[1]) : RealtimeNs();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Gulpo");

  FirstPaint firstPaint;
  QWidget window;
  window.setWindowTitle("Bare window");
  window.setFixedSize(kWidth, kHeight);
  window.move(192, 107);
  window.installEventFilter(&firstPaint);
  window.show();
  app.exec();
  std::printf("bare window: start-up to first paint: %.1f ms\n", (firstPaint.realtimeNs - execNs) / 1e6);
  return 0;
}
