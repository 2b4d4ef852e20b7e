#pragma once
// ReplayWatch, a recorded game played again on a session of the watch's own: at 1x, 2x, 4x or 8x
// (the game timer's period at the session's game speed, 45 ms at the original, divided by the
// watch's speed), paused, or a tick at a time, driven by its own
// timer while the window's game and power timers stay off. The game window's WatchController
// makes one for a replay, the demo and --timedemo; none of the rules' boxes shows meanwhile,
// which the replay answers itself.

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/replay/replay_player.h"
#include "game/rules/command.h"

namespace munchy::game {
struct Session;
}
namespace munchy::testing {
class GameWindowProbe;
}

namespace munchy::game::replay {

class ReplayWatch : public QObject {
  Q_OBJECT
 public:
  // The speeds, slowest first.
  static constexpr int kSpeeds[] = {1, 2, 4, 8};
  // How long the game stays on a box's moment at 1x, divided by the speed.
  static constexpr int kDialogHoldMs = 1200;
  // The commands after which a step begins no other, those under boxes and the answers counted: a
  // stranger's replay of thousands of commands between two ticks plays out over many timer events
  // rather than holding the window.
  static constexpr int kMostCommandsAStep = 64;

  // Plays commands on session; the first is Game > Start at tick 0. Begin starts the timer.
  ReplayWatch(Session& session, std::vector<RecordedCommand> commands, QObject* parent = nullptr);

  // Starts the timer at the current speed, the first tick at once.
  void Begin();

  int Speed() const { return speed_; }
  // One of kSpeeds; another value is ignored.
  void SetSpeed(int speed);
  void Faster();
  void Slower();
  bool Paused() const { return paused_; }
  void SetPaused(bool paused);

  // The commands up to and including the next game tick (the game timer's event), and while a
  // box it showed waits, those under it and its answer, ending early once kMostCommandsAStep have
  // been applied. A step that showed a box makes the next wait a moment, so that the box's moment
  // is seen. False when none is left or the replay went another way: Finished() is then true and
  // Ended has been emitted.
  bool StepTick();

  // Speed, pause and step keys (1 to 4, + and -, Space, S or period): true when key is one of
  // them and was acted on.
  bool TakeKey(int key);

  bool Finished() const { return finished_; }
  // Why the replay stopped before its end ("the replay went another way: ..."), or empty.
  const std::string& Error() const { return player_.Error(); }
  std::int64_t TicksPlayed() const { return ticks_; }

  QTimer& Timer() { return timer_; }

 signals:
  // The speed or the pause changed: the window's title says so.
  void Changed();
  // The last command was applied, or the replay went another way (Error).
  void Ended();

 private:
  void TimerFired();
  int TickInterval() const;
  void Finish();

  Session& session_;
  ReplayPlayer player_;
  QTimer timer_;
  int speed_ = 1;
  bool paused_ = false;
  bool hold_ = false;
  bool finished_ = false;
  std::int64_t ticks_ = 0;

  friend class munchy::testing::GameWindowProbe;
};

}  // namespace munchy::game::replay
