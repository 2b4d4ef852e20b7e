// Level > Generate Maze...'s dialog: what its fields hold is the choice the commands get, and
// a field cannot hold a value the generator would refuse.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSpinBox>

#include "editor/window/generate_maze_dialog.h"

using namespace munchy::editor;
using namespace munchy::editor::ui;
namespace maze = munchy::maze;

namespace {

// Each case sets the four widgets, found by object name, then reads them back through Choice(), so
// renaming a widget makes findChild return null and the test crash.
TEST(GenerateMazeDialog, FieldsGiveTheChoiceWithinTheGeneratorsRanges) {
  struct Case {
    const char* name;
    int seed, loops, straightness;
    bool symmetric;
    MazeChoice expected;
  };
  // QSpinBox::setValue holds a number outside its range at the nearer end: straightness 250 comes
  // back as 100 and seed -5 as 0. The seed 2147483647 is the largest int a spin box can carry, so
  // it returns unchanged.
  const Case cases[] = {
      {"as typed", 12345, 9, 75, true, {12345, {9, 75, true}}},
      {"the ends of each range", 0, 0, 0, false, {0, {0, 0, false}}},
      {"past the ends: held at them", 2147483647, 1000, 250, false, {2147483647u, {maze::kMaxLoops, 100, false}}},
      {"below the ends: held at them", -5, -1, -1, true, {0, {0, 0, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GenerateMazeDialog dialog(nullptr);
    dialog.findChild<QSpinBox*>("MazeSeed")->setValue(c.seed);
    dialog.findChild<QSpinBox*>("MazeLoops")->setValue(c.loops);
    dialog.findChild<QSpinBox*>("MazeStraightness")->setValue(c.straightness);
    dialog.findChild<QCheckBox*>("MazeSymmetric")->setChecked(c.symmetric);
    const MazeChoice got = dialog.Choice();
    EXPECT_EQ(got.seed, c.expected.seed);
    EXPECT_EQ(got.options.loops, c.expected.options.loops);
    EXPECT_EQ(got.options.straightness, c.expected.options.straightness);
    EXPECT_EQ(got.options.symmetric, c.expected.options.symmetric);
    // An empty description means the generator accepts the options, which ties the widgets' ranges
    // to its own check as well as to the expected numbers.
    EXPECT_EQ(maze::DescribeBadOptions(got.options), "");
  }
}

TEST(GenerateMazeDialog, StartsOnTheGeneratorsDefaults) {
  GenerateMazeDialog dialog(nullptr);
  // Comparing with a default-built MazeOptions instead of literals makes the dialog's starting
  // values follow the generator's when those change.
  const maze::MazeOptions defaults;
  EXPECT_EQ(dialog.Choice().options.loops, defaults.loops);
  EXPECT_EQ(dialog.Choice().options.straightness, defaults.straightness);
  EXPECT_EQ(dialog.Choice().options.symmetric, defaults.symmetric);
}

}  // namespace
