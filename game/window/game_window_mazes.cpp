// GameWindow's random mazes: Game > Random Mazes, the seed it plays (--seed, else the maze of
// the day), the window title naming the seed and level while they play, and their high score
// table.

#include <QDate>
#include <QString>

#include "game/keep/high_score_book.h"
#include "game/rules/command.h"
#include "game/window/game_window.h"
#include "game/window/maze_of_the_day.h"

namespace munchy::game::ui {

void GameWindow::SetMazeSeed(std::uint32_t seed) { mazeSeed_ = seed; }

std::uint32_t GameWindow::MazeSeed() const { return mazeSeed_ ? *mazeSeed_ : MazeOfTheDay(QDate::currentDate()); }

void GameWindow::PlayRandomMazes() {
  // A game of the player's running ends only when the player says so; a replay being watched
  // gives the session back first: it keeps the levels it was playing.
  if (!AskToEndGame()) return;
  StopWatching();
  if (!randomMazesLast_) {
    // What the set's game was played on, for the next Game > Start.
    beforeMazes_ = {session_.folders, session_.game.FirstLevel, session_.game.LevelCount};
  }
  randomMazesLast_ = true;
  randomMazes_ = std::make_unique<mazes::RandomMazeLevels>(MazeSeed(), session_.folders.AudioDir);
  session_.levels = randomMazes_.get();
  // The tunes are the game's own: no set's folder is looked in, and no --level picture played.
  session_.folders.SingleLevelPicture.clear();
  session_.folders.UseSet({});
  session_.game.LevelCount = randomMazes_->Count();
  session_.game.FirstLevel = 1;
  playedScoresKey_ = kRandomMazesScoreKey;
  // Recorded as any game is, its levels named by the seed.
  StartRecordedGame();
  UpdateTitle();
}

void GameWindow::LeaveRandomMazes() {
  if (!randomMazesLast_) return;
  randomMazesLast_ = false;
  session_.levels = nullptr;
  session_.folders = beforeMazes_.folders;
  session_.game.FirstLevel = beforeMazes_.firstLevel;
  session_.game.LevelCount = beforeMazes_.levelCount;
  UpdateTitle();
}

void GameWindow::UpdateTitle() {
  // A replay being watched says so instead.
  if (watch_) {
    ShowWatchTitle();
    return;
  }
  const Game& g = session_.game;
  const bool playing = session_.levels && randomMazes_ && (g.State != stIdle || g.GameTimerEnabled);
  QString title =
      playing ? tr("%1 - Random Mazes %2, level %3").arg(kCaption).arg(randomMazes_->Seed()).arg(g.Level) : kCaption;
  if (paused_ && g.State != stIdle) title = tr("%1 - Paused").arg(title);
  if (windowTitle() != title) setWindowTitle(title);
}

}  // namespace munchy::game::ui
