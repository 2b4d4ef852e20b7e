#pragma once
// The game's transitions on a session: start, pause, lost lives, levels, power mode, the ticks
// and eating pills. Run by the commands (game/rules/command.h) and by tests. A transition that
// shows a box (a lost life, the game's end, a completed level or game, an error, About, High
// Scores) does every step up to it, the timers off first, leaves the game waiting on it
// (Game::Waiting) and ends there; AnswerCommand, the box's answer, runs the steps after it.

#include "game/rules/session.h"

namespace munchy::game {

// Transitions and timers. EndGame also leaves whatever box the game waited on unanswered.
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
// mode and costs a life otherwise, whose box stops the tick: the ghost's choice of way and the
// turns after it come with the box's answer; else it chooses its way. The hero steps and eats the
// pill of the cell it stops on.
void GhostTurn(Session& s, int i);
void PlayerTurn(Session& s);

// The commands of the Game and Help menus, as Apply runs them.
void StartCommand(Session& s);
void EndCommand(Session& s);
void PauseCommand(Session& s);
void AboutCommand(Session& s);
void HighScoresCommand(Session& s);
// The player closed box: when the game waits on it, the rest of the transition that showed it
// runs, in the order it always ran, and the rest of a tick it stopped; any other box changes
// nothing.
void AnswerCommand(Session& s, Box box);

// The player left the game for another application or minimised it: a running game pauses
// as Game > Pause pauses it, and resumes only through Game > Pause.
void PauseOnLeaving(Session& s);

// The hero eats the pill at row, column (both from 1): score, sounds, power mode, level end.
void EatPill(Session& s, int row, int column);

}  // namespace munchy::game
