#pragma once
// A hidden folder beside where generated files go, written in full before anything is moved into
// place: the files of MunED --generate moved in one by one and all put back on a failure, or
// the folder itself renamed into place as a level set. Used by the generate commands.

#include <string>
#include <utility>
#include <vector>

namespace munchy::editor {

class StagingFolder {
 public:
  StagingFolder() = default;
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;
  // Removes the folder and whatever is still in it: what was not placed, or what a placing
  // replaced.
  ~StagingFolder();

  // Makes ".muned-generate-XXXXXX" in parent, after clearing such folders that a run cut short
  // left there more than an hour ago. False with a message in error.
  bool Create(const std::string& parent, std::string& error);
  const std::string& Path() const { return path_; }

  // A new file of the folder; its bytes reach the disk with Flush.
  bool Write(const std::string& name, const std::string& bytes, std::string& error);
  bool Flush(std::string& error);

  // Moves each staged name onto its target path, in order. A file in the way is refused unless
  // replace is set, and then moved into this folder first; a folder in the way is always
  // refused. On any failure every move made is undone, last first, and error says what failed
  // (and what could not be put back).
  bool PlaceFiles(const std::vector<std::pair<std::string, std::string>>& nameAndTarget, bool replace,
                  std::string& error);

  // Renames the folder itself to target, which must not exist unless replace is set; then an
  // existing folder is swapped out in one step where the file system can (in checked steps
  // where it cannot) and removed with this object.
  bool PlaceAsFolder(const std::string& target, bool replace, std::string& error);

 private:
  std::string path_;
  std::string parent_;
};

}  // namespace munchy::editor
