#include "game/rules/replay_player.h"

#include <utility>

#include "game/rules/session.h"

namespace munchy::game {

ReplayPlayer::ReplayPlayer(Session& session, std::vector<RecordedCommand> commands)
    : session_(session), commands_(std::move(commands)) {}

bool ReplayPlayer::Step() {
  if (AtEnd() || !error_.empty()) return false;
  const Command outer = commands_[next_].command;
  underFrom_ = next_ + 1;
  underTo_ = underFrom_;
  while (underTo_ < commands_.size() && commands_[underTo_].dialog != 0) ++underTo_;
  next_ = underTo_;
  Apply(session_, outer);
  if (!error_.empty()) return false;
  if (underFrom_ < underTo_) {
    error_ = "the replay went another way: command " + std::to_string(underFrom_ + 1) +
             " came under a dialog that the game played again did not open";
    return false;
  }
  return true;
}

void ReplayPlayer::DialogOpened() {
  const std::int32_t open = session_.dialogsOpened;
  // Those under this dialog come first among those left; any under an earlier dialog were
  // missed, which Step reports.
  while (underFrom_ < underTo_ && commands_[underFrom_].dialog <= open) {
    const RecordedCommand c = commands_[underFrom_++];
    if (c.dialog != open) {
      error_ = "the replay went another way: command " + std::to_string(underFrom_) +
               " came under a dialog that the game played again did not open";
      continue;
    }
    Apply(session_, c.command);
  }
}

}  // namespace munchy::game
