// GameWindow's level sets: the set Game > Start plays, Game > Random Mazes and back, the Level
// Set dialog, and the high score table of each set and of the one level of --level.

#include "game/keep/choice_store.h"
#include "game/keep/high_score_book.h"
#include "game/replay/level_set_hash.h"
#include "game/rules/command.h"
#include "game/rules/level_loading.h"
#include "game/rules/level_sets.h"
#include "game/rules/transitions.h"
#include "game/window/game_hold.h"
#include "game/window/game_recorder.h"
#include "game/window/game_window.h"
#include "game/window/level_set_dialog.h"

using namespace munchy::level;

namespace munchy::game::ui {

void GameWindow::UseLevelSet(const std::string& dir, const std::string& key, int firstLevel) {
  chosenSet_.dir = dir;
  if (!chosenSet_.dir.empty() && chosenSet_.dir.back() != '/') chosenSet_.dir += '/';
  chosenSet_.key = key;
  chosenSet_.name = dir.empty() ? std::string(kShippedSetName) : ReadSetDescription(chosenSet_.dir).name;
  chosenSet_.firstLevel = firstLevel;
  // A chosen set replaces the one level of --level.
  chosenSet_.levelPicture.clear();
  chosenSet_.pending = true;
  if (session_.game.State == stIdle && !mazes_.Played()) TakeChosenSet();
}

void GameWindow::SetInstaller(std::function<void(QWidget& parent)> installer) { installer_ = std::move(installer); }

void GameWindow::TakeChosenSet() {
  if (!chosenSet_.pending) return;
  PlayChosenSet();
}

void GameWindow::PlayChosenSet() {
  chosenSet_.pending = false;
  session_.folders.SingleLevelPicture = chosenSet_.levelPicture;
  session_.folders.UseSet(chosenSet_.dir);
  session_.game.LevelCount = CountGameLevels(session_.folders);
  session_.game.FirstLevel = chosenSet_.firstLevel;
}

void GameWindow::PlayRandomMazes() {
  // A game of the player's running ends only when the player says so; a replay being watched
  // stops first.
  if (!AskToEndGame()) return;
  StopWatching();
  mazes_.Enter(session_);
  scores_.PlayOn(std::string(kRandomMazesScoreKey));
  // Recorded as any game is, its levels named by the seed.
  StartRecordedGame();
  UpdateTitle();
}

void GameWindow::LeaveRandomMazes() {
  if (!mazes_.Played()) return;
  mazes_.Leave(session_);
  PlayChosenSet();
  UpdateTitle();
}

void GameWindow::RecordGames(bool on) { recorder_->RecordGames(on); }

void GameWindow::StartRecordedGame() { recorder_->StartGame(chosenSet_.name); }

void GameWindow::StartWithChosenSet() {
  StopWatching();
  LeaveRandomMazes();
  TakeChosenSet();
  // The one level of --level is no game of the set: its scores go to its own table.
  scores_.PlayOn(session_.folders, chosenSet_.key);
  StartRecordedGame();
}

void GameWindow::ChooseLevelSet() {
  StopWatching();
  if (!setDialog_) {
    // The game's own set and the user's; a set given on the command line from elsewhere is
    // listed after the game's own. Counted only: the dialog checks the levels off this thread.
    auto lister = [this] {
      std::vector<LevelSetEntry> sets = ListLevelSets(session_.folders.AppDir + "levels/", UserSetsDir(),
                                                      SetLevels::Counted);
      bool listed = chosenSet_.dir.empty();
      for (const LevelSetEntry& set : sets) listed = listed || set.dir == chosenSet_.dir;
      if (!listed) sets.insert(sets.begin() + 1, ReadLevelSet(chosenSet_.dir, chosenSet_.key, SetLevels::Counted));
      return sets;
    };
    LevelSetDialog::Installer install;
    if (installer_) install = [this](QWidget& parent) { installer_(parent); };
    setDialog_ = new LevelSetDialog(lister, install, levelChecks_, this);
  }
  LevelSetEntry chosen;
  bool ok = false;
  {
    const GameHold hold(session_);
    ok = setDialog_->Choose(chosenSet_.dir, *this, chosen);
  }
  if (!ok || chosen.dir == chosenSet_.dir) return;
  UseLevelSet(chosen.key.empty() ? std::string() : chosen.dir, chosen.key);
  if (stores_.choices) stores_.choices->SaveLevelSet(QString::fromStdString(chosen.key));
}

}  // namespace munchy::game::ui
