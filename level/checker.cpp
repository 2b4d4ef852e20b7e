/*
 * Checks a level grid in four passes that share one problem list: row lengths, the passages of
 * each cell, the two start cells, then a breadth-first walk from the player's start. Problems come
 * out in that order, cells row by row. The passes don't stop at a problem, so one cell can be
 * reported more than once. Errors make a level unplayable, while warnings are only reported; the
 * text form is built from the finished list.
 */
#include "level/checker.h"

#include <array>
#include <queue>

#include "level/cells.h"

namespace munchy::level {

namespace {

const char* DirName(int dir) {
  switch (dir) {
    case dirUp: return "up";
    case dirRight: return "right";
    case dirDown: return "down";
    case dirLeft: return "left";
    default: return "nowhere";
  }
}

// "the cell above", "the cell to its right", ...
std::string NeighbourName(int dir) {
  switch (dir) {
    case dirUp: return "the cell above";
    case dirDown: return "the cell below";
    default: return std::string("the cell to its ") + DirName(dir);
  }
}

// A printable ASCII character is shown in quotes, any other as two hexadecimal digits: 0xE9 gives
// "the byte 0xE9". The unsigned copy keeps bytes from 0x80 up from turning negative in the
// comparison and the shift.
std::string Quoted(char code) {
  unsigned char u = static_cast<unsigned char>(code);
  if (u >= 0x20 && u < 0x7f) return std::string("\"") + code + "\"";
  return std::string("the byte 0x") + HexDigit(u >> 4) + HexDigit(u);
}

// Stricter than IsMazeCell, which also accepts characters that are no cell code.
bool IsPathCell(char code) {
  std::optional<int> v = CellValue(code);
  return v.has_value() && *v != 0;
}

class Checker {
 public:
  explicit Checker(const LevelRows& rows) : rows_(rows) {}

  // Good for one call per Checker, since the list is moved out at the end.
  std::vector<LevelProblem> Run() {
    CheckRowLengths();
    for (int r = 1; r <= kGridRows; ++r)
      for (int c = 1; c <= kGridColumns; ++c) CheckCell(c, r);
    CheckStarts();
    CheckReach();
    return std::move(problems_);
  }

 private:
  // The returned reference lets a caller fill in count or code at once; the next Add may move the
  // list's storage and leave it dangling.
  LevelProblem& Add(LevelProblem::Severity s, int c, int r, std::string reason, LevelProblem::Kind kind,
                    int dir = dirNone) {
    problems_.push_back({s, c, r, std::move(reason), kind, dir});
    return problems_.back();
  }

  void CheckRowLengths() {
    for (int r = 1; r <= kGridRows; ++r) {
      size_t len = rows_[static_cast<size_t>(r - 1)].size();
      if (len < static_cast<size_t>(kGridColumns))
        Add(LevelProblem::Error, 0, r,
            "the row holds " + std::to_string(len) + " cell codes instead of 19; the missing cells are not maze",
            LevelProblem::ShortRow)
            .count = static_cast<int>(len);
      else if (len > static_cast<size_t>(kGridColumns))
        Add(LevelProblem::Warning, 0, r,
            "the row holds " + std::to_string(len) + " characters; those after the 19th are ignored",
            LevelProblem::LongRow)
            .count = static_cast<int>(len);
    }
  }

  void CheckCell(int c, int r) {
    char code = CellAt(rows_, c, r);
    if (!IsMazeCell(code)) return;
    std::optional<int> value = CellValue(code);
    if (!value) {
      Add(LevelProblem::Error, c, r, Quoted(code) + " is not a cell code (0 to 9 or A to F)",
          LevelProblem::NotACellCode)
          .code = code;
      return;
    }
    int open = 0;
    for (int d : kDirections) {
      if (!IsOpen(*value, d)) continue;
      ++open;
      int nc = c + DirDx(d), nr = r + DirDy(d);
      std::string opens = std::string("opens ") + DirName(d) + ", ";
      // Has to come before CellAt, which answers "0" outside the grid and would make this look
      // like a step to a non-maze cell.
      if (!IsInsideGrid(nc, nr)) {
        Add(LevelProblem::Error, c, r, opens + "toward a cell outside the maze", LevelProblem::OpensOutside, d);
        continue;
      }
      char next = CellAt(rows_, nc, nr);
      std::optional<int> nextValue = CellValue(next);
      // Code "0" does have a value, 0, so without this case it would fall through and be reported
      // as a one-way passage.
      if (!IsMazeCell(next)) {
        Add(LevelProblem::Error, c, r, opens + "toward " + NeighbourName(d) + ", which is not part of the maze",
            LevelProblem::OpensToNonMaze, d);
      } else if (!nextValue) {
        Add(LevelProblem::Error, c, r, opens + "toward " + NeighbourName(d) + ", whose code is not a cell code",
            LevelProblem::OpensToBadCode, d);
      } else if (!IsOpen(*nextValue, Opposite(d))) {
        // For example, "2" opens right; if the cell there is "5" (up and down), 5 & 8 is 0, so
        // there is no way back left.
        Add(LevelProblem::Warning, c, r,
            opens + "but " + NeighbourName(d) + " does not open " + DirName(Opposite(d)) + ": a one-way passage",
            LevelProblem::OneWay, d);
      }
    }
    // Counts the directions in the code, including those already reported as leading nowhere: "4"
    // opens only down and is a dead end, "6" opens right and down and is not.
    if (open == 1) {
      for (int d : kDirections)
        if (IsOpen(*value, d))
          Add(LevelProblem::Error, c, r,
              std::string("opens only ") + DirName(d) + ": a dead end, and a ghost never turns back",
              LevelProblem::DeadEnd, d);
    }
  }

