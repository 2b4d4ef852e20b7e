#pragma once
// "MunED --check DIR": a whole level set checked from a shell, with no window: every level as
// the file check does it, the files that are never played, and the tunes the levels name.
// Used by the editor's command line and the tests.

#include <ostream>
#include <string>
#include <vector>

namespace munchy::editor {

// Checks the set in setDir and prints one line a finding, "PATH: reason", warnings ending in
// "(warning)", then one summary line. Errors: a level the checker fails, a folder with no
// level, and a picture or data file that is never played (a gap in the numbers, or the other
// file of its pair missing). Warnings: the checker's, a tune found neither in the set's folder
// nor in gameAudioDir (the game then plays its fallback tune), no readable set.txt. Returns 0
// when there is no error, 1 otherwise.
int CheckSetFolder(const std::string& setDir, const std::string& gameAudioDir, std::ostream& out);

// Each path checked as a set when it is a folder, as a level data file otherwise; 0 when none
// has an error, 1 otherwise.
int CheckLevelsAndSets(const std::vector<std::string>& paths, const std::string& gameAudioDir, std::ostream& out);

}  // namespace munchy::editor
