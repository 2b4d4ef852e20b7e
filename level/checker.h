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
  Severity severity;
  int column;  // 1..19, or 0 when the problem is not one cell's
  int row;     // 1..13, or 0
  std::string reason;
};

std::vector<LevelProblem> CheckLevel(const LevelRows& rows);

// True when no problem is an Error.
bool IsPlayable(const std::vector<LevelProblem>& problems);

// "column 3, row 5: ..." one problem a line.
std::string DescribeProblems(const std::vector<LevelProblem>& problems);

}  // namespace munchy::level
