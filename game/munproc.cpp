// The game's spine: its state value, counters and timers, and every transition between
// playing, held and idle, with power mode, lost lives, completed levels and the status bar.

#include "game/munproc.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "game/munproc2.h"
#include "game/munsound.h"
#include "game/munvar.h"
#include "level/levelfile.h"

namespace {

constexpr int kPowerSeconds = 10;

void SetGameTimer(bool on) {
  game.GameTimerEnabled = on;
  Host->EnableGameTimer(on);
}

void SetPowerTimer(bool on) {
  game.PowerTimerEnabled = on;
  Host->EnablePowerTimer(on);
}

void ShowDialog(MessageKind kind) {
  // A dialog whose picture cannot be loaded shows without it; the transition goes on.
  (void)Host->ShowMessageDialog(kind);
}

// The game stops and the window shows the title picture: power mode off, timers off,
// music stopped. Used whenever play cannot go on.
void GoIdle(bool repaint) {
  StopPowerMode();
  game.State = stIdle;
  SetGameTimer(false);
  StopMusic();
  if (repaint) Host->RepaintWindow();
}

// Why the data file of a level could not be read: missing, unreadable or short.
// Loads the level and reports a failure to the player. False when play cannot go on.
bool LoadLevelOrSay(int n) {
  std::string error;
  if (LoadLevel(n, error)) return true;
  Host->ShowError(error);
  return false;
}

enum class StartResult { Started, LevelFailed, SpritesFailed };

StartResult StartNewGame() {
  // A game still running gives up its countdown, its ticks and its music first.
  if (game.State != stIdle) {
    StopPowerMode();
    SetGameTimer(false);
    StopMusic();
  }
  Host->SetPauseChecked(false);
  game = Game::NewGame(game);
  std::string error;
  if (!LoadSprites(error)) {
    Host->ShowError(error);
    return StartResult::SpritesFailed;
  }
  ResetActors();
  if (!LoadLevelOrSay(game.Level)) {
    GoIdle(false);
    return StartResult::LevelFailed;
  }
  LayPills();
  StopPowerMode();
  LoadMusic();
  SetGameTimer(true);
  game.State = stPlaying;
  StartMusic();
  return StartResult::Started;
}

}  // namespace

void StartGame() { (void)StartNewGame(); }

void Start1Click() {
  // A sprite that cannot be loaded ends the command before its repaint.
  if (StartNewGame() != StartResult::SpritesFailed) Host->RepaintWindow();
}

void EndGame() { GoIdle(true); }

void End1Click() { EndGame(); }

void PauseGame() {
  if (game.State != stPlaying) return;
  game.State = stSuspended;
  SetGameTimer(false);
  SetPowerTimer(false);
  PauseMusic();
}

void ResumeGame() {
  if (game.State != stSuspended) return;
  // The countdown starts a fresh second: what ran before the pause does not count.
  if (game.PowerMode) SetPowerTimer(true);
  game.State = stPlaying;
  SetGameTimer(true);
  ResumeMusic();
}

void Pause1Click() {
  if (game.State == stIdle) return;
  if (Host->PauseChecked()) {
    ResumeGame();
    Host->SetPauseChecked(false);
  } else {
    PauseGame();
    Host->SetPauseChecked(true);
  }
}

void About1Click() {
  const bool pausedHere = game.State == stPlaying;
  if (pausedHere) PauseGame();
  Host->ShowAbout();
  if (pausedHere) ResumeGame();
}

void HighScores1Click() {
  // Held like the about box: no timer runs while the table is open.
  const bool pausedHere = game.State == stPlaying;
  if (pausedHere) PauseGame();
  Host->ShowHighScores();
  if (pausedHere) ResumeGame();
}

void PauseOnLeaving() {
  if (game.State != stPlaying) return;
  PauseGame();
  Host->SetPauseChecked(true);
}

void LoseLife() {
  StopPowerMode();
  SetGameTimer(false);
  game.State = stSuspended;
  game.Score += game.Level * 25;
  game.Lives -= 1;
  UpdateStatus();
  if (game.Lives > 0) {
    PlaySoundEffect(sfxLifeLost);
    ShowDialog(mkLifeLost);
    ResetActors();
    const Rect whole{0, 0, pictures.PlayfieldImage.Width(), pictures.PlayfieldImage.Height()};
    pictures.FrameImage.CopyRect(whole, pictures.PlayfieldImage, whole, SRCCOPY);
    RedrawPills();
    game.State = stPlaying;
    Host->RepaintWindow();
    SetGameTimer(true);
  } else {
    StopMusic();
    PlaySoundEffect(sfxDead);
    ShowDialog(mkGameOver);
    Host->RecordScore(game.Score, game.Level);
    EndGame();
  }
}

void CompleteGame() {
  game.State = stIdle;
  SetGameTimer(false);
  PlaySoundEffect(sfxGameDone);
  ShowDialog(mkGameComplete);
  Host->RecordScore(game.Score, game.Level);
  EndGame();
}

