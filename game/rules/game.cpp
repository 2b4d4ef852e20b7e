/*
 * Builds the state of a new game or of the next level from fresh initial values, copying over only
 * what must outlast the change; a field that is not copied starts afresh.
 */
#include "game/rules/game.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace munchy::game {

Game Game::NewGame(const Game& before) {
  // Waiting, Then and TickGhost are copied neither here nor in NextLevelOf, so no box or half-done
  // tick carries over.
  Game game;
  static_cast<Actors&>(game) = before;
  static_cast<LevelLayout&>(game) = before;
  game.LevelCount = before.LevelCount;
  game.FirstLevel = before.FirstLevel;
  game.Level = before.FirstLevel;
  return game;
}

Game Game::NextLevelOf(const Game& done) {
  Game next;
  static_cast<LevelLayout&>(next) = done;
  next.Level = done.Level + 1;
  next.Lives = done.Lives;
  next.Score = done.Score;
  next.LevelCount = done.LevelCount;
  next.FirstLevel = done.FirstLevel;
  next.PillsTotal = done.PillsTotal;
  next.State = done.State;
  next.GameTimerEnabled = done.GameTimerEnabled;
  next.PowerTimerEnabled = done.PowerTimerEnabled;
  next.PowerSecondsPassed = done.PowerSecondsPassed;
  next.PauseMarked = done.PauseMarked;
  return next;
}

}  // namespace munchy::game
