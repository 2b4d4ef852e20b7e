// The real editor window in an X server, as the program builds it, and what a designer waits
// for: start-up to the first painted window, File > Open of a level, a click on a cell until
// the repainted grid has reached the X server, and a fast drag across a row of 19 cells.
// Mouse events go straight to the grid; QGuiApplication::sync() waits for the X server to
// have taken the picture, so a figure ends when the change is on screen.
//
//   editor_window_bench [EXEC_TIME_NS [bare|startup]]
// EXEC_TIME_NS: the realtime clock in nanoseconds just before the program was started.
// "bare": only a plain Qt window of the editor's size with a menu bar, started and painted the
// same way, as the floor of what start-up can cost on this machine.
// "startup": the editor's start-up alone, then the end.
// The editor's window is shown in the language the program would show it in (its kept choice or
// the desktop's: LANGUAGE=de), the translators put in place as its entry puts them.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSettings>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "editor/document/editor_paths.h"
#include "editor/window/editor_window.h"
#include "editor/window/grid_view.h"
#include "tests/support/editor_window_probe.h"
#include "translation/language_choice.h"
#include "translation/translators.h"

using namespace munchy::editor;
using namespace munchy::editor::ui;
using munchy::testing::EditorWindowProbe;

namespace {

using Clock = std::chrono::steady_clock;

double RealtimeNs() {
  return static_cast<double>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

// CPU time of this process so far, user and system, in milliseconds.
double CpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

double MsSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Counts the paint events of one widget and notes when the first one came.
class PaintWatch : public QObject {
 public:
  int paints = 0;
  double firstRealtimeNs = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      if (paints == 0) firstRealtimeNs = RealtimeNs();
      ++paints;
    }
    return false;
  }
};

// Lets pending events run, paints included, until the watch has seen a paint after `before`
// (or a second has passed); then waits for the X server.
void UntilPainted(const PaintWatch& watch, int before) {
  const auto t0 = Clock::now();
  while (watch.paints <= before && MsSince(t0) < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  QCoreApplication::processEvents();
  QGuiApplication::sync();
}

// Lets what is pending run once, a repaint the event asked for included, and waits for the
// X server; for moves that may paint nothing.
void Settle() {
  QCoreApplication::processEvents();
  QGuiApplication::sync();
}

QPoint CellCentre(int column, int row) { return {32 * column - 1, 32 * row - 1}; }

void Send(QWidget& grid, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), QPointF(grid.mapToGlobal(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(&grid, &event);
}

struct Spread {
  double median, p90, max;
};
Spread Of(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v[v.size() / 2], v[v.size() * 9 / 10], v.back()};
}

}  // namespace

