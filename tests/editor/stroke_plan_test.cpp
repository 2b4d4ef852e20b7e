// The stroke plan: drawn with the tools onto an empty grid it gives back the level, with
// symmetric drawing too, in fewer strokes than clicking tile by tile.

#include "tests/support/stroke_plan.h"

#include "maze_fixture.h"

using namespace munchy::level;
using namespace munchy::editor;
using munchy::testing::StrokePlan;

namespace {

TEST(StrokePlan, ReplayDrawsTheLevel) {
  std::vector<ShippedLevel> levels = ShippedLevels();
  // Two small grids join the shipped levels: a corridor leaving a room's side, and an F cell
  // shared by two corridors.
  levels.push_back({"a room with a corridor out of it", Level({"6EC", "7FF8", "3B9"})});
  levels.push_back({"two corridors that cross", Level({"", "0004", "02AFA8", "0001"})});
  for (const ShippedLevel& level : levels) {
    SCOPED_TRACE(level.name);
    const StrokePlan plan(level.rows);
    const LevelRows drawn = plan.Replay();
    EXPECT_EQ(drawn, level.rows) << Shown(drawn);
    // Strict: a level whose strokes merely equal its tile clicks fails here.
    EXPECT_LT(plan.Strokes(), StrokePlan::TileClicks(level.rows));
    // A negative count means the plan has no symmetric drawing, as for the lopsided grids added
    // above, so the mirrored replay is left out.
    if (plan.SymmetricStrokes() >= 0) {
      const LevelRows mirrored = plan.Replay(true);
      EXPECT_EQ(mirrored, level.rows) << Shown(mirrored);
      EXPECT_LT(plan.SymmetricStrokes(), plan.Strokes());
    }
  }
}

TEST(StrokePlan, CountsRoomsRunsAndMirrorImages) {
  struct Case {
    const char* name;
    LevelRows rows;
    // symmetric is -1 where the level differs from its mirror image; 0 is a real count, the empty
    // level's.
    int rooms, paths, symmetric;
  };
  // Column c mirrors to 20 - c in the 19 columns. The corridor on columns 9 to 11 is its own
  // image, so one stroke either way; those on 2 to 4 and 16 to 18 are two paths but one symmetric
  // stroke.
  const Case cases[] = {
      {"a room with a corridor out of it", Level({"6EC", "7FF8", "3B9"}), 1, 1, -1},
      {"two corridors that cross", Level({"", "0004", "02AFA8", "0001"}), 0, 2, -1},
      {"a corridor across the middle column", Level({"", "000000002A8"}), 0, 1, 1},
      {"two mirrored corridors", Level({"", "02A800000000000" "2A80"}), 0, 2, 1},
      {"an empty level", Level({}), 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StrokePlan plan(c.rows);
    EXPECT_EQ(static_cast<int>(plan.Rooms().size()), c.rooms);
    EXPECT_EQ(static_cast<int>(plan.Paths().size()), c.paths);
    EXPECT_EQ(plan.SymmetricStrokes(), c.symmetric);
  }
}

}  // namespace
