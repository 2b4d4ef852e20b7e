#pragma once
// The level checker: every breach of the rules a playable level keeps, each with its cell
// and a reason in plain words. The editor and MunED --check show them; the picture generator
// requires none.

#include <string>
#include <vector>

#include "level/cells.h"

namespace munchy::level {

struct LevelProblem {
  enum Severity { Error, Warning };
  // Which rule the level breaks, for a reader that says it in words of its own (the editor's
  // translated words, its grid's marks).
  enum Kind {
    ShortRow,        // count: the codes the row holds
    LongRow,         // count: the characters the row holds
    NotACellCode,    // code: the character
    OpensOutside,    // dir: the side that leads out of the grid
    OpensToNonMaze,  // dir: the side toward a cell of code "0"
    OpensToBadCode,  // dir: the side toward a character that is no cell code
    OneWay,          // dir: the side whose neighbour does not open back
    DeadEnd,         // dir: the one side open
    PlayerStartClosed,
    GhostStartClosed,
    Unreachable,
  };
  Severity severity;
  int column;  // 1..19, or 0 when the problem is not one cell's
  int row;     // 1..13, or 0
  std::string reason;
  Kind kind = Unreachable;
  int dir = dirNone;
  int count = 0;
  char code = 0;
};

std::vector<LevelProblem> CheckLevel(const LevelRows& rows);

// True when no problem is an Error.
bool IsPlayable(const std::vector<LevelProblem>& problems);

// "column 3, row 5: ..." one problem a line.
std::string DescribeProblems(const std::vector<LevelProblem>& problems);

}  // namespace munchy::level
