#include "editor/document/cells_crossed.h"

#include <algorithm>
#include <cstdlib>

namespace munchy::editor {

std::vector<GridCell> CellsCrossed(GridCell from, GridCell to) {
  const int dc = to.column - from.column, dr = to.row - from.row;
  const int steps = std::max(std::abs(dc), std::abs(dr));
  std::vector<GridCell> cells;
  cells.reserve(static_cast<size_t>(steps));
  // Half a step added away from `from` before the division, which cuts toward zero.
  const auto along = [steps](int distance, int i) {
    return (distance * i + (distance >= 0 ? steps / 2 : -(steps / 2))) / steps;
  };
  for (int i = 1; i < steps; ++i) cells.push_back({from.column + along(dc, i), from.row + along(dr, i)});
  if (steps > 0) cells.push_back(to);
  return cells;
}

}  // namespace munchy::editor
