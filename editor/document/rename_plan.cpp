/*
 * Works out renames as ordered lists of steps, using only the listing and names it is given. The
 * order matters: a step may rely on an earlier one having freed its target name, which is why
 * Reversed also turns the sequence round and Followed walks it from the start. A level that is not
 * played yields an empty plan.
 */
#include "editor/document/rename_plan.h"

namespace munchy::editor {

namespace {

// A hidden name, which LevelNumberOf never takes for a level file.
std::string Parked(const std::string& name) { return "." + name + ".moving"; }

bool IsPlayed(const level::SetListing& listing, int number) { return number >= 1 && number <= listing.levels; }

}  // namespace

std::string PictureName(int number) { return "grid" + std::to_string(number) + ".jpg"; }
std::string DataName(int number) { return "grid" + std::to_string(number) + ".dat"; }

RenamePlan PlanSwap(const level::SetListing& listing, int number) {
  if (!IsPlayed(listing, number) || !IsPlayed(listing, number + 1)) return {};
  RenamePlan plan;
  for (auto name : {PictureName, DataName}) {
    const std::string low = name(number), high = name(number + 1);
    // For level 3, grid3.jpg is parked as .grid3.jpg.moving, grid4.jpg becomes grid3.jpg, and the
    // parked file then becomes grid4.jpg.
    plan.push_back({low, Parked(low)});
    plan.push_back({high, low});
    plan.push_back({Parked(low), high});
  }
  return plan;
}

RenamePlan PlanRemove(const level::SetListing& listing, int number, const std::set<std::string>& removedNames) {
  if (!IsPlayed(listing, number)) return {};
  const std::string base = "grid" + std::to_string(number);
  std::string stem = base;
  // Both files share one stem, so either name being taken rules it out: with only grid3.dat there,
  // grid3-2 is tried next.
  for (int k = 2; removedNames.count(stem + ".jpg") != 0 || removedNames.count(stem + ".dat") != 0; ++k)
    stem = base + "-" + std::to_string(k);
  const std::string folder = std::string(kRemovedFolder) + "/";
  RenamePlan plan = {{PictureName(number), folder + stem + ".jpg"}, {DataName(number), folder + stem + ".dat"}};
  // Going upward, each pair moves onto names that the steps before it have just freed.
  for (int n = number + 1; n <= listing.levels; ++n) {
    plan.push_back({PictureName(n), PictureName(n - 1)});
    plan.push_back({DataName(n), DataName(n - 1)});
  }
  return plan;
}

RenamePlan Reversed(const RenamePlan& plan) {
  RenamePlan back;
  for (auto it = plan.rbegin(); it != plan.rend(); ++it) back.push_back({it->to, it->from});
  return back;
}

std::string Followed(const RenamePlan& plan, std::string name) {
  // The name changes during the walk, so later steps are matched against the new one, as when a
  // swap parks a file and then places it.
  for (const RenameStep& step : plan)
    if (step.from == name) name = step.to;
  return name;
}

}  // namespace munchy::editor
