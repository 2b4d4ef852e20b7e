#pragma once
// The game's rules: the state machine and its transitions, power mode, the ticks, eating
// pills, the status bar and level loading, each on a session (game/rules/session.h). Called by
// the commands (game/rules/command.h), which the game window's handlers and timers send, and by
// tests.

#include <cstdint>
#include <string>

#include "game/rules/asset_folders.h"
#include "game/rules/session.h"

// Transitions and timers.
void StartGame(Session& s);
void EndGame(Session& s);
void PauseGame(Session& s);
void ResumeGame(Session& s);
void LoseLife(Session& s);
void NextLevel(Session& s);
void CompleteGame(Session& s);
void StartPowerMode(Session& s);
void StopPowerMode(Session& s);
void GameTick(Session& s);
void PowerTick(Session& s);

// The parts of a tick. Ghost i (from 1 to 4) steps; touching the hero scores 50 in power
// mode and costs a life otherwise; then it chooses its way. The hero steps and eats the pill
// of the cell it stops on.
void GhostTurn(Session& s, int i);
void PlayerTurn(Session& s);

// Menu handlers of the Game and Help menus.
void Start1Click(Session& s);
void End1Click(Session& s);
void Pause1Click(Session& s);
void About1Click(Session& s);
void HighScores1Click(Session& s);

// The player left the game for another application or minimised it: a running game pauses
// as Game > Pause pauses it, and resumes only through Game > Pause.
void PauseOnLeaving(Session& s);

// The number of levels a game plays: 1 with a single level picture, else the levels in the
// levels folder.
int CountGameLevels(const AssetFolders& folders);

// The picture and data file of level n: the single level picture and the data file beside
// it, else "gridN.jpg" and "gridN.dat" in the levels folder.
void LevelFiles(const AssetFolders& folders, int n, std::string& picture, std::string& data);

// Level N's picture into the three playfield bitmaps, then its data file. False on failure,
// with a plain-words reason naming the level's files in error.
bool LoadLevel(Session& s, int n, std::string& error);

// The hero eats the pill of cell (column, row): score, sounds, power mode, level end.
void EatPill(Session& s, int row, int column);

// The status bar.
std::string PadNumber(std::int32_t number);
void UpdateStatus(Session& s);
