#pragma once
// The checks a set's files pass before they are installed, and the name of the folder they go
// to: used by the installer and the archive fuzz target.

#include <string>
#include <string_view>

#include "levelpack/set_archive_reader.h"

namespace munchy::levelpack {

// The folder name a set's own name gives: separators, backslashes and control characters become
// "_", spaces at either end and leading dots go, and it is cut to 64 bytes at a character's
// start. "" when nothing is left.
std::string SafeSetFolderName(std::string_view name);

// The folder the set goes to: the archive's one folder, or else the safe folder name of the name
// its set.txt gives. Checks what the game checks when it plays the set: a level 1 pair is there;
// each picture is a JPEG that decodes at 640 x 447; each data file has its 14 lines as the game
// reads them. The name of the game's own set is kept for it. Returns false with the reason
// (naming the file) in plain words.
bool CheckSetContents(const SetArchive& archive, std::string& folderName, std::string& reason);

}  // namespace munchy::levelpack
