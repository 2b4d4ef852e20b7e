#pragma once
// The game's rules: the state machine and its transitions, power mode, the hero, the pills,
// the ghosts and level loading. Called by the game window's handlers and timers.

#include <string>

#include "game/muntype.h"

// Transitions and timers.
void StartGame();
void EndGame();
void PauseGame();
void ResumeGame();
void LoseLife();
void NextLevel();
void CompleteGame();
void StartPowerMode();
void StopPowerMode();
void GameTick();
void PowerTick();

// Menu handlers of the Game and Help menus.
void Start1Click();
void End1Click();
void Pause1Click();
void About1Click();
void HighScores1Click();

// The player left the game for another application or minimised it: a running game pauses
// as Game > Pause pauses it, and resumes only through Game > Pause.
void PauseOnLeaving();

// The number of levels a game plays: 1 with SingleLevelPicture, else the levels in LevelsDir.
int CountGameLevels();

// The picture and data file of level n: SingleLevelPicture and the data file beside it, else
// "gridN.jpg" and "gridN.dat" in LevelsDir.
void LevelFiles(int n, std::string& picture, std::string& data);

// Level N's picture into the three playfield bitmaps, then its data file. False on failure,
// with a plain-words reason naming the level's files in error.
bool LoadLevel(int n, std::string& error);

// The hero eats the pill of cell (column, row): score, sounds, power mode, level end.
void EatPill(int row, int column);

// The status bar.
std::string PadNumber(std::int32_t number);
void UpdateStatus();
