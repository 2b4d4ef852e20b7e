#pragma once
// LevelLayout, the level being played as part of the game's state: its walls, the pills left
// and its music. Loaded by the rules at each level.

#include <array>
#include <string>

#include "level/cells.h"
#include "level/level_file.h"

namespace munchy::game {

// Pills by [row][column] from 1: '*' a pill, '#' a power pill, ' ' none. Row and column 0
// are unused.
using PillRows = std::array<std::array<char, level::kGridColumns + 1>, level::kGridRows + 1>;

constexpr PillRows NoPills() {
  PillRows rows{};
  for (auto& row : rows) row.fill(' ');
  return rows;
}

struct LevelLayout {
  level::LevelRows WallRows{};
  PillRows PillGrid = NoPills();
  // The music file's name in the audio folder.
  std::string MusicFile;

  friend bool operator==(const LevelLayout&, const LevelLayout&) = default;
};

}  // namespace munchy::game
