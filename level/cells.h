#pragma once
// The level grid: 19 x 13 cells, their one-character codes, the four directions and the
// pixel geometry of a cell. Used by the game, the editor, the level checker and the asset tools.

#include <optional>

constexpr int kGridColumns = 19;
constexpr int kGridRows = 13;

// A cell's value is the set of directions in which a sprite may leave it.
constexpr int dirNone = 0;
constexpr int dirUp = 1;
constexpr int dirRight = 2;
constexpr int dirDown = 4;
constexpr int dirLeft = 8;

constexpr int kCellSize = 32;
constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 447;

constexpr int kPlayerStartColumn = 8;
constexpr int kPlayerStartRow = 9;
constexpr int kGhostStartColumn = 1;
constexpr int kGhostStartRow = 1;

// The value of a cell code: "0"-"9", "A"-"F" or "a"-"f"; nothing for any other character.
std::optional<int> CellValue(char code);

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
