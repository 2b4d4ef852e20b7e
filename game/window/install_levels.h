#pragma once
// "Munchy --install-levels ARCHIVE [--replace]": the level set installer run from the command
// line, with its outcome in words for standard output or standard error. Used by the game's entry.

#include "game/window/command_line.h"

namespace munchy::game::ui {

// Installs command.installArchive into the user's level sets and gives back what main prints
// and the status it exits with: 0 and "Installed the level set "NAME" in DIR" on standard
// output (and what went wrong around it, if anything, on standard error), or 1 and "Munchy:
// ARCHIVE was not installed: reason" on standard error; every name and reason printed with
// its control characters escaped.
GameCommandLine InstallLevelsFromCommandLine(const GameCommandLine& command);

}  // namespace munchy::game::ui
