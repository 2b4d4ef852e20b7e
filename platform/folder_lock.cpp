/*
 * Takes an exclusive flock; fd_ is set only once that succeeds, so Held and the destructor need
 * nothing else.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace munchy::platform {

FolderLock::FolderLock(const std::string& folder, Wait wait) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  int rc = 0;
  // A signal can break off the wait with EINTR, so try again.
  do {
    rc = ::flock(fd, LOCK_EX | (wait == Wait::No ? LOCK_NB : 0));
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    ::close(fd);
    return;
  }
  fd_ = fd;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace munchy::platform
