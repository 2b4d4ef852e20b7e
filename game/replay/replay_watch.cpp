/*
 * Plays recorded commands on a session, paced by one timer. Each timeout runs StepTick, which
 * applies commands until the session's tick count moves and no box waits, then sets the next
 * interval. StepTick leaves hold_ set when a box came up, and the timer code reads it to wait
 * longer. Finish stops the timer for good, and later steps return at once.
 */
#include "game/replay/replay_watch.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "game/rules/game_speed.h"
#include "game/rules/game_types.h"
#include "game/rules/session.h"

namespace munchy::game::replay {

ReplayWatch::ReplayWatch(Session& session, std::vector<RecordedCommand> commands, QObject* parent)
    : QObject(parent), session_(session), player_(session, std::move(commands)) {
  timer_.setObjectName("ReplayTimer");
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { TimerFired(); });
}

void ReplayWatch::Begin() {
  // Interval 0 makes the first tick fire at once; TimerFired then sets the real period.
  timer_.setInterval(0);
  if (!paused_) timer_.start();
}

// Adding half the speed rounds to the nearest millisecond: 45 ms at 8x gives 49 / 8 = 6, not 5.
int ReplayWatch::TickInterval() const { return (GameTickMsAt(session_.gameSpeed) + speed_ / 2) / speed_; }

void ReplayWatch::SetSpeed(int speed) {
  if (std::find(std::begin(kSpeeds), std::end(kSpeeds), speed) == std::end(kSpeeds) || speed == speed_) return;
  speed_ = speed;
  // During a hold the long wait stands, and TimerFired picks up the new speed afterwards.
  if (!hold_) timer_.setInterval(TickInterval());
  emit Changed();
}

void ReplayWatch::Faster() { SetSpeed(std::min(speed_ * 2, kSpeeds[std::size(kSpeeds) - 1])); }

void ReplayWatch::Slower() { SetSpeed(std::max(speed_ / 2, kSpeeds[0])); }

void ReplayWatch::SetPaused(bool paused) {
  if (paused == paused_ || finished_) return;
  paused_ = paused;
  if (paused_) {
    timer_.stop();
  } else {
    timer_.start(TickInterval());
  }
  emit Changed();
}

bool ReplayWatch::StepTick() {
  if (finished_) return false;
  const std::int64_t before = session_.ticksApplied;
  const std::size_t appliedBefore = player_.CommandsApplied();
  while ((session_.ticksApplied == before || session_.game.Waiting != Box::None) &&
         player_.CommandsApplied() - appliedBefore < static_cast<std::size_t>(kMostCommandsAStep)) {
    if (!player_.Step()) {
      Finish();
      return false;
    }
    if (session_.game.Waiting != Box::None) hold_ = true;
  }
  // The command cap can end a step before any tick, so count only real ones.
  if (session_.ticksApplied != before) ++ticks_;
  // The step that applies the last command still returns true.
  if (player_.AtEnd()) Finish();
  return true;
}

bool ReplayWatch::TakeKey(int key) {
  switch (key) {
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4: SetSpeed(kSpeeds[key - Qt::Key_1]); return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal: Faster(); return true;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: Slower(); return true;
    case Qt::Key_Space: SetPaused(!paused_); return true;
    case Qt::Key_S:
    case Qt::Key_Period:
      SetPaused(true);
      // A step by hand has no hold to sit out.
      hold_ = false;
      StepTick();
      return true;
    default: return false;
  }
}

void ReplayWatch::TimerFired() {
  hold_ = false;
  if (!StepTick()) return;
  // A dialog opened on this tick: its moment stays on the screen a little.
  timer_.setInterval(hold_ ? kDialogHoldMs / speed_ : TickInterval());
}

void ReplayWatch::Finish() {
  finished_ = true;
  timer_.stop();
  emit Ended();
}

}  // namespace munchy::game::replay
