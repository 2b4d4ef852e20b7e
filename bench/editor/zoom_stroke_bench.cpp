// Stroke to screen at each zoom: a Path-tool drag across row 7 of a new level in the real editor
// window, one cell a pointer report, timed from each move sent to the grid until its repainted
// picture has been painted and, under X, taken by the server (QGuiApplication::sync()). At 3x
// the grid has nine times the pixels to scale and send.
//
//   zoom_stroke_bench [DRAGS]      (DRAGS a factor, 10 unless told)
// Run it in an X server large enough for the 3x window (about 2300 x 1450), or with
// QT_QPA_PLATFORM=offscreen for the drawing alone.

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "editor/document/editor_paths.h"
#include "editor/window/editor_window.h"
#include "editor/window/grid_view.h"
#include "editor/window/zoom_menu.h"

using namespace munchy::editor;
using namespace munchy::editor::ui;

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Counts the paint events of the grid.
class PaintWatch : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

void Send(QWidget& grid, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), QPointF(grid.mapToGlobal(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(&grid, &event);
}

// Runs pending events until the grid has painted again (or a second passed), then waits for the
// display server.
void UntilPainted(const PaintWatch& watch, int before) {
  const auto t0 = Clock::now();
  while (watch.paints <= before && MsSince(t0) < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  QGuiApplication::sync();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  SetEditorApplicationNames();
  const int drags = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  EditorWindow window(EditorAppDir(), GameProgramPath());
  window.show();
  auto* grid = window.findChild<GridView*>("GridView");
  auto* zoom = window.findChild<ZoomMenu*>();
  if (!grid || !zoom) {
    std::fprintf(stderr, "no grid view or zoom\n");
    return 1;
  }
  const int remembered = zoom->Zoom();
  PaintWatch watch;
  grid->installEventFilter(&watch);
  window.findChild<QAction*>("PathTool")->trigger();
  window.Actions().New();
  for (const int factor : {1, 3}) {
    zoom->Apply(factor);
    std::vector<double> steps;
    for (int d = 0; d < drags; ++d) {
      QPoint at = QPoint(32 * 1 - 1, 32 * 7 - 1) * factor;
      Send(*grid, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
      UntilPainted(watch, watch.paints - 1);
      for (int column = 2; column <= 19; ++column) {
        at = QPoint(32 * column - 1, 32 * 7 - 1) * factor;
        const int before = watch.paints;
        const auto start = Clock::now();
        Send(*grid, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        UntilPainted(watch, before);
        steps.push_back(MsSince(start));
      }
      Send(*grid, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
      // Taken back, so the next drag draws on the same empty row.
      window.Actions().UndoStack().undo();
      QCoreApplication::processEvents();
    }
    std::sort(steps.begin(), steps.end());
    std::printf("%dx (grid %d x %d): a Path drag step to the repainted grid: median %.2f ms, p90 %.2f ms, max %.2f ms "
                "over %zu steps\n",
                factor, grid->width(), grid->height(), steps[steps.size() / 2], steps[steps.size() * 9 / 10],
                steps.back(), steps.size());
  }
  zoom->Apply(remembered);
  return 0;
}