void NextLevel() {
  game.State = stSuspended;
  SetGameTimer(false);
  game = Game::NextLevelOf(game);
  UpdateStatus();
  ResetActors();
  StopMusic();
  if (!LoadLevelOrSay(game.Level)) {
    // Never play on a partly loaded level: back to the title.
    GoIdle(true);
    return;
  }
  LayPills();
  StopPowerMode();
  LoadMusic();
  Host->RepaintWindow();
  SetGameTimer(true);
  game.State = stPlaying;
  StartMusic();
}

void StartPowerMode() {
  game.PowerTag = 0;
  game.PowerMode = true;
  Host->SetPowerLabelVisible(true);
  UpdateStatus();
  // A timer already running keeps its period: only the count starts again.
  SetPowerTimer(true);
}

void StopPowerMode() {
  SetPowerTimer(false);
  game.PowerTag = 0;
  game.PowerMode = false;
  Host->SetPowerLabelVisible(false);
}

void GameTick() {
  if (game.State != stPlaying) return;
  // A lost last life leaves the game idle: then nobody else moves in this tick.
  for (int i = 1; i <= 4; ++i)
    if (game.State != stIdle) MoveGhost(i);
  if (game.State != stIdle) MovePlayer();
}

void PowerTick() {
  game.PowerTag += 1;
  UpdateStatus();
  if (game.PowerTag > kPowerSeconds) StopPowerMode();
}

int CountGameLevels() { return folders.SingleLevelPicture.empty() ? CountLevels(folders.LevelsDir) : 1; }

void LevelFiles(int n, std::string& picture, std::string& data) {
  if (!folders.SingleLevelPicture.empty()) {
    picture = folders.SingleLevelPicture;
    data = DataFileNameFor(folders.SingleLevelPicture);
    return;
  }
  const std::string base = LevelBase(folders.LevelsDir, n);
  picture = base + ".jpg";
  data = base + ".dat";
}

bool LoadLevel(int n, std::string& error) {
  std::string jpg, dat;
  LevelFiles(n, jpg, dat);
  const std::string what = "Level " + std::to_string(n) + " cannot be loaded from " + jpg + " and " + dat + ": ";

  std::error_code ec;
  const bool pictureThere = std::filesystem::exists(jpg, ec);
  if (ec) {
    // Not missing: the folder does not let the game look (no search permission, say).
    error = what + "the level folder cannot be read (" + ec.message() + ")";
    return false;
  }
  if (!pictureThere) {
    error = what + (std::filesystem::exists(dat, ec) ? "the picture is missing" : "both files are missing");
    return false;
  }
  for (Bitmap* target : {&pictures.LevelImage, &pictures.PlayfieldImage, &pictures.FrameImage}) {
    std::string reason;
    if (!LoadPicture(jpg, *target, reason)) {
      error = what + "the picture cannot be loaded (" + reason + ")";
      return false;
    }
  }
  int total = game.PillsTotal;
  std::string reason;
  if (!LoadLevelData(dat, folders.AudioDir, game.MusicFile, game.WallRows, total, reason)) {
    error = what + reason;
    return false;
  }
  game.PillsTotal = total;
  return true;
}

void EatPill(int row, int column) {
  const bool power = game.PillGrid[row][column] == '#';
  game.PillGrid[row][column] = ' ';
  ErasePill(column, row);
  game.PillsEaten += 1;
  game.Score += 100;
  UpdateStatus();
  if (game.PillsEaten == game.PillsTotal) {
    // The last pill ends the level: it never plays a pill sound or starts power mode.
    StopPowerMode();
    game.State = stSuspended;
    SetGameTimer(false);
    if (game.Level >= game.LevelCount) {
      CompleteGame();
      return;
    }
    PlaySoundEffect(sfxLevelDone);
    ShowDialog(mkLevelComplete);
    NextLevel();
    return;
  }
  if (power) {
    StartPowerMode();
    PlaySoundEffect(sfxPowerPill);
  } else {
    PlaySoundEffect(sfxPickup);
  }
}

std::string PadNumber(std::int32_t number) {
  // The sign stays in front: -7 reads "-007", like 7 reads "007".
  const bool negative = number < 0;
  const std::int64_t magnitude = negative ? -static_cast<std::int64_t>(number) : number;
  std::string digits = std::to_string(magnitude);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

void UpdateStatus() {
  Host->SetLabelText(LivesLabel, std::to_string(game.Lives));
  Host->SetLabelText(ScoreLabel, std::to_string(game.Score));
  Host->SetLabelText(PillsLabel, PadNumber(game.PillsEaten) + "/" + PadNumber(game.PillsTotal));
  Host->SetLabelText(LevelLabel, std::to_string(game.Level));
  if (Host->PowerLabelVisible()) Host->SetLabelText(PowerLabel, std::to_string(kPowerSeconds - game.PowerTag));
}
