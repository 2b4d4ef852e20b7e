#include "game/window/install_levels.h"

#include "level/printable.h"
#include "level/set_folder.h"
#include "levelpack/set_installer.h"

namespace munchy::game::ui {

GameCommandLine InstallLevelsFromCommandLine(const GameCommandLine& command) {
  using level::EscapeControls;
  using levelpack::InstallResult;
  const InstallResult result =
      levelpack::InstallSetArchive(command.installArchive, level::UserSetsDir(), command.replaceSet);
  GameCommandLine done;
  done.outcome = GameCommandLine::Exit;
  // Names and reasons come from a stranger's archive: printed with their control characters
  // written out, so that none can move the cursor or start a line of its own.
  if (result.outcome == InstallResult::Installed) {
    done.out = "Installed the level set \"" + EscapeControls(result.setName) + "\" in " +
               EscapeControls(result.setDir) + "\n";
    if (!result.note.empty()) done.err = "Munchy: " + EscapeControls(result.note) + "\n";
    return done;
  }
  done.exitCode = 1;
  done.err = "Munchy: " + EscapeControls(command.installArchive) + " was not installed: " +
             EscapeControls(result.reason) +
             (result.outcome == InstallResult::Exists ? "; add --replace to replace it" : "") + "\n";
  return done;
}

}  // namespace munchy::game::ui
