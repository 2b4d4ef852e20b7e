#pragma once
// A lock on a folder shared by copies of the program (flock on the folder itself), so that one
// copy never tidies away what another is still writing there. Qt-free; used by levelpack's
// installer and its tidying of leftovers.

#include <string>

namespace munchy::platform {

class FolderLock {
 public:
  enum class Wait { Yes, No };
  // Locks folder for as long as this lives: waiting for another holder with Wait::Yes, giving up
  // at once with Wait::No. The lock goes when the process ends, however it ends.
  FolderLock(const std::string& folder, Wait wait);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace munchy::platform
