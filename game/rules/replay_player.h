#pragma once
// ReplayPlayer, which plays recorded commands on a session again in the order they came: each
// outermost command in turn, and each command that came while one of its dialogs was open when
// that dialog opens. A timer's event while the game played again has that timer stopped ends it:
// the window never records one. Used to watch and verify replays, and by the tests.

#include <cstddef>
#include <string>
#include <vector>

#include "game/rules/command.h"

namespace munchy::game {

struct Session;

class ReplayPlayer {
 public:
  ReplayPlayer(Session& session, std::vector<RecordedCommand> commands);

  // Applies the next outermost command and, through DialogOpened, those that came under its
  // dialogs. False when none is left or the replay went another way than the game it recorded.
  bool Step();
  bool AtEnd() const { return next_ >= commands_.size(); }
  // Every command applied so far, those under dialogs included.
  std::size_t CommandsApplied() const { return applied_; }

  // The host calls this as the rules open a dialog (after CountDialog): the commands that came
  // while that dialog was open are applied now, before it closes.
  void DialogOpened();

  // Why the replay stopped early, or empty: a command that came under a dialog the replayed game
  // never opened, or a timer's event while that timer is stopped, means the levels or the program
  // differ from those that recorded it.
  const std::string& Error() const { return error_; }

 private:
  // Applies commands_[index] unless it is a stopped timer's event (then error_ says so).
  bool Play(std::size_t index);

  Session& session_;
  std::vector<RecordedCommand> commands_;
  std::size_t next_ = 0;
  // The commands that came under the dialogs of the command being applied: [underFrom_, underTo_).
  std::size_t underFrom_ = 0;
  std::size_t underTo_ = 0;
  std::size_t applied_ = 0;
  std::string error_;
};

}  // namespace munchy::game
