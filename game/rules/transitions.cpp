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

void ShowDialog(Session& s, MessageKind kind) {
  // A dialog whose picture cannot be loaded shows without it; the transition goes on.
  CountDialog(s);
  (void)s.host.ShowMessageDialog(kind);
}

// The game stops and the window shows the title picture: power mode off, timers off,
// music stopped. Used whenever play cannot go on.
void GoIdle(Session& s, bool repaint) {
  StopPowerMode(s);
  s.game.State = stIdle;
  SetGameTimer(s, false);
  StopMusic(s);
  if (repaint) s.host.RepaintWindow();
}

// A finished game goes into the high score table, unless it began past level 1.
void RecordFinishedGame(Session& s) {
  if (s.game.FirstLevel == 1) {
    // The window may ask for the player's name in a dialog of its own.
    CountDialog(s);
    s.host.RecordScore(s.game.Score, s.game.Level);
  }
}

// Loads the level and reports a failure to the player. False when play cannot go on.
bool LoadLevelOrSay(Session& s, int n) {
  std::string error;
  if (LoadLevel(s, n, error)) return true;
  CountDialog(s);
  s.host.ShowError(error);
  return false;
}

enum class StartResult { Started, LevelFailed, SpritesFailed };

StartResult StartNewGame(Session& s) {
  // A game still running gives up its countdown, its ticks and its music first.
  if (s.game.State != stIdle) {
    StopPowerMode(s);
    SetGameTimer(s, false);
    StopMusic(s);
  }
  s.host.SetPauseChecked(false);
  s.game = Game::NewGame(s.game);
  std::string error;
  if (!LoadSprites(s, error)) {
    CountDialog(s);
    s.host.ShowError(error);
    return StartResult::SpritesFailed;
  }
  ResetActors(s);
  if (!LoadLevelOrSay(s, s.game.Level)) {
    GoIdle(s, false);
    return StartResult::LevelFailed;
  }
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
  // A sprite that cannot be loaded ends the command before its repaint.
  if (StartNewGame(s) != StartResult::SpritesFailed) s.host.RepaintWindow();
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
  if (s.host.PauseChecked()) {
    ResumeGame(s);
    s.host.SetPauseChecked(false);
  } else {
    PauseGame(s);
    s.host.SetPauseChecked(true);
  }
}

void AboutCommand(Session& s) {
  const bool pausedHere = s.game.State == stPlaying;
  if (pausedHere) PauseGame(s);
  CountDialog(s);
  s.host.ShowAbout();
  if (pausedHere) ResumeGame(s);
}

void HighScoresCommand(Session& s) {
  // Held like the about box: no timer runs while the table is open.
  const bool pausedHere = s.game.State == stPlaying;
  if (pausedHere) PauseGame(s);
  CountDialog(s);
  s.host.ShowHighScores();
  if (pausedHere) ResumeGame(s);
}

void PauseOnLeaving(Session& s) {
  if (s.game.State != stPlaying) return;
  PauseGame(s);
  s.host.SetPauseChecked(true);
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
    ShowDialog(s, mkLifeLost);
    ResetActors(s);
    const Rect whole{0, 0, s.pictures.PlayfieldImage.Width(), s.pictures.PlayfieldImage.Height()};
    s.pictures.FrameImage.CopyRect(whole, s.pictures.PlayfieldImage, whole, SRCCOPY);
    RedrawPills(s);
    s.game.State = stPlaying;
    s.host.RepaintWindow();
    SetGameTimer(s, true);
  } else {
    StopMusic(s);
    PlaySoundEffect(s, sfxDead);
    ShowDialog(s, mkGameOver);
    RecordFinishedGame(s);
    EndGame(s);
  }
}

void CompleteGame(Session& s) {
  s.game.State = stIdle;
  SetGameTimer(s, false);
  PlaySoundEffect(s, sfxGameDone);
  ShowDialog(s, mkGameComplete);
  RecordFinishedGame(s);
  EndGame(s);
}

void NextLevel(Session& s) {
  s.game.State = stSuspended;
  SetGameTimer(s, false);
  s.game = Game::NextLevelOf(s.game);
  UpdateStatus(s);
  ResetActors(s);
  StopMusic(s);
  if (!LoadLevelOrSay(s, s.game.Level)) {
    // Never play on a partly loaded level: back to the title.
    GoIdle(s, true);
    return;
  }
  LayPills(s);
  StopPowerMode(s);
  LoadMusic(s);
  s.host.RepaintWindow();
  SetGameTimer(s, true);
  s.game.State = stPlaying;
  StartMusic(s);
}

void StartPowerMode(Session& s) {
  s.game.PowerTag = 0;
  s.game.PowerMode = true;
  s.host.SetPowerLabelVisible(true);
  UpdateStatus(s);
  // A timer already running keeps its period: only the count starts again.
  SetPowerTimer(s, true);
}

void StopPowerMode(Session& s) {
  SetPowerTimer(s, false);
  s.game.PowerTag = 0;
  s.game.PowerMode = false;
  s.host.SetPowerLabelVisible(false);
}

void GameTick(Session& s) {
  if (s.game.State != stPlaying) return;
  // A lost last life leaves the game idle: then nobody else moves in this tick.
  for (int i = 1; i <= 4; ++i)
    if (s.game.State != stIdle) GhostTurn(s, i);
  if (s.game.State != stIdle) PlayerTurn(s);
}

void GhostTurn(Session& s, int i) {
  if (i < 1 || i > 4) return;
  if (MoveGhost(s, i)) {
    if (s.game.PowerMode) {
      s.game.Score += 50;
      UpdateStatus(s);
    } else {
      LoseLife(s);
    }
  }
  // After a lost life the ghost stands at its start place, and chooses its way from there.
  ChooseGhostDirection(s, i);
}

void PlayerTurn(Session& s) {
  if (const std::optional<PillCell> pill = MovePlayer(s)) EatPill(s, pill->row, pill->column);
}

void PowerTick(Session& s) {
  s.game.PowerTag += 1;
  UpdateStatus(s);
  if (s.game.PowerTag > kPowerSeconds) StopPowerMode(s);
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
    ShowDialog(s, mkLevelComplete);
    NextLevel(s);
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
