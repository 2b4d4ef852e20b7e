// The set panel's cost: a set of 50 levels (the run tree's levels copied round in a temporary
// folder) opened in the real editor window, from File > Open of level 1 until the panel's list
// has painted, with the set's own reading apart. Runs on any Qt platform (in a private X server
// from run_editor_bench.sh; QT_QPA_PLATFORM=offscreen works too).
//
//   level_set_panel_bench [LEVELS]

#include <QApplication>
#include <QListWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "editor/document/editor_paths.h"
#include "editor/document/level_set_model.h"
#include "editor/window/editor_window.h"

using namespace munchy::editor;
using namespace munchy::editor::ui;
namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

class PaintWatch : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  QApplication app(argc, argv);
  SetEditorApplicationNames();
  const std::string run = EditorAppDir();
  int shipped = 0;
  while (fs::exists(run + "levels/grid" + std::to_string(shipped + 1) + ".dat")) ++shipped;
  if (shipped == 0) {
    std::fprintf(stderr, "no levels in %slevels/\n", run.c_str());
    return 1;
  }
  const fs::path dir = fs::temp_directory_path() / ("munchy-set-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (int n = 1; n <= count; ++n)
    for (const char* ext : {".jpg", ".dat"})
      fs::copy_file(run + "levels/grid" + std::to_string((n - 1) % shipped + 1) + ext,
                    dir / ("grid" + std::to_string(n) + ext));
  const std::string setDir = dir.string() + "/";

  std::vector<double> loads;
  for (int i = 0; i < 10; ++i) {
    const auto t0 = Clock::now();
    LevelSetModel model;
    model.Load(setDir);
    loads.push_back(MsSince(t0));
  }

  EditorWindow window(run, GameProgramPath());
  window.show();
  QCoreApplication::processEvents();
  auto* list = window.findChild<QListWidget*>("SetLevelList");
  PaintWatch paints;
  list->viewport()->installEventFilter(&paints);
  std::vector<double> opens;
  for (int i = 0; i < 8; ++i) {
    // Another set in between, so that each open reads the set and builds the panel afresh.
    window.Actions().OpenPicture(run + "levels/grid1.jpg");
    QCoreApplication::processEvents();
    const int before = paints.paints;
    const auto t0 = Clock::now();
    window.Actions().OpenPicture(setDir + "grid1.jpg");
    while (paints.paints == before && MsSince(t0) < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    opens.push_back(MsSince(t0));
  }
  std::printf("set of %d levels: reading it (listing, description, data files, checks) median %.1f ms\n", count,
              Median(loads));
  std::printf("set of %d levels: File > Open of level 1 to the first painted set panel median %.1f ms, max %.1f ms"
              " over %zu (aim < 300)\n",
              count, Median(opens), *std::max_element(opens.begin(), opens.end()), opens.size());
  fs::remove_all(dir);
  return 0;
}
