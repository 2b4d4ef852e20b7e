#pragma once
// "Munchy --verify-replay FILE": a replay file read within its budget, its levels found and the
// game played again headless, with the outcome in words for standard output or standard error.
// Used by the game's entry; no window and no display.

#include <string>

#include "game/window/command_line.h"

namespace munchy::game::ui {

// Plays command.replay on the game's own data (images/, levels/ and audio/ beside the program,
// else in its share folder, found as main finds them but with no application object) and the
// user's level sets, and gives back what main prints and the status it exits with: 0 and
// "score S, level L, lives V" on standard output, or 1 and "Munchy: FILE cannot be played:
// reason" on standard error; names and reasons printed with their control characters escaped.
GameCommandLine VerifyReplayFromCommandLine(const GameCommandLine& command);

}  // namespace munchy::game::ui