  void CheckStarts() {
    if (!IsPathCell(CellAt(rows_, kPlayerStartColumn, kPlayerStartRow)))
      Add(LevelProblem::Error, kPlayerStartColumn, kPlayerStartRow, "the player's start cell is not a maze cell",
          LevelProblem::PlayerStartClosed);
    // The ghosts' cell needs the right bit, not just any opening: "6" passes, "4" does not.
    std::optional<int> ghost = CellValue(CellAt(rows_, kGhostStartColumn, kGhostStartRow));
    if (!ghost || !IsOpen(*ghost, dirRight))
      Add(LevelProblem::Error, kGhostStartColumn, kGhostStartRow,
          "the ghosts' start cell does not open right, the way the ghosts leave it", LevelProblem::GhostStartClosed);
  }

  // The player moves from cell to cell along the directions each cell opens.
  void CheckReach() {
    // CheckStarts has already reported a closed start; going on would also mark every path cell as
    // unreachable.
    if (!IsPathCell(CellAt(rows_, kPlayerStartColumn, kPlayerStartRow))) return;
    // One extra row and column, so that the grid's coordinates from 1 index it directly.
    std::array<std::array<bool, kGridColumns + 1>, kGridRows + 1> seen{};
    std::queue<std::pair<int, int>> todo;
    seen[kPlayerStartRow][kPlayerStartColumn] = true;
    todo.push({kPlayerStartColumn, kPlayerStartRow});
    while (!todo.empty()) {
      auto [c, r] = todo.front();
      todo.pop();
      for (int d : kDirections) {
        // Also keeps the step inside the grid, which the lookup in seen relies on. One-way
        // passages are followed only the way they open.
        if (!Leads(rows_, c, r, d)) continue;
        int nc = c + DirDx(d), nr = r + DirDy(d);
        if (seen[nr][nc]) continue;
        if (!IsPathCell(CellAt(rows_, nc, nr))) continue;
        // Marked when queued, not when taken out, so a cell with several ways in is queued once.
        seen[nr][nc] = true;
        todo.push({nc, nr});
      }
    }
    for (int r = 1; r <= kGridRows; ++r)
      for (int c = 1; c <= kGridColumns; ++c)
        if (IsPathCell(CellAt(rows_, c, r)) && !seen[r][c])
          Add(LevelProblem::Error, c, r, "cannot be reached from the player's start cell: its pill can never be eaten",
              LevelProblem::Unreachable);
  }

  const LevelRows& rows_;
  std::vector<LevelProblem> problems_;
};

}  // namespace

std::vector<LevelProblem> CheckLevel(const LevelRows& rows) { return Checker(rows).Run(); }

// An empty list is playable.
bool IsPlayable(const std::vector<LevelProblem>& problems) {
  for (const LevelProblem& p : problems)
    if (p.severity == LevelProblem::Error) return false;
  return true;
}

// Column 0 marks a problem of a whole row, which gets only the row as its prefix.
std::string DescribeProblems(const std::vector<LevelProblem>& problems) {
  std::string text;
  for (const LevelProblem& p : problems) {
    if (p.column > 0)
      text += "column " + std::to_string(p.column) + ", row " + std::to_string(p.row) + ": ";
    else if (p.row > 0)
      text += "row " + std::to_string(p.row) + ": ";
    text += p.reason;
    if (p.severity == LevelProblem::Warning) text += " (warning)";
    text += "\n";
  }
  return text;
}

}  // namespace munchy::level
