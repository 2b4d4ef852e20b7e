#pragma once
// The level checker: every breach of the rules a playable level keeps, each with its cell, a
// reason in plain English words and what that reason is made of (its kind and the direction,
// count or code it names), from which the editor words it in the language its windows show.
// The editor and MunED --check show them, the game names a level's first error; the picture
// generator requires none.

#include <string>
#include <vector>

#include "level/cells.h"

namespace munchy::level {

// What a problem is, one kind a sentence of its reason.
enum class ProblemKind {
  Other,               // only the reason says
  RowShort,            // count: the cell codes the row holds
  RowLong,             // count: the characters the row holds
  NotACellCode,        // code
  OpensOutside,        // direction: the side that opens
  OpensIntoNonMaze,    // direction
  OpensIntoBadCode,    // direction
  OneWayPassage,       // direction
  DeadEnd,             // direction: the only side that opens
  PlayerStartNotMaze,  //
  GhostStartClosed,    //
  Unreachable,         //
};

struct LevelProblem {
  enum Severity { Error, Warning };
  Severity severity;
  int column;  // 1..19, or 0 when the problem is not one cell's
  int row;     // 1..13, or 0
  std::string reason;
  ProblemKind kind = ProblemKind::Other;
  int direction = 0;  // dirUp, dirRight, dirDown or dirLeft where the kind names one
  int count = 0;
  char code = 0;
};

std::vector<LevelProblem> CheckLevel(const LevelRows& rows);

// True when no problem is an Error.
bool IsPlayable(const std::vector<LevelProblem>& problems);

// "column 3, row 5: ..." one problem a line.
std::string DescribeProblems(const std::vector<LevelProblem>& problems);

}  // namespace munchy::level
