#pragma once
// The renames that renumber a level set, planned from its listing without touching the disk:
// swapping two neighbouring levels (Move Up/Down) and taking a level out (Remove). Carried out by
// set_files.h; used by the editor's set commands and their undo.

#include <set>
#include <string>
#include <vector>

#include "level/set_folder.h"

namespace munchy::editor {

// One rename inside a set's folder; both names are relative to the folder.
struct RenameStep {
  std::string from;
  std::string to;
  bool operator==(const RenameStep&) const = default;
};
using RenamePlan = std::vector<RenameStep>;

// The subfolder of a set that removed levels are moved into.
inline constexpr const char* kRemovedFolder = "removed";

// "gridN.jpg" and "gridN.dat".
std::string PictureName(int number);
std::string DataName(int number);

// Levels number and number + 1 trade places, through temporary names that no set file can
// have, so that no step ever lands on a name in use. Empty unless both are played levels.
RenamePlan PlanSwap(const level::SetListing& listing, int number);

// Level number's pair goes into the "removed" subfolder under the first of "gridN", "gridN-2",
// "gridN-3", ... whose picture and data file are both absent from removedNames (the names that
// folder already holds); the played levels after it then move down one each, lowest first.
// Empty unless number is a played level.
RenamePlan PlanRemove(const level::SetListing& listing, int number, const std::set<std::string>& removedNames);

// The plan that undoes plan: each step turned round, last step first.
RenamePlan Reversed(const RenamePlan& plan);

// Where the file called name ends up once the plan has run.
std::string Followed(const RenamePlan& plan, std::string name);

}  // namespace munchy::editor
