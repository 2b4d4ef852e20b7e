#pragma once
// Small levels written as their first rows, the shipped levels read from the source tree, and
// the passage count the drawing tools' tests hold every result to.

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "editor/document/maze_grid.h"
#include "level/level_file.h"

namespace munchy::editor {

// A level whose first rows are `lines` (each padded with "0" to 19), the rest "0".
inline level::LevelRows Level(std::initializer_list<std::string> lines) {
  level::LevelRows rows;
  rows.fill(std::string(level::kGridColumns, '0'));
  size_t i = 0;
  for (const std::string& line : lines) rows[i++] = level::PaddedRow(line);
  return rows;
}

// The openings whose other side does not open back (or that lead out of the grid).
inline int OneWayOpenings(const level::LevelRows& rows) {
  const MazeGrid grid(rows);
  int n = 0;
  for (int r = 1; r <= level::kGridRows; ++r)
    for (int c = 1; c <= level::kGridColumns; ++c)
      for (int d : level::kDirections)
        if (level::IsOpen(grid.Value(c, r), d) && !grid.Agrees(c, r, d)) ++n;
  return n;
}

inline std::string Shown(const level::LevelRows& rows) {
  std::string text = "\n";
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

struct ShippedLevel {
  std::string name;
  level::LevelRows rows;
};

// assets/levels/grid1.dat to grid10.dat, read the editor's way.
inline std::vector<ShippedLevel> ShippedLevels() {
  std::vector<ShippedLevel> levels;
  for (int n = 1; n <= 10; ++n) {
    const std::string name = "grid" + std::to_string(n) + ".dat";
    std::ifstream in(std::string(ASSET_LEVELS) + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string music;
    level::LevelRows rows;
    level::ParseEditorData(bytes.str(), music, rows);
    for (std::string& row : rows) row = level::PaddedRow(row);
    levels.push_back({name, rows});
  }
  return levels;
}

}  // namespace munchy::editor
