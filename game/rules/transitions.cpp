// The game's spine: its state value, counters and timers, and every transition between
// playing, held and idle, with power mode, lost lives, completed levels and the status bar.

#include "game/rules/transitions.h"

#include <cstdint>
#include <optional>
#include <string>

#include "game/rules/level_loading.h"
#include "game/rules/movement.h"
#include "game/rules/playfield.h"
#include "game/rules/session.h"
#include "game/rules/sound.h"
#include "game/rules/status_bar.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace munchy::game {

namespace {

void SetGameTimer(Session& s, bool on) {
  s.game.GameTimerEnabled = on;
  s.host.EnableGameTimer(on);
}

void SetPowerTimer(Session& s, bool on) {
  s.game.PowerTimerEnabled = on;
  s.host.EnablePowerTimer(on);
}

// The game now waits on box, shown by the host; its answer goes on with then where the box alone
// does not say how.
void Wait(Session& s, Box box, Game::AfterAnswer then) {
  s.game.Waiting = box;
  s.game.Then = then;
}

// Game > Pause's mark, kept in the game and shown by the host.
void MarkPaused(Session& s, bool marked) {
  s.game.PauseMarked = marked;
  s.host.ShowPauseMark(marked);
}

// A dialog whose picture cannot be loaded shows without it; the game waits on it all the same.
void ShowMessage(Session& s, Box box) {
  Wait(s, box, Game::AfterAnswer::Nothing);
  (void)s.host.ShowMessageDialog(MessageOf(box));
}

void ShowErrorBox(Session& s, const std::string& text, Game::AfterAnswer then) {
  Wait(s, Box::Error, then);
  s.host.ShowError(text);
}

// The game stops and the window shows the title picture: power mode off, timers off,
// music stopped, no box waited on. Used whenever play cannot go on.
void GoIdle(Session& s, bool repaint) {
  StopPowerMode(s);
  s.game.State = stIdle;
  s.game.Waiting = Box::None;
  s.game.Then = Game::AfterAnswer::Nothing;
  SetGameTimer(s, false);
  StopMusic(s);
  if (repaint) s.host.RepaintWindow();
}

// A finished game goes into the high score table, unless it began past level 1, and the title
// comes back: after a box first when the score could not be kept.
void EndFinishedGame(Session& s) {
  if (s.game.FirstLevel == 1) {
    const std::string trouble = s.host.RecordScore(s.game.Score, s.game.Level);
    if (!trouble.empty()) {
      ShowErrorBox(s, trouble, Game::AfterAnswer::Title);
      return;
    }
  }
  EndGame(s);
}

// Loads the level, or shows why it cannot be loaded: play never goes on on a partly loaded level,
// and the box's answer brings the title back. False when play cannot go on.
bool LoadLevelOrSay(Session& s, int n) {
  std::string error;
  if (LoadLevel(s, n, error)) return true;
  ShowErrorBox(s, error, Game::AfterAnswer::Title);
  return false;
}

// The turns of a tick from ghost first's on, then the hero's, each only while the game is not
// idle; a box shown in one stops the rest until it is answered.
void PlayTickFrom(Session& s, int first) {
  for (int i = first; i <= 4; ++i) {
    if (s.game.State != stIdle) GhostTurn(s, i);
    if (s.game.Waiting != Box::None) return;
  }
  if (s.game.State != stIdle) PlayerTurn(s);
}

// After the answer of a box a ghost's touch showed in a tick: that ghost chooses its way (from
// its start place, or where the game ended) and the tick's other turns follow.
void FinishTick(Session& s) {
  const int ghost = s.game.TickGhost;
  if (ghost == 0) return;
  s.game.TickGhost = 0;
  ChooseGhostDirection(s, ghost);
  PlayTickFrom(s, ghost + 1);
}

// A life lost with lives left, once its box is answered: the actors back at their start places on
// the playfield with the pills left, and play on.
void PlayOnAfterLostLife(Session& s) {
  ResetActors(s);
  const Rect whole{0, 0, s.pictures.PlayfieldImage.Width(), s.pictures.PlayfieldImage.Height()};
  s.pictures.FrameImage.CopyRect(whole, s.pictures.PlayfieldImage, whole, SRCCOPY);
  RedrawPills(s);
  s.game.State = stPlaying;
  s.host.RepaintWindow();
  SetGameTimer(s, true);
}

enum class StartResult { Started, LevelFailed, SpritesFailed };

StartResult StartNewGame(Session& s) {
  // A game still running gives up its countdown, its ticks and its music first.
  if (s.game.State != stIdle) {
    StopPowerMode(s);
    SetGameTimer(s, false);
    StopMusic(s);
  }
  MarkPaused(s, false);
  s.game = Game::NewGame(s.game);
  std::string error;
  if (!LoadSprites(s, error)) {
    // The game stays as it is under the box and after it: no title, no repaint.
    ShowErrorBox(s, error, Game::AfterAnswer::Nothing);
    return StartResult::SpritesFailed;
  }
  ResetActors(s);
  // The box's answer brings the title back.
  if (!LoadLevelOrSay(s, s.game.Level)) return StartResult::LevelFailed;
  LayPills(s);
  StopPowerMode(s);
  LoadMusic(s);
  SetGameTimer(s, true);
  s.game.State = stPlaying;
  StartMusic(s);
  return StartResult::Started;
}

}  // namespace

