/*
 * Builds random mazes from a seed and lends them to a session as its level source, keeping
 * ownership even after Leave so that the last seed can still be told.
 */
#include "game/window/random_mazes_mode.h"

#include <QDate>

#include "game/rules/session.h"
#include "game/window/maze_of_the_day.h"

namespace munchy::game::ui {

std::uint32_t RandomMazesMode::Seed() const { return seed_ ? *seed_ : MazeOfTheDay(QDate::currentDate()); }

void RandomMazesMode::Enter(Session& session) {
  played_ = true;
  levels_ = std::make_unique<mazes::RandomMazeLevels>(Seed(), session.folders.AudioDir);
  session.levels = levels_.get();
  session.folders.SingleLevelPicture.clear();
  session.folders.UseSet({});
  session.game.LevelCount = levels_->Count();
  session.game.FirstLevel = 1;
}

void RandomMazesMode::Leave(Session& session) {
  played_ = false;
  session.levels = nullptr;
}

std::optional<std::uint32_t> RandomMazesMode::SeedPlayed() const {
  if (!levels_) return std::nullopt;
  return levels_->Seed();
}

std::optional<std::uint32_t> RandomMazesMode::SeedPlaying(const Session& session) const {
  const Game& g = session.game;
  // No seed while the game is idle with its timer stopped, even though the mazes stay in the
  // session.
  if (!session.levels || !levels_ || (g.State == stIdle && !g.GameTimerEnabled)) return std::nullopt;
  return levels_->Seed();
}

}  // namespace munchy::game::ui
