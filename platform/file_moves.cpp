/*
 * Thin wrappers over Linux file calls that report failure as -1 with errno.
 */
#include "platform/file_moves.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace munchy::platform {

int RenameFileNoReplace(const char* from, const char* to) {
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  // Only EINVAL and ENOSYS lead to the fallback; EEXIST, for one, returns here.
  if (errno != EINVAL && errno != ENOSYS) return -1;
  if (::link(from, to) != 0) return -1;
  return ::unlink(from);
}

int MakeFolder(const char* path) { return ::mkdir(path, 0777); }

}  // namespace munchy::platform
