// The renumbering plans of a level set, worked out without a disk: each plan replayed over a
// table of names must end with the levels in their new order, no name ever taken twice, and
// its reverse must bring every name back.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "editor/document/rename_plan.h"

using namespace munchy::level;
using namespace munchy::editor;

namespace {

// Files by name -> what they hold; a step onto a name in use is a fault of the plan.
using Folder = std::map<std::string, std::string>;
Folder LevelsFolder(int count) {
  Folder folder;
  for (int k = 1; k <= count; ++k) {
    folder[PictureName(k)] = "pic" + std::to_string(k);
    folder[DataName(k)] = "dat" + std::to_string(k);
  }
  return folder;
}
::testing::AssertionResult Replay(Folder& folder, const RenamePlan& plan) {
  for (const RenameStep& step : plan) {
    if (!folder.count(step.from)) return ::testing::AssertionFailure() << "no file " << step.from;
    if (folder.count(step.to)) return ::testing::AssertionFailure() << "would replace " << step.to;
    folder[step.to] = folder[step.from];
    folder.erase(step.from);
  }
  return ::testing::AssertionSuccess();
}
// Levels 1, 2, ... by the number of the level each held before.
std::string Order(const Folder& folder) {
  std::string order;
  for (int k = 1; folder.count(PictureName(k)); ++k) {
    const std::string pic = folder.at(PictureName(k)), dat = folder.at(DataName(k));
    order += pic.substr(3) == dat.substr(3) ? pic.substr(3) : "?";
  }
  return order;
}

TEST(RenamePlan, SwapsAndRemovalsRenumberWithoutReplacingAndReverse) {
  struct Case {
    const char* what;
    int levels;
    bool remove;
    int number;
    std::set<std::string> removed;  // what removed/ holds already
    std::string order;               // levels afterwards, by their old numbers
    std::string removedAs;           // the stem the removed pair gets
  };
  const std::vector<Case> cases = {
      {"move 1 down", 3, false, 1, {}, "213", ""},
      {"move 3 up (swap 2)", 3, false, 2, {}, "132", ""},
      {"swap the last two of two", 2, false, 1, {}, "21", ""},
      {"remove the first", 4, true, 1, {}, "234", "grid1"},
      {"remove a middle one", 4, true, 2, {}, "134", "grid2"},
      {"remove the last", 3, true, 3, {}, "12", "grid3"},
      {"remove beside an earlier removal", 3, true, 2, {"grid2.jpg"}, "13", "grid2-2"},
      {"remove beside two, one of them half", 3, true, 2, {"grid2.dat", "grid2-2.jpg"}, "13", "grid2-3"},
      {"remove the only level", 1, true, 1, {}, "", "grid1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SetListing listing{c.levels, {}, {}};
    const RenamePlan plan = c.remove ? PlanRemove(listing, c.number, c.removed) : PlanSwap(listing, c.number);
    ASSERT_FALSE(plan.empty());
    Folder folder = LevelsFolder(c.levels);
    for (const std::string& name : c.removed) folder["removed/" + name] = "old";
    const Folder before = folder;
    ASSERT_TRUE(Replay(folder, plan));
    EXPECT_EQ(Order(folder), c.order);
    if (c.remove) {
      EXPECT_EQ(folder["removed/" + c.removedAs + ".jpg"], "pic" + std::to_string(c.number));
      EXPECT_EQ(folder["removed/" + c.removedAs + ".dat"], "dat" + std::to_string(c.number));
    }
    // No temporary name is left, and no level file is lost.
    for (const auto& [name, bytes] : folder) EXPECT_NE(name.front(), '.') << name;
    EXPECT_EQ(folder.size(), before.size());
    ASSERT_TRUE(Replay(folder, Reversed(plan)));
    EXPECT_EQ(folder, before);
  }
}

TEST(RenamePlan, NothingToDoOutsideThePlayedLevels) {
  // Levels 1 and 2 are played; 4 lies beyond a gap, 5 has only its picture.
  const SetListing listing{2, {4, 5}, {5}};
  struct Case {
    const char* what;
    RenamePlan plan;
  };
  const std::vector<Case> cases = {
      {"swap 0", PlanSwap(listing, 0)},          {"swap the last with the gap", PlanSwap(listing, 2)},
      {"swap beyond the gap", PlanSwap(listing, 4)}, {"remove 0", PlanRemove(listing, 0, {})},
      {"remove 3 (the gap)", PlanRemove(listing, 3, {})}, {"remove 4, not played", PlanRemove(listing, 4, {})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(c.plan.empty());
  }
  // Removing level 1 moves only the played level after it; 4 and 5 keep their names.
  const RenamePlan plan = PlanRemove(listing, 1, {});
  for (const RenameStep& step : plan) {
    EXPECT_NE(step.from, "grid4.jpg");
    EXPECT_NE(step.from, "grid5.jpg");
  }
  EXPECT_EQ(Followed(plan, "grid2.dat"), "grid1.dat");
  EXPECT_EQ(Followed(plan, "grid1.jpg"), "removed/grid1.jpg");
  EXPECT_EQ(Followed(plan, "grid4.jpg"), "grid4.jpg");
}

}  // namespace
