#pragma once
// VerifyReplayFile, the work of "Munchy --verify-replay FILE": a replay file read within its
// budget, its levels found and the game played again headless, with its verdict. The game's
// command line calls it and prints the verdict; no window and no display.

#include <cstdint>
#include <string>

namespace munchy::game::replay {

// How a replay played again ended, or why it could not be played.
struct ReplayVerdict {
  bool played = false;  // the game played again is the one recorded
  std::int32_t score = 0, level = 0, lives = 0;
  std::string error;  // when not played: why, in English (the command line says it in its language)
};

// Plays the replay in the file at path (the user named it: a link there is followed, as by
// --replay and --timedemo; a folder, pipe or device is refused) on the game's own data (images/,
// levels/ and audio/ beside the program, else in its share folder, found with no application
// object) and the user's level sets, and where given the set's folder levelSet or the one level of
// levelPicture (--levels, --level).
ReplayVerdict VerifyReplayFile(const std::string& path, const std::string& levelSet, const std::string& levelPicture);

}  // namespace munchy::game::replay
