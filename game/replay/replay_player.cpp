#include "game/replay/replay_player.h"

#include <utility>

#include "game/replay/replay_file.h"
#include "game/rules/session.h"

namespace munchy::game::replay {

ReplayPlayer::ReplayPlayer(Session& session, std::vector<RecordedCommand> commands)
    : session_(session), commands_(std::move(commands)) {}

std::string ReplayPlayer::Unplayable(std::size_t index) const {
  const Command& command = commands_[index].command;
  const Game& game = session_.game;
  // The window's timers send their events only while they run: an event of a timer the game
  // played again has stopped (paused, between lives, over, under a box) is no game the window
  // recorded.
  if (command.kind == Command::GameTimer && !game.GameTimerEnabled)
    return "is a game tick while the game's timer is stopped";
  if (command.kind == Command::PowerTimer && !game.PowerTimerEnabled)
    return "is a second of power mode while its timer is stopped";
  if (command.kind == Command::Answer) {
    // An answer read from a version 1 file answers whatever box is shown, if any.
    if (command.box == Box::None || command.box == game.Waiting) return {};
    const std::string answer = QuotedCommand(command);
    if (game.Waiting == Box::None) return answer + " while the game shows no box";
    return answer + " while the game shows another box (" + QuotedCommand(Command::AnswerTo(game.Waiting)) + ")";
  }
  if (game.Waiting != Box::None && !ComesUnderABox(command.kind))
    return QuotedCommand(command) + " while the game shows a box: no key or menu item reaches it then";
  return {};
}

bool ReplayPlayer::Step() {
  if (AtEnd() || !error_.empty()) return false;
  const std::size_t index = next_;
  if (const std::string why = Unplayable(index); !why.empty()) {
    error_ = "the replay went another way: command " + std::to_string(index + 1) + " " + why;
    return false;
  }
  ++next_;
  Command command = commands_[index].command;
  if (command.kind == Command::Answer && command.box == Box::None) {
    if (session_.game.Waiting == Box::None) return true;
    command.box = session_.game.Waiting;
  }
  Apply(session_, command);
  return true;
}

}  // namespace munchy::game::replay
