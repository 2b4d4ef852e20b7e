/*
 * Carries out a list of renames in one folder as a unit: steps run in plan order, and the first
 * failure reverses the completed ones before false is returned. Both calls go through
 * gSetRenameCalls, whose functions must return 0 on success and set errno on failure.
 */
#include "editor/document/set_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "editor/document/set_rename_seam.h"
#include "platform/file_moves.h"

namespace munchy::editor {

// The calls a plan makes, in one table so that a step can be made to fail where the renames
// are tried out. The programs never change it.
SetRenameCalls gSetRenameCalls = {platform::RenameFileNoReplace, platform::MakeFolder};

bool RunRenamePlan(const std::string& setDir, const RenamePlan& plan, std::string& error) {
  // The caller's errno comes in as code because the undoing renames can overwrite errno.
  auto fail = [&](size_t done, const RenameStep& step, int code) {
    error = "Could not rename " + step.from + " to " + step.to + ": " + std::strerror(code) + ".";
    // Last first, since a later step may have taken a name an earlier one freed: after 4 to
    // removed/4 and 5 to 4, name 4 must be emptied before removed/4 can return.
    for (size_t i = done; i-- > 0;) {
      const RenameStep& back = plan[i];
      if (gSetRenameCalls.rename((setDir + back.to).c_str(), (setDir + back.from).c_str()) != 0) {
        error += " Putting back the earlier renames failed too (" + std::string(std::strerror(errno)) + "): " +
                 back.from + " now lies at " + back.to + "; every other file is where it was.";
        for (size_t j = i; j-- > 0;) error += " " + plan[j].from + " lies at " + plan[j].to + ".";
        return false;
      }
    }
    error += done == 0 ? " Nothing was changed." : " Every file was put back where it was.";
    return false;
  };
  for (size_t i = 0; i < plan.size(); ++i) {
    const RenameStep& step = plan[i];
    const size_t slash = step.to.find('/');
    if (slash != std::string::npos) {
      const std::string folder = setDir + step.to.substr(0, slash);
      // EEXIST is accepted so that several steps can share one subfolder.
      if (gSetRenameCalls.mkdir(folder.c_str()) != 0 && errno != EEXIST) return fail(i, step, errno);
    }
    if (gSetRenameCalls.rename((setDir + step.from).c_str(), (setDir + step.to).c_str()) != 0)
      return fail(i, step, errno);
  }
  return true;
}

}  // namespace munchy::editor
