#pragma once
// Installing a level set from an archive into the user's sets, whole or not at all, and tidying
// what an install cut short left beside them: used by "Munchy --install-levels", the game's
// Level Set dialog and the game's start.

#include <string>
#include <vector>

#include "levelpack/set_install_seam.h"

namespace munchy::levelpack {

struct InstallResult {
  enum Outcome {
    Installed,  // setDir holds the set
    Exists,     // a set of that name is there and replace was not asked for; nothing written
    Refused,    // the archive cannot be installed, or the disk failed; nothing written (should
                // a failed replace fail to put the old set back, error says where it is)
  };
  Outcome outcome = Refused;
  std::string setName;  // the folder's name, once the archive has given it
  std::string setDir;   // where it went (or would go), with a trailing "/"
  std::string error;    // plain words for Exists and Refused
  // Plain words for what went wrong around an install that still put the set in place (the old
  // set could not be removed, a leftover could not be tidied); "" when nothing did.
  std::string note;
};

// Unpacks the archive at archivePath (see ReadSetArchive and CheckSetContents for what is
// refused) into setsDir/NAME/. The files go into a new hidden folder beside it (".NAME.new-...")
// first and that folder is renamed into place, so a failure half way leaves nothing behind.
// With replace the new folder and the installed set swap places in one step, and the old set,
// now under the hidden name, is removed; where the file system cannot swap, the installed set
// is renamed aside (".NAME.old-...") and the new one in, and a failure puts the old one back.
// Every step is checked and the reason says where the user's set is when a step fails. A link
// or a file where the set would go is named and left alone, with or without replace. The sets'
// folder is locked while the install writes there, so that two installs take turns, and the
// install first tidies leftovers as TidySetLeftovers does. Each step that changes the sets'
// folder goes through calls.
InstallResult InstallSetArchive(const std::string& archivePath, const std::string& setsDir, bool replace,
                                const SetInstallCalls& calls = kRealSetInstallCalls);

struct TidyResult {
  std::vector<std::string> putBack;   // sets found moved aside and missing, put back in place
  std::vector<std::string> problems;  // plain words: a leftover that could not be removed or put back
};

// Clears what an install cut short (a crash, a kill) left in setsDir: an ".NAME.old-..." folder
// whose set NAME is missing is put back in its place; other ".NAME.old-..." and ".NAME.new-..."
// folders are removed. Does nothing while another copy of the program is installing there (it
// holds the folder's lock), nor where the folder cannot be locked. For the game's start.
TidyResult TidySetLeftovers(const std::string& setsDir, const SetInstallCalls& calls = kRealSetInstallCalls);

}  // namespace munchy::levelpack
