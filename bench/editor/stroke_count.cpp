// How many strokes the drawing tools need to draw a level from an empty grid, against painting
// it tile by tile: for each level given (the shipped levels when none is), the tiles to click,
// the strokes of StrokePlan (rooms and straight Path runs) and, for a level that is its own
// left-right mirror, the strokes with symmetric drawing on. Each plan is replayed and must give
// back the level; a level it cannot draw (one-way openings) is marked.
//
//   stroke_count [DATAFILE...]

#include <cstdio>
#include <string>
#include <vector>

#include "platform/level_files.h"
#include "tests/support/stroke_plan.h"

using namespace munchy::level;
using munchy::testing::StrokePlan;

int main(int argc, char** argv) {
  std::vector<std::string> files(argv + 1, argv + argc);
  if (files.empty())
    for (int n = 1; n <= 10; ++n) files.push_back(std::string(SHIPPED_LEVELS) + "grid" + std::to_string(n) + ".dat");
  std::printf("%-12s %6s %6s %6s %8s %10s  %s\n", "level", "tiles", "rooms", "paths", "strokes", "symmetric",
              "replayed");
  int tiles = 0, strokes = 0, symmetric = 0, failed = 0;
  for (const std::string& path : files) {
    std::string music, error;
    LevelRows rows;
    if (!munchy::platform::ReadEditorDataFile(path, music, rows, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    for (std::string& row : rows) row = PaddedRow(row);
    const StrokePlan plan(rows);
    const bool same = plan.Replay() == rows && (plan.SymmetricStrokes() < 0 || plan.Replay(true) == rows);
    const std::string name = path.substr(path.find_last_of('/') + 1);
    const int clicks = StrokePlan::TileClicks(rows);
    const std::string sym = plan.SymmetricStrokes() < 0 ? "-" : std::to_string(plan.SymmetricStrokes());
    std::printf("%-12s %6d %6zu %6zu %8d %10s  %s\n", name.c_str(), clicks, plan.Rooms().size(), plan.Paths().size(),
                plan.Strokes(), sym.c_str(), same ? "yes" : "NO");
    tiles += clicks;
    strokes += plan.Strokes();
    symmetric += plan.SymmetricStrokes() < 0 ? plan.Strokes() : plan.SymmetricStrokes();
    if (!same) ++failed;
  }
  std::printf("%-12s %6d %6s %6s %8d %10d\n", "total", tiles, "", "", strokes, symmetric);
  return failed == 0 ? 0 : 2;
}
