#pragma once
// Writing a level set's folder as one .zip: used by "MunED --export" and the editor's Export Set.

#include <string>

namespace munchy::levelpack {

struct ExportResult {
  bool ok = false;
  int files = 0;       // files written into the archive
  std::string error;   // plain words when not ok
};

// Writes the set in setDir as a zip at zipPath, its entries under one folder named as setDir is
// (or the safe name of the set's own name when the folder's name is not one a set folder may
// have): every level picture and data file, the description file, and the tunes in setDir that
// its levels name. The archive is written whole or not at all (a temporary file renamed over).
// Refuses a folder with no level 1 pair, or one beyond the installer's limits.
ExportResult ExportSet(const std::string& setDir, const std::string& zipPath);

}  // namespace munchy::levelpack
