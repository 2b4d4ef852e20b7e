/*
 * Runs a list of renames in one folder as all or nothing: the first step that fails ends the run,
 * and the steps already made are undone through the same call table. The caller gets one
 * translated message, built up from the failure and the outcome of the undoing.
 */
#include "editor/document/set_files.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/file_moves.h"

namespace munchy::editor {

namespace {

// The renames' words, in the windows' language.
struct SetRenames {
  Q_DECLARE_TR_FUNCTIONS(SetRenames)
};

}  // namespace

const SetRenameCalls kRealSetRenameCalls = {platform::RenameFileNoReplace, platform::MakeFolder};

bool RunRenamePlan(const std::string& setDir, const RenamePlan& plan, std::string& error, const SetRenameCalls& calls) {
  auto q = [](const std::string& s) { return QString::fromStdString(s); };
  auto fail = [&](size_t done, const RenameStep& step, int code) {
    QString said =
        SetRenames::tr("Could not rename %1 to %2: %3.").arg(q(step.from), q(step.to), q(std::strerror(code)));
    // Undone from the last step, since a later one may have taken a name an earlier one freed:
    // after 3 to 4 and 2 to 3, 3 must go back to 2 before 4 can return to 3.
    for (size_t i = done; i-- > 0;) {
      const RenameStep& back = plan[i];
      if (calls.rename((setDir + back.to).c_str(), (setDir + back.from).c_str()) != 0) {
        const std::string why = std::strerror(errno);
        said += " " + SetRenames::tr(
                          "Putting back the earlier renames failed too (%1): %2 now lies at %3; every other file is "
                          "where it was.")
                          .arg(q(why), q(back.from), q(back.to));
        for (size_t j = i; j-- > 0;) said += " " + SetRenames::tr("%1 lies at %2.").arg(q(plan[j].from), q(plan[j].to));
        error = said.toStdString();
        return false;
      }
    }
    said += " " + (done == 0 ? SetRenames::tr("Nothing was changed.")
                             : SetRenames::tr("Every file was put back where it was."));
    error = said.toStdString();
    return false;
  };
  for (size_t i = 0; i < plan.size(); ++i) {
    const RenameStep& step = plan[i];
    const size_t slash = step.to.find('/');
    // Only the part before the first slash is made, so a target may lie one folder deep; a folder
    // already there is accepted.
    if (slash != std::string::npos) {
      const std::string folder = setDir + step.to.substr(0, slash);
      if (calls.mkdir(folder.c_str()) != 0 && errno != EEXIST) return fail(i, step, errno);
    }
    if (calls.rename((setDir + step.from).c_str(), (setDir + step.to).c_str()) != 0) return fail(i, step, errno);
  }
  return true;
}

}  // namespace munchy::editor
