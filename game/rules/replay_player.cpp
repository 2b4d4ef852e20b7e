#include "game/rules/replay_player.h"

#include <utility>

#include "game/rules/session.h"

namespace munchy::game {

namespace {

std::string WentAnotherWay(std::size_t number, const std::string& what) {
  return "the replay went another way: command " + std::to_string(number) + " " + what;
}

}  // namespace

ReplayPlayer::ReplayPlayer(Session& session, std::vector<RecordedCommand> commands)
    : session_(session), commands_(std::move(commands)) {}

bool ReplayPlayer::Play(std::size_t index) {
  const Command& command = commands_[index].command;
  // The window's timers send their events only while they run: an event of a timer the game
  // played again has stopped (paused, between lives, over) is no game the window recorded.
  if (command.kind == Command::GameTimer && !session_.game.GameTimerEnabled) {
    error_ = WentAnotherWay(index + 1, "is a game tick while the game's timer is stopped");
    return false;
  }
  if (command.kind == Command::PowerTimer && !session_.game.PowerTimerEnabled) {
    error_ = WentAnotherWay(index + 1, "is a second of power mode while its timer is stopped");
    return false;
  }
  ++applied_;
  Apply(session_, command);
  return true;
}

bool ReplayPlayer::Step() {
  if (AtEnd() || !error_.empty()) return false;
  const std::size_t outer = next_;
  underFrom_ = next_ + 1;
  underTo_ = underFrom_;
  while (underTo_ < commands_.size() && commands_[underTo_].dialog != 0) ++underTo_;
  next_ = underTo_;
  if (!Play(outer)) return false;
  if (!error_.empty()) return false;
  if (underFrom_ < underTo_) {
    error_ = WentAnotherWay(underFrom_ + 1, "came under a dialog that the game played again did not open");
    return false;
  }
  return true;
}

void ReplayPlayer::DialogOpened() {
  const std::int32_t open = session_.dialogsOpened;
  // Those under this dialog come first among those left; any under an earlier dialog were
  // missed, which Step reports.
  while (error_.empty() && underFrom_ < underTo_ && commands_[underFrom_].dialog <= open) {
    const std::size_t index = underFrom_++;
    if (commands_[index].dialog != open) {
      error_ = WentAnotherWay(index + 1, "came under a dialog that the game played again did not open");
      break;
    }
    (void)Play(index);
  }
}

}  // namespace munchy::game
