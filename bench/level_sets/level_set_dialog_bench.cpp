// How long Game > Level Set... takes to open over 20 sets of 50 levels (the run tree's levels
// copied round into a temporary $XDG_DATA_HOME): from the menu item to the list's first paint,
// and on to the last set's verdict ("clean" or "problems" in the Check column), opened three
// times in one window. Runs on Qt's offscreen platform unless another is asked for.
//
//   level_set_dialog_bench [SETS [LEVELS]]

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QTreeWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/window/game_window.h"
#include "recording_audio.h"
#include "tests/support/game_window_probe.h"

using namespace munchy::game::ui;
namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
using munchy::testing::GameWindowProbe;
double MsSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Notes the first paint of the set list's rows.
class FirstPaint : public QObject {
 public:
  Clock::time_point at{};
  bool seen = false;
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (!seen && e->type() == QEvent::Paint) {
      auto* viewport = qobject_cast<QWidget*>(watched);
      if (viewport && viewport->parentWidget() && viewport->parentWidget()->objectName() == "setList") {
        seen = true;
        at = Clock::now();
      }
    }
    return false;
  }
};

QAction* LevelSetItem(GameWindow& window) {
  for (QAction* a : window.findChildren<QAction*>())
    if (a->text() == "Level Set...") return a;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const int sets = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  const int levels = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const fs::path home = fs::temp_directory_path() / ("munchy-set-dialog-bench-" + std::to_string(::getpid()));
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  QApplication app(argc, argv);
  QApplication::setApplicationName("Gulpo");

  const std::string run = fs::read_symlink("/proc/self/exe").parent_path().string() + "/";
  int shipped = 0;
  while (fs::exists(run + "levels/grid" + std::to_string(shipped + 1) + ".dat")) ++shipped;
  if (shipped == 0) {
    std::fprintf(stderr, "no levels in %slevels/\n", run.c_str());
    return 1;
  }
  for (int s = 1; s <= sets; ++s) {
    const fs::path dir = home / "Gulpo" / "levels" / ("set" + std::to_string(100 + s));
    fs::create_directories(dir);
    for (int n = 1; n <= levels; ++n)
      for (const char* ext : {".jpg", ".dat"})
        fs::copy_file(run + "levels/grid" + std::to_string((n - 1) % shipped + 1) + ext,
                      dir / ("grid" + std::to_string(n) + ext));
  }

  RecordingAudio audio;
  GameWindow window(audio, run, nullptr, {});
  GameWindowProbe::OpenSound(window);
  window.show();
  QCoreApplication::processEvents();
  QAction* item = LevelSetItem(window);
  if (!item) {
    std::fprintf(stderr, "no Game > Level Set... item\n");
    return 1;
  }

  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::printf("Game > Level Set... over %d sets of %d levels and the game's own %d\n", sets, levels, shipped);
  for (int round = 1; round <= 3; ++round) {
    FirstPaint paint;
    app.installEventFilter(&paint);
    double verdictsMs = -1;
    const auto t0 = Clock::now();
    // The dialog runs its own loop: a timer looks at it every millisecond until every set has
    // its verdict, then closes it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* list = qobject_cast<QTreeWidget*>(QApplication::activeModalWidget()
                                                  ? QApplication::activeModalWidget()->findChild<QTreeWidget*>("setList")
                                                  : nullptr);
      if (!list || !paint.seen) return;
      for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(3) != "clean" && list->topLevelItem(i)->text(3) != "problems" &&
            list->topLevelItem(i)->text(3) != "no levels")
          return;
      verdictsMs = MsSince(t0);
      QApplication::activeModalWidget()->close();
    });
    poll.start(1);
    item->trigger();
    poll.stop();
    app.removeEventFilter(&paint);
    std::printf("open %d: list painted after %.1f ms, every verdict after %.1f ms\n", round,
                paint.seen ? std::chrono::duration<double, std::milli>(paint.at - t0).count() : -1.0, verdictsMs);
  }
  std::error_code ignored;
  fs::remove_all(home, ignored);
  return 0;
}