int main(int argc, char** argv) {
  const double execNs = argc > 1 ? std::atof(argv[1]) : RealtimeNs();
  QApplication app(argc, argv);
  SetEditorApplicationNames();
  const double appNs = RealtimeNs();

  if (argc > 2 && std::string(argv[2]) == "bare") {
    PaintWatch paints;
    app.installEventFilter(&paints);
    QMainWindow window;
    window.menuBar()->addMenu("&File");
    auto* client = new QWidget(&window);
    client->setFixedSize(757, 457);
    window.setCentralWidget(client);
    window.show();
    const auto t0 = Clock::now();
    while (paints.paints == 0 && MsSince(t0) < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double cpu = CpuMs();
    std::printf("bare Qt window: start-up to the first paint %.1f ms (to the application object %.1f ms), CPU %.0f ms\n",
                (paints.firstRealtimeNs - execNs) / 1e6, (appNs - execNs) / 1e6, cpu);
    return 0;
  }

  // As the entry does, before the window.
  munchy::translation::Translators translators("MunED");
  const QString language = translators.Install(munchy::translation::LanguageChoice(QSettings().fileName()).Chosen());
  const double translatedNs = RealtimeNs();
  PaintWatch windowPaints;
  app.installEventFilter(&windowPaints);  // the first paint of any widget of the window
  EditorWindow window(EditorAppDir(), GameProgramPath());
  const double builtNs = RealtimeNs();
  window.show();
  const auto t0 = Clock::now();
  while (windowPaints.paints == 0 && MsSince(t0) < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  QCoreApplication::processEvents();
  QGuiApplication::sync();
  const double shownNs = RealtimeNs();
  const double startCpu = CpuMs();
  app.removeEventFilter(&windowPaints);
  std::printf("start-up to the first paint: %.1f ms; window painted on the X server: %.1f ms (aim < 150)\n",
              (windowPaints.firstRealtimeNs - execNs) / 1e6, (shownNs - execNs) / 1e6);
  std::printf("  of which: to the application object %.1f ms, the translators (%s) %.2f ms, building the window %.1f ms,"
              " to its first paint %.1f ms; CPU %.0f ms\n",
              (appNs - execNs) / 1e6, language.isEmpty() ? "English: none" : qPrintable(language),
              (translatedNs - appNs) / 1e6, (builtNs - translatedNs) / 1e6, (windowPaints.firstRealtimeNs - builtNs) / 1e6,
              startCpu);
  if (argc > 2 && std::string(argv[2]) == "startup") return 0;

  auto* grid = window.findChild<GridView*>("GridView");
  if (!grid) {
    std::fprintf(stderr, "no grid view\n");
    return 1;
  }
  PaintWatch gridPaints;
  grid->installEventFilter(&gridPaints);

  // File > Open of grid1, its picture and its data file, until the grid shows it.
  const std::string level = EditorAppDir() + "levels/grid1.jpg";
  std::vector<double> opens;
  for (int i = 0; i < 15; ++i) {
    const int before = gridPaints.paints;
    const auto start = Clock::now();
    if (!window.Actions().OpenPicture(level)) {
      std::fprintf(stderr, "cannot open %s\n", level.c_str());
      return 1;
    }
    UntilPainted(gridPaints, before);
    opens.push_back(MsSince(start));
  }
  const Spread open = Of(opens);
  std::printf("open grid1 until the grid shows it: median %.1f ms, max %.1f ms over %zu (aim < 50)\n", open.median,
              open.max, opens.size());

  // A click on a cell, until the repainted grid is on the X server.
  std::vector<double> clicks;
  for (int i = 0; i < 60; ++i) {
    window.Actions().ChooseTool(i % 2 ? 'A' : '5');
    const QPoint at = CellCentre(2 + i % 17, 2 + (i / 17) % 11);
    const int before = gridPaints.paints;
    const auto start = Clock::now();
    Send(*grid, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Send(*grid, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    UntilPainted(gridPaints, before);
    clicks.push_back(MsSince(start));
  }
  const Spread click = Of(clicks);
  std::printf("click to the painted cell on screen: median %.2f ms, p90 %.2f ms, max %.2f ms over %zu (aim < 16)\n",
              click.median, click.p90, click.max, clicks.size());

  // Drags along row 7 at a fast hand's pace: the pointer reports a position every 8 ms. At one
  // cell per report each cell is entered; at 48 pixels per report (6000 pixels a second) the
  // pointer jumps over cells, and what the grid paints shows whether it follows the path.
  for (const int step : {32, 48}) {
    window.Actions().OpenPicture(level);
    const char tool = step == 32 ? 'A' : 'F';
    window.Actions().ChooseTool(tool);
    std::vector<double> moves;
    QPoint at = CellCentre(1, 7);
    Send(*grid, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Settle();
    auto next = Clock::now();
    while (at.x() < CellCentre(19, 7).x()) {
      next += std::chrono::milliseconds(8);
      at.setX(std::min(at.x() + step, CellCentre(19, 7).x()));
      const auto start = Clock::now();
      Send(*grid, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
      Settle();
      moves.push_back(MsSince(start));
      if (Clock::now() < next) QThread::usleep(static_cast<unsigned long>(
                                   std::chrono::duration_cast<std::chrono::microseconds>(next - Clock::now()).count()));
    }
    Send(*grid, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
    int painted = 0;
    for (int c = 1; c <= 19; ++c) painted += EditorWindowProbe::Document(window).CellRows[6][static_cast<size_t>(c - 1)] == tool;
    const Spread move = Of(moves);
    std::printf("drag across row 7, %d px per 8 ms report: %d of 19 cells painted; each report on screen after "
                "median %.2f ms, max %.2f ms (keeps up when under 8 ms)\n",
                step, painted, move.median, move.max);
  }
  return 0;
}
