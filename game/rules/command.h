#pragma once
// Command, the inputs of a game as values, and Apply, which runs one on a session. Sent by the
// game window's key, menu, focus and timer handlers, by the soak and by tests.

#include <cstdint>

#include "level/cells.h"

namespace munchy::game {

struct Session;

// A way asked for, the commands of the Game and Help menus, leaving the window, and the events
// of the two timers. A session that has a recording keeps each command first, with the number
// of game ticks before it: with a seed and the levels, the commands of a game are all it needs
// to play it again.
struct Command {
  enum Kind : std::uint8_t {
    Direction,   // a key asks for dir
    Start,       // Game > Start
    End,         // Game > End
    Pause,       // Game > Pause
    About,       // Help > About
    HighScores,  // Game > High Scores
    Leave,       // the player left for another application or minimised the window
    GameTimer,   // the game timer's event: one tick
    PowerTimer,  // the power timer's event: one second of power mode
  };
  Kind kind = GameTimer;
  int dir = level::dirNone;  // for Direction

  friend bool operator==(const Command&, const Command&) = default;
};

// A command as a session recorded it: the game ticks applied before it, and whether it came
// while a dialog that the command before it opened was still open (the window's timers run on
// under a modal dialog): 0 when not, otherwise which of that command's dialogs, from 1. A replay
// applies such a command when its dialog opens, so that it runs in the same order as it did.
struct RecordedCommand {
  std::int64_t tick = 0;
  Command command;
  std::int32_t dialog = 0;

  friend bool operator==(const RecordedCommand&, const RecordedCommand&) = default;
};

void Apply(Session& s, const Command& command);

// Called by the rules as they open a dialog, before they ask the host for it: which dialog of the
// command being applied is open is what a recording keeps of a command that comes meanwhile.
void CountDialog(Session& s);

}  // namespace munchy::game
