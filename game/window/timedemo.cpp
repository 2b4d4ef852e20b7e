/*
 * Steps a watched replay through the window without waiting between ticks, timing each step with
 * its repaint, then turns the totals into one line of figures. The watch has to begin without an
 * error before the loop, and is stopped after it whether or not the replay broke off.
 */
#include "game/window/timedemo.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "game/replay/replay_watch.h"
#include "game/window/game_view.h"
#include "game/window/game_window.h"
#include "game/window/shown_words.h"
#include "level/printable.h"
#include "platform/file_io.h"

namespace munchy::game::ui {

namespace {

// A line of standard error: "Munchy: " and sentence, naming the replay at path and saying why.
std::string Said(const QString& sentence, const std::string& path, const std::string& why) {
  // The two texts are filled in by one arg call, so a "%2" inside the path is left as it is.
  const QString line = sentence.arg(QString::fromStdString(path), ShownWords(why));
  return "Munchy: " + level::EscapeControls(line.toStdString()) + "\n";
}

}  // namespace

int RunTimedemo(GameWindow& window, const std::string& path, std::string& out, std::string& err) {
  // The path the user typed: a link there is followed, as by --replay and --verify-replay.
  const std::string error = window.BeginWatch(path, GameWindow::WatchKind::Timedemo, platform::Links::Follow);
  if (!error.empty()) {
    err = Said(GameWindow::tr("the replay %1 cannot be played: %2"), path, error);
    return 1;
  }
  replay::ReplayWatch& watch = *window.Watch();
  GameView& view = window.View();
  using Clock = std::chrono::steady_clock;
  double worstMs = 0, totalMs = 0;
  long frames = 0;
  const Clock::time_point start = Clock::now();
  bool more = true;
  while (more) {
    const Clock::time_point t0 = Clock::now();
    more = watch.StepTick();
    // repaint paints before it returns, where update would leave the paint to the event loop and
    // outside the measured time.
    view.repaint();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    worstMs = std::max(worstMs, ms);
    totalMs += ms;
    // The pass in which StepTick returns false counts as a frame too, so the mean is taken over
    // passes, not over TicksPlayed.
    ++frames;
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // The error and the tick count are read before StopWatching ends the watch they come from.
  const std::string stopped = watch.Error();
  const long long ticks = watch.TicksPlayed();
  window.StopWatching();
  if (!stopped.empty()) {
    err = Said(GameWindow::tr("the replay %1 cannot be played on: %2"), path, stopped);
    return 1;
  }
  char line[256];
  std::snprintf(line, sizeof line,
                "Timedemo: %lld ticks in %.2f s, %.1f ticks per second; frame time mean %.3f ms, worst %.3f ms "
                "(%dx, %d x %d pixels)\n",
                ticks, seconds, seconds > 0 ? static_cast<double>(ticks) / seconds : 0.0,
                frames > 0 ? totalMs / static_cast<double>(frames) : 0.0, worstMs, view.Zoom(), view.width(),
                view.height());
  out = line;
  return 0;
}

}  // namespace munchy::game::ui
