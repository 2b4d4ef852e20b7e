#pragma once
// Installing a level set from an archive into the user's sets, whole or not at all: used by
// "Munchy --install-levels" and the game's Level Set dialog.

#include <string>

namespace munchy::levelpack {

struct InstallResult {
  enum Outcome {
    Installed,  // setDir holds the set
    Exists,     // a set of that name is there and replace was not asked for; nothing written
    Refused,    // the archive cannot be installed, or the disk failed; nothing written
  };
  Outcome outcome = Refused;
  std::string setName;  // the folder's name, once the archive has given it
  std::string setDir;   // where it went (or would go), with a trailing "/"
  std::string reason;   // plain words for Exists and Refused
};

// Unpacks the archive at archivePath (see ReadSetArchive and CheckSetContents for what is
// refused) into setsDir/NAME/. The files go into a new hidden folder beside it first and that
// folder is renamed into place, so a failure half way leaves nothing behind. With replace an
// existing set of the name is moved aside, the new one renamed in, and only then the old one
// removed; should the rename fail, the old set is put back.
InstallResult InstallSetArchive(const std::string& archivePath, const std::string& setsDir, bool replace);

}  // namespace munchy::levelpack
