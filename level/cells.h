#pragma once
// The level grid: 19 x 13 cells, their one-character codes, the four directions, the step rule
// and the pixel geometry of a cell. Used by the game, the editor, the level checker and the asset tools.

#include <array>
#include <optional>
#include <string>

namespace munchy::level {

constexpr int kGridColumns = 19;
constexpr int kGridRows = 13;

// A cell's value is the set of directions in which a sprite may leave it.
constexpr int dirNone = 0;
constexpr int dirUp = 1;
constexpr int dirRight = 2;
constexpr int dirDown = 4;
constexpr int dirLeft = 8;

// The four directions in the order the game and the checker try them.
inline constexpr std::array<int, 4> kDirections = {dirUp, dirRight, dirDown, dirLeft};

// True for exactly one of the four directions.
constexpr bool IsDirection(int dir) { return dir == dirUp || dir == dirRight || dir == dirDown || dir == dirLeft; }

constexpr int kCellSize = 32;
constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 447;

constexpr int kPlayerStartColumn = 8;
constexpr int kPlayerStartRow = 9;
constexpr int kGhostStartColumn = 1;
constexpr int kGhostStartRow = 1;

// The value of a cell code: "0"-"9", "A"-"F" or "a"-"f"; nothing for any other character.
std::optional<int> CellValue(char code);

// The upper-case code of a cell value: the low four bits of value as "0"-"9" or "A"-"F".
constexpr char HexDigit(int value) { return "0123456789ABCDEF"[value & 15]; }

// Every character but "0" is a maze cell as far as pills are concerned.
constexpr bool IsMazeCell(char code) { return code != '0'; }

// Direction d is open in a cell of value k when they share a bit.
constexpr bool IsOpen(int value, int dir) { return (value & dir) != 0; }

// Up/down and right/left: their values add up to 5 or 10.
constexpr bool AreOpposite(int a, int b) { return a + b == 5 || a + b == 10; }

// The direction that leads back; dirNone for dirNone.
int Opposite(int dir);

// Column and row steps of a direction: dirRight is (+1, 0), dirUp is (0, -1).
int DirDx(int dir);
int DirDy(int dir);

// Top-left pixel of cell (c, r) on the level picture.
constexpr int CellLeft(int column) { return kCellSize * column - 16; }
constexpr int CellTop(int row) { return kCellSize * row - 16; }

// A sprite at (x, y) stands on a cell when x - 16 and y - 16 are both multiples of 32.
constexpr bool StandsOnCell(int x, int y) { return (x - 16) % kCellSize == 0 && (y - 16) % kCellSize == 0; }
constexpr int ColumnAt(int x) { return (x - 16) / kCellSize + 1; }
constexpr int RowAt(int y) { return (y - 16) / kCellSize + 1; }

constexpr bool IsInsideGrid(int column, int row) {
  return column >= 1 && column <= kGridColumns && row >= 1 && row <= kGridRows;
}
constexpr bool IsCorner(int column, int row) {
  return (column == 1 || column == kGridColumns) && (row == 1 || row == kGridRows);
}

// The 13 rows of a level, each as read: a row may be shorter or longer than 19 characters.
using LevelRows = std::array<std::string, kGridRows>;

// The code of cell (column, row), both from 1; "0" past the end of a short row or outside the grid.
char CellAt(const LevelRows& rows, int column, int row);

// Maze cells among columns 1 to 19 of the 13 rows.
int CountPills(const LevelRows& rows);

// The step rule of the game and the checker: true when the code of cell (column, row) opens dir
// and the step leads to a cell of the grid. A code that is not a hexadecimal digit, or a place
// past the end of a short row, opens nothing; dir must be one of the four directions.
bool Leads(const LevelRows& rows, int column, int row, int dir);

}  // namespace munchy::level
