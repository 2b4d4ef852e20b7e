#pragma once
// Command, the inputs of a game as values, and Apply, which runs one on a session. Sent by the
// game window's key, menu, focus, timer and box handlers, by the soak and by tests.

#include <cstdint>

#include "game/rules/game_types.h"
#include "level/cells.h"

namespace munchy::game {

struct Session;

// A way asked for, the commands of the Game and Help menus, leaving the window, the events of
// the two timers, and the answer to a box the game waits on. A session that has a recording
// keeps each command first, with the number of game ticks before it: with a seed and the levels,
// the commands of a game are all it needs to play it again.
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
    Answer,      // the player closed box, the one the game waits on: the rest of its transition runs
  };
  Kind kind = GameTimer;
  int dir = level::dirNone;  // for Direction
  Box box = Box::None;       // for Answer

  static constexpr Command AnswerTo(Box answered) { return Command{Answer, level::dirNone, answered}; }

  friend bool operator==(const Command&, const Command&) = default;
};

// A command as a session recorded it: the game ticks applied before it.
struct RecordedCommand {
  std::int64_t tick = 0;
  Command command;

  friend bool operator==(const RecordedCommand&, const RecordedCommand&) = default;
};

// Whether a command may come while the game waits on a box: the box's answer, and what the window
// still delivers then (the player leaving it, and the timers' events, which the rules have
// stopped). A box of the game is modal: no key and no menu item reaches the game while it is open.
constexpr bool ComesUnderABox(Command::Kind kind) {
  return kind == Command::Answer || kind == Command::Leave || kind == Command::GameTimer || kind == Command::PowerTimer;
}

// Runs command on the session, first kept in its recording, if any. While the game waits on a
// box a command that cannot come under one (ComesUnderABox) is neither kept nor run; an answer
// to another box than the one the game waits on is kept and changes nothing.
void Apply(Session& s, const Command& command);

// Answers each box the game waits on as a player's OK would, one after another (an answer may
// show the next box, an error after a level or a score): what plays a game with no player to
// read them does after each command (the demo's maker, the soak, tests).
void AnswerBoxes(Session& s);

}  // namespace munchy::game
