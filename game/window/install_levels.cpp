#include "game/window/install_levels.h"

#include "level/level_set.h"
#include "levelpack/set_installer.h"

namespace munchy::game::ui {

GameCommandLine InstallLevelsFromCommandLine(const GameCommandLine& command) {
  using levelpack::InstallResult;
  const InstallResult result =
      levelpack::InstallSetArchive(command.installArchive, level::UserSetsDir(), command.replaceSet);
  GameCommandLine done;
  done.outcome = GameCommandLine::Exit;
  if (result.outcome == InstallResult::Installed) {
    done.out = "Installed the level set \"" + result.setName + "\" in " + result.setDir + "\n";
    return done;
  }
  done.exitCode = 1;
  done.err = "Munchy: " + command.installArchive + " was not installed: " + result.reason +
             (result.outcome == InstallResult::Exists ? "; add --replace to replace it" : "") + "\n";
  return done;
}

}  // namespace munchy::game::ui
