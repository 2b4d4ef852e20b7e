#pragma once
// A rename plan carried out in a set's folder: every step refuses to land on a name in use, and
// when a step fails the steps already done are put back. Used by the editor's set commands.

#include <string>

#include "editor/document/rename_plan.h"
#include "editor/document/set_rename_seam.h"

namespace munchy::editor {

// Runs the plan in setDir (trailing "/"), making the "removed" subfolder when a step goes there.
// On failure returns false with error saying which rename failed and why, and whether every
// earlier step was put back (when one cannot be, it names where the files now lie). Every
// rename and folder made goes through calls.
bool RunRenamePlan(const std::string& setDir, const RenamePlan& plan, std::string& error, const SetRenameCalls& calls);

}  // namespace munchy::editor
