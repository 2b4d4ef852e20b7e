/*
 * Turns cell codes into direction bits and reads a level's rows by column and row from 1. Lookups
 * go through CellAt, so short rows and places outside the grid read as "0" instead of being
 * indexed out of bounds.
 */
#include "level/cells.h"

namespace munchy::level {

std::optional<int> CellValue(char code) {
  if (code >= '0' && code <= '9') return code - '0';
  if (code >= 'A' && code <= 'F') return code - 'A' + 10;
  if (code >= 'a' && code <= 'f') return code - 'a' + 10;
  return std::nullopt;
}

int Opposite(int dir) {
  switch (dir) {
    case dirUp: return dirDown;
    case dirDown: return dirUp;
    case dirRight: return dirLeft;
    case dirLeft: return dirRight;
    default: return dirNone;
  }
}

int DirDx(int dir) {
  if (dir == dirRight) return 1;
  if (dir == dirLeft) return -1;
  return 0;
}

int DirDy(int dir) {
  if (dir == dirDown) return 1;
  if (dir == dirUp) return -1;
  return 0;
}

char CellAt(const LevelRows& rows, int column, int row) {
  if (!IsInsideGrid(column, row)) return '0';
  const std::string& text = rows[static_cast<size_t>(row - 1)];
  // Columns count from 1, so a column equal to the size is still the row's last character.
  if (static_cast<size_t>(column) > text.size()) return '0';
  return text[static_cast<size_t>(column - 1)];
}

int CountPills(const LevelRows& rows) {
  int pills = 0;
  for (int r = 1; r <= kGridRows; ++r)
    for (int c = 1; c <= kGridColumns; ++c)
      if (IsMazeCell(CellAt(rows, c, r))) ++pills;
  return pills;
}

bool Leads(const LevelRows& rows, int column, int row, int dir) {
  // The bit alone is not enough: in column 19 an open dirRight would lead to column 20, so the
  // target is tested too.
  if (!IsDirection(dir) || !IsInsideGrid(column, row)) return false;
  const std::optional<int> value = CellValue(CellAt(rows, column, row));
  if (!value || !IsOpen(*value, dir)) return false;
  return IsInsideGrid(column + DirDx(dir), row + DirDy(dir));
}

}  // namespace munchy::level