void StartGame(Session& s) { (void)StartNewGame(s); }

void StartCommand(Session& s) {
  // A start that shows a box repaints with its answer, or not at all (sprites that cannot be loaded).
  if (StartNewGame(s) == StartResult::Started) s.host.RepaintWindow();
}

void EndGame(Session& s) { GoIdle(s, true); }

void EndCommand(Session& s) { EndGame(s); }

void PauseGame(Session& s) {
  if (s.game.State != stPlaying) return;
  s.game.State = stSuspended;
  SetGameTimer(s, false);
  SetPowerTimer(s, false);
  PauseMusic(s);
}

void ResumeGame(Session& s) {
  if (s.game.State != stSuspended) return;
  // The countdown starts a fresh second: what ran before the pause does not count.
  if (s.game.PowerMode) SetPowerTimer(s, true);
  s.game.State = stPlaying;
  SetGameTimer(s, true);
  ResumeMusic(s);
}

void PauseCommand(Session& s) {
  if (s.game.State == stIdle) return;
  if (s.game.PauseMarked) {
    ResumeGame(s);
    MarkPaused(s, false);
  } else {
    PauseGame(s);
    MarkPaused(s, true);
  }
}

// No timer runs while the about box or the table is open: a game that plays is paused for it, and
// plays on at its answer.
Game::AfterAnswer HoldForBox(Session& s) {
  if (s.game.State != stPlaying) return Game::AfterAnswer::Nothing;
  PauseGame(s);
  return Game::AfterAnswer::PlayOn;
}

void AboutCommand(Session& s) {
  Wait(s, Box::About, HoldForBox(s));
  s.host.ShowAbout();
}

void HighScoresCommand(Session& s) {
  Wait(s, Box::HighScores, HoldForBox(s));
  s.host.ShowHighScores();
}

void AnswerCommand(Session& s, Box box) {
  if (box == Box::None || box != s.game.Waiting) return;
  const Game::AfterAnswer then = s.game.Then;
  s.game.Waiting = Box::None;
  s.game.Then = Game::AfterAnswer::Nothing;
  switch (box) {
    case Box::LifeLost: PlayOnAfterLostLife(s); break;
    case Box::GameOver:
    case Box::GameComplete: EndFinishedGame(s); break;
    case Box::LevelComplete: NextLevel(s); break;
    case Box::Error:
      if (then == Game::AfterAnswer::Title) EndGame(s);
      break;
    case Box::About:
    case Box::HighScores:
      if (then == Game::AfterAnswer::PlayOn) ResumeGame(s);
      break;
    case Box::None: break;
  }
  if (s.game.Waiting == Box::None) FinishTick(s);
}

