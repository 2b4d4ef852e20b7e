#pragma once
// Game, the game's state as one value: state machine, counters, power mode, timers' flags, the
// actors and the level in play. Held by the session; read and written by the rules and tests.

#include <cstdint>

#include "game/rules/actors.h"
#include "game/rules/game_types.h"
#include "game/rules/level_layout.h"

namespace munchy::game {

// Starting values are written once, as member initialisers; a new game or the next level is an
// assignment of a value made from the one before. Tests compare values.
struct Game : Actors, LevelLayout {
  // A new game: level FirstLevel, three lives, no score, no pills counted, no power mode, on the same
  // number of levels. The actors and the level in play stay as they are until the start puts
  // the actors back and loads the first level over them.
  static Game NewGame(const Game& before);
  // The level after done: the score, the lives, the number of levels, the pill total still
  // on the status bar, the first level, the state and the timers go on, the level number one up; no pills
  // eaten, no power mode, the actors at their start places. The finished level stays in play
  // until the next one is loaded over it.
  static Game NextLevelOf(const Game& done);

  GameState State = stIdle;
  std::int32_t Level = 1;
  std::int32_t Lives = 3;
  std::int32_t Score = 0;
  std::int32_t PillsTotal = 0;
  std::int32_t PillsEaten = 0;
  // How many levels a game plays, counted when the window opens.
  std::int32_t LevelCount = 0;
  // The level a new game starts on. Above 1 (a designer trying the later levels of a set) the
  // game's score is not recorded.
  std::int32_t FirstLevel = 1;

  bool PowerMode = false;
  // Seconds of power mode gone: the power timer's events since power mode began.
  std::int32_t PowerSecondsPassed = 0;
  // What was last asked of the window's two timers.
  bool GameTimerEnabled = false;
  bool PowerTimerEnabled = false;
  // Game > Pause's mark: the player paused the game (Game > Pause, or leaving the window), which
  // a start clears; the host only shows it (GameHost::ShowPauseMark).
  bool PauseMarked = false;

  // The box the game waits on (Box::None: none). Its answer goes on where the transition that
  // showed it stopped: with what the box says, with what Then says beyond it, and with the rest of
  // the tick whose ghost's turn the box stopped (TickGhost, 1 to 4; 0 when no ghost's turn was).
  enum class AfterAnswer : std::uint8_t {
    Nothing,
    PlayOn,  // About, High Scores: the box paused a game that played, which plays on
    Title,   // an error: the game goes back to the title (not after sprites that cannot be loaded)
  };
  Box Waiting = Box::None;
  AfterAnswer Then = AfterAnswer::Nothing;
  std::int32_t TickGhost = 0;

  friend bool operator==(const Game&, const Game&) = default;
};

}  // namespace munchy::game
