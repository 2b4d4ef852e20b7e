#pragma once
// ReplayPlayer, which plays recorded commands on a session again, one at a time in the order
// they came, the answers to the game's boxes among them. What no game the window recorded holds
// ends it: a timer's event while that timer is stopped, a key or menu item while the game shows a
// box, an answer to a box the game does not show. Used to watch and verify replays, and by tests.

#include <cstddef>
#include <string>
#include <vector>

#include "game/rules/command.h"

namespace munchy::game {
struct Session;
}

namespace munchy::game::replay {

class ReplayPlayer {
 public:
  ReplayPlayer(Session& session, std::vector<RecordedCommand> commands);

  // Applies the next command. False when none is left or the replay went another way than the
  // game it recorded.
  bool Step();
  bool AtEnd() const { return next_ >= commands_.size(); }
  // The commands applied so far.
  std::size_t CommandsApplied() const { return next_; }

  // Why the replay stopped early, or empty: the levels or the program differ from those that
  // recorded it.
  const std::string& Error() const { return error_; }

 private:
  // Why commands_[index] cannot come now, or empty.
  std::string Unplayable(std::size_t index) const;

  Session& session_;
  std::vector<RecordedCommand> commands_;
  std::size_t next_ = 0;
  std::string error_;
};

}  // namespace munchy::game::replay