void PauseOnLeaving(Session& s) {
  if (s.game.State != stPlaying) return;
  PauseGame(s);
  MarkPaused(s, true);
}

void LoseLife(Session& s) {
  StopPowerMode(s);
  SetGameTimer(s, false);
  s.game.State = stSuspended;
  s.game.Score += s.game.Level * 25;
  s.game.Lives -= 1;
  UpdateStatus(s);
  if (s.game.Lives > 0) {
    PlaySoundEffect(s, sfxLifeLost);
    ShowMessage(s, Box::LifeLost);
  } else {
    StopMusic(s);
    PlaySoundEffect(s, sfxDead);
    ShowMessage(s, Box::GameOver);
  }
}

void CompleteGame(Session& s) {
  s.game.State = stIdle;
  SetGameTimer(s, false);
  PlaySoundEffect(s, sfxGameDone);
  ShowMessage(s, Box::GameComplete);
}

void NextLevel(Session& s) {
  s.game.State = stSuspended;
  SetGameTimer(s, false);
  s.game = Game::NextLevelOf(s.game);
  UpdateStatus(s);
  ResetActors(s);
  StopMusic(s);
  if (!LoadLevelOrSay(s, s.game.Level)) return;
  LayPills(s);
  StopPowerMode(s);
  LoadMusic(s);
  s.host.RepaintWindow();
  SetGameTimer(s, true);
  s.game.State = stPlaying;
  StartMusic(s);
}

void StartPowerMode(Session& s) {
  s.game.PowerSecondsPassed = 0;
  s.game.PowerMode = true;
  s.host.SetPowerLabelVisible(true);
  UpdateStatus(s);
  // A timer already running keeps its period: only the count starts again.
  SetPowerTimer(s, true);
}

void StopPowerMode(Session& s) {
  SetPowerTimer(s, false);
  s.game.PowerSecondsPassed = 0;
  s.game.PowerMode = false;
  s.host.SetPowerLabelVisible(false);
}

void GameTick(Session& s) {
  if (s.game.State != stPlaying) return;
  // A lost last life leaves the game idle: then nobody else moves in this tick.
  PlayTickFrom(s, 1);
}

void GhostTurn(Session& s, int i) {
  if (i < 1 || i > 4) return;
  if (MoveGhost(s, i)) {
    if (s.game.PowerMode) {
      s.game.Score += 50;
      UpdateStatus(s);
    } else {
      // After a lost life the ghost stands at its start place, and chooses its way from there
      // once the box is answered.
      s.game.TickGhost = i;
      LoseLife(s);
      return;
    }
  }
  ChooseGhostDirection(s, i);
}

void PlayerTurn(Session& s) {
  if (const std::optional<PillCell> pill = MovePlayer(s)) EatPill(s, pill->row, pill->column);
}

void PowerTick(Session& s) {
  s.game.PowerSecondsPassed += 1;
  UpdateStatus(s);
  if (s.game.PowerSecondsPassed > kPowerSeconds) StopPowerMode(s);
}

void EatPill(Session& s, int row, int column) {
  const bool power = s.game.PillGrid[row][column] == '#';
  s.game.PillGrid[row][column] = ' ';
  ErasePill(s.pictures, column, row);
  s.game.PillsEaten += 1;
  s.game.Score += 100;
  UpdateStatus(s);
  if (s.game.PillsEaten == s.game.PillsTotal) {
    // The last pill ends the level: it never plays a pill sound or starts power mode.
    StopPowerMode(s);
    s.game.State = stSuspended;
    SetGameTimer(s, false);
    if (s.game.Level >= s.game.LevelCount) {
      CompleteGame(s);
      return;
    }
    PlaySoundEffect(s, sfxLevelDone);
    ShowMessage(s, Box::LevelComplete);
    return;
  }
  if (power) {
    StartPowerMode(s);
    PlaySoundEffect(s, sfxPowerPill);
  } else {
    PlaySoundEffect(s, sfxPickup);
  }
}

}  // namespace munchy::game
