// Runs the game window as the program does, plays 20 seconds with wandering keys, answers
// every message dialog at once and starts a new game when one ends, and prints:
//   the mean interval of the game timer and the lateness of its events,
//   the cost of one tick as the window runs it,
//   the process's CPU share, its start-up to the first painted title and its peak memory.
//
//   runtime_bench [EXEC_TIME_NS [PLAY_SECONDS [SIZE]]]
// EXEC_TIME_NS: the realtime clock in nanoseconds just before the program was started.
// SIZE: the window's factor, 1 (the default) to 4, or "full" for full screen; a factor is
// taken whether or not the screen has room for it.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ctime>
#include <fstream>
#include <memory>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/rules/session.h"
#include "game/window/game_view.h"
#include "game/window/game_window.h"
#include "game/window/message_dialog.h"
#include "game/window/window_dialogs.h"
#include "game/window/window_zoom.h"
#include "platform/audio_device.h"
#include "tests/support/game_window_probe.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;
using namespace munchy::game::ui;
using munchy::testing::GameWindowProbe;

namespace {

using Clock = std::chrono::steady_clock;

double RealtimeNs() {
  return static_cast<double>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

// CPU time of the calling thread, in microseconds.
double ThreadCpuUs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

// utime + stime of this process, in seconds.
double CpuSeconds() {
  std::ifstream in("/proc/self/stat");
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::istringstream rest(all.substr(all.rfind(')') + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) stime = std::stol(field);
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// CPU seconds of each thread of this process, by thread name, summed over threads of one name.
std::vector<std::pair<std::string, double>> ThreadCpu() {
  std::vector<std::pair<std::string, double>> out;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream in(entry.path() / "stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto open = all.find('('), close = all.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    const std::string name = all.substr(open + 1, close - open - 1);
    std::istringstream rest(all.substr(close + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i)
      if (i == 14 || i == 15) ticks += std::stol(field);
    const double secs = static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    auto it = std::find_if(out.begin(), out.end(), [&](const auto& p) { return p.first == name; });
    if (it == out.end())
      out.emplace_back(name, secs);
    else
      it->second += secs;
  }
  return out;
}

long StatusKb(const std::string& key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key + ":", 0) == 0) return std::atol(line.c_str() + key.size() + 1);
  return -1;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(p / 100.0 * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

// Notes the arrival of every game-timer event (before the tick runs) and the end of its tick.
class TickRecorder : public QObject {
 public:
  struct Event {
    int timerId;
    Clock::time_point at;
  };
  std::vector<Event> events;
  std::vector<double> tickWallUs, tickCpuUs;
  Clock::time_point lastArrival;
  double lastArrivalCpuUs = 0;

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Timer) {
      lastArrival = Clock::now();
      lastArrivalCpuUs = ThreadCpuUs();
      events.push_back({static_cast<QTimerEvent*>(e)->timerId(), lastArrival});
    }
    return false;
  }
  // When the game ran a step on an event: the first ghost moved (it always does while
  // playing). The window lets an event go that comes right after a step.
  std::vector<Clock::time_point> steps;
  int lastGhostX = 0, lastGhostY = 0;
  const Game* game_ = nullptr;  // the window's game
  void NoteStep() {
    const Game& game = *game_;
    const Ghost& g = game.Ghosts[1];
    if (game.State == stPlaying && (g.X != lastGhostX || g.Y != lastGhostY)) steps.push_back(lastArrival);
    lastGhostX = g.X;
    lastGhostY = g.Y;
  }
  void TickDone() {
    NoteStep();
    tickWallUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - lastArrival).count());
    tickCpuUs.push_back(ThreadCpuUs() - lastArrivalCpuUs);
  }
};

class FirstPaint : public QObject {
 public:
  double realtimeNs = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && realtimeNs == 0) realtimeNs = RealtimeNs();
    return false;
  }
};

