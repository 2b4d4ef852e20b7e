#pragma once
// Writing a level set's folder as one .zip: used by "MunED --export" and the editor's Export Set.

#include <string>
#include <vector>

namespace munchy::levelpack {

// A file of the set's names that an export did not take: a symbolic link (never followed, so that
// nothing from outside the folder goes into a set that is passed on), a pipe, a device, a folder.
struct LeftOutFile {
  std::string name;  // as it lies in the set's folder
  std::string what;  // "a symbolic link", "a named pipe", ...
  bool operator==(const LeftOutFile&) const = default;
};

struct ExportResult {
  bool ok = false;
  int files = 0;                     // files written into the archive
  std::vector<LeftOutFile> leftOut;  // in the order of the folder's names
  std::string error;                 // plain words when not ok
};

// "Left out grid2.dat: a symbolic link, which an export never follows": one line each.
std::vector<std::string> DescribeLeftOut(const ExportResult& result);

// Writes the set in setDir as a zip at zipPath, its entries under one folder named as setDir is
// (or the safe name of the set's own name when the folder's name is not one a set folder may
// have): every level picture and data file, the description file, and the tunes in setDir that
// its levels name. Only regular files are taken: a link in the folder is never followed, and a
// pipe or device is never opened in a way that waits; each is left out and named in leftOut. The
// folder setDir itself may be a link, as the game takes a linked set folder for a set. The
// archive is written whole or not at all (a temporary file renamed over). Refuses a folder with
// no level 1 pair of regular files, or one beyond the installer's limits.
ExportResult ExportSet(const std::string& setDir, const std::string& zipPath);

}  // namespace munchy::levelpack