QAction* GameItem(GameWindow& window, const QString& text) {
  for (QAction* a : window.menuBar()->actions()[0]->menu()->actions())
    if (a->text() == text) return a;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const double execNs = argc > 1 ? std::atof(argv[1]) : RealtimeNs();
  const int playSeconds = argc > 2 ? std::atoi(argv[2]) : 20;
  const std::string size = argc > 3 ? argv[3] : "1";

  QApplication app(argc, argv);
  QApplication::setApplicationName("Gulpo");
  std::unique_ptr<AudioDevice> audio = MakeMixerAudioDevice();

  FirstPaint firstPaint;
  GameWindow window(*audio);
  window.centralWidget()->installEventFilter(&firstPaint);
  if (size == "full")
    window.SizeAndFullScreen().SetFullScreen(true);
  else if (const int zoom = std::atoi(size.c_str()); zoom > 1)
    window.SizeAndFullScreen().SetZoom(zoom);
  // As the program does: the dialogs come right after the first paint.
  const WindowDialogs windowDialogs(window);

  TickRecorder ticks;
  ticks.game_ = &GameWindowProbe::GameSession(window).game;
  GameWindowProbe::GameTimer(window).installEventFilter(&ticks);
  QObject::connect(&GameWindowProbe::GameTimer(window), &QTimer::timeout, &ticks, [&ticks] { ticks.TickDone(); });

  int dialogs = 0, games = 0;
  QTimer answer;  // every message dialog is answered at once
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      ++dialogs;
      // The game's own boxes close only through OK.
      if (qobject_cast<MessageDialog*>(w))
        w->findChild<QPushButton*>("okButton")->click();
      else
        w->close();
    }
  });
  answer.start(100);

  std::mt19937 rng(12345);
  QTimer wander;  // a direction key every 700 ms; a new game when one has ended
  QObject::connect(&wander, &QTimer::timeout, [&] {
    if (GameWindowProbe::GameSession(window).game.State == stIdle) {
      ++games;
      GameItem(window, "Start")->trigger();
    }
    static const int keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
    QKeyEvent press(QEvent::KeyPress, keys[rng() % 4], Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
  });

  double cpu0 = 0;
  Clock::time_point play0;
  QTimer::singleShot(500, [&] {
    cpu0 = CpuSeconds();
    play0 = Clock::now();
    ++games;
    GameItem(window, "Start")->trigger();
    wander.start(700);
  });
  std::vector<std::pair<std::string, double>> threads0, threads1;
  QTimer::singleShot(500, [&] { threads0 = ThreadCpu(); });
  QTimer::singleShot(500 + playSeconds * 1000, [&] {
    threads1 = ThreadCpu();
    window.close();
  });

  window.show();
  app.exec();
  const double wall = std::chrono::duration<double>(Clock::now() - play0).count();
  const double cpu = CpuSeconds() - cpu0;

  // Intervals and lateness within each run of the timer (a new timer id after every stop).
  std::vector<double> intervals, lateness;
  for (std::size_t i = 0; i < ticks.events.size();) {
    std::size_t j = i;
    while (j < ticks.events.size() && ticks.events[j].timerId == ticks.events[i].timerId) ++j;
    std::vector<double> offsets;
    for (std::size_t k = i; k < j; ++k) {
      const double sinceFirst = std::chrono::duration<double, std::milli>(ticks.events[k].at - ticks.events[i].at).count();
      offsets.push_back(sinceFirst - static_cast<double>(k - i) * kGameTickMs);
      if (k > i)
        intervals.push_back(std::chrono::duration<double, std::milli>(ticks.events[k].at - ticks.events[k - 1].at).count());
    }
    // The earliest event of the run defines "on time".
    const double onTime = *std::min_element(offsets.begin(), offsets.end());
    for (double o : offsets) lateness.push_back(o - onTime);
    i = j;
  }
  double sum = 0;
  for (double v : intervals) sum += v;
  const double mean = intervals.empty() ? 0 : sum / static_cast<double>(intervals.size());

  std::printf("window: %s, client area %d x %d, picture at %dx\n", size == "full" ? "full screen" : (size + "x").c_str(),
              window.centralWidget()->width(), window.centralWidget()->height(), window.View().Zoom());
  std::printf("play: %.1f s, %zu game-timer events, %d dialogs answered, %d games\n", wall, ticks.events.size(),
              dialogs, games);
  std::printf("game timer interval: mean %.3f ms (target 45.0 +- 0.2)\n", mean);
  std::printf("game timer lateness: p50 %.2f ms, p99 %.2f ms (target < 4), max %.2f ms\n", Percentile(lateness, 50),
              Percentile(lateness, 99), Percentile(lateness, 100));
  // Steps the game ran, and how far apart: a step right after another would be a burst.
  std::vector<double> stepGaps;
  for (std::size_t i = 1; i < ticks.steps.size(); ++i) {
    const double gap = std::chrono::duration<double, std::milli>(ticks.steps[i] - ticks.steps[i - 1]).count();
    if (gap < 1000) stepGaps.push_back(gap);  // not across a dialog or a new game
  }
  std::printf("game steps run: %zu; gaps between steps: mean %.3f ms, shortest %.2f ms, shorter than 30 ms: %td\n",
              ticks.steps.size(),
              stepGaps.empty() ? 0.0 : std::accumulate(stepGaps.begin(), stepGaps.end(), 0.0) / static_cast<double>(stepGaps.size()),
              stepGaps.empty() ? 0.0 : *std::min_element(stepGaps.begin(), stepGaps.end()),
              std::count_if(stepGaps.begin(), stepGaps.end(), [](double v) { return v < 30.0; }));
  // A timer that caught up on late events would show intervals well under 45 ms.
  const auto bursts = std::count_if(intervals.begin(), intervals.end(), [](double v) { return v < 30.0; });
  std::printf("game timer intervals shorter than 30 ms (catch-up bursts): %td of %zu, shortest %.2f ms, longest %.2f ms\n",
              bursts, intervals.size(), intervals.empty() ? 0.0 : *std::min_element(intervals.begin(), intervals.end()),
              intervals.empty() ? 0.0 : *std::max_element(intervals.begin(), intervals.end()));
  std::printf("tick as the window runs it (rules, drawing, update request): CPU median %.1f us, p99 %.1f us;"
              " wall median %.1f us, p99 %.1f us\n",
              Percentile(ticks.tickCpuUs, 50), Percentile(ticks.tickCpuUs, 99), Percentile(ticks.tickWallUs, 50),
              Percentile(ticks.tickWallUs, 99));
  std::printf("CPU: %.2f %% of one core (target < 3)\n", 100.0 * cpu / wall);
  for (const auto& [name, secs] : threads1) {
    double before = 0;
    for (const auto& [n0, s0] : threads0)
      if (n0 == name) before = s0;
    if (secs - before > 0.005) std::printf("  thread %-16s %.2f %% of one core\n", name.c_str(), 100.0 * (secs - before) / wall);
  }
  std::printf("start-up to first painted title: %.1f ms (target < 150)\n", (firstPaint.realtimeNs - execNs) / 1e6);
  std::printf("peak memory (VmHWM): %.1f MB (target < 80)\n", static_cast<double>(StatusKb("VmHWM")) / 1024.0);
  return 0;
}
