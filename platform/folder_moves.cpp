/*
 * Wraps renameat2, with relative paths taken from the working directory.
 */
#include "platform/folder_moves.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace munchy::platform {

int ExchangePaths(const char* first, const char* second) {
  return ::renameat2(AT_FDCWD, first, AT_FDCWD, second, RENAME_EXCHANGE);
}

int RenameNoReplace(const char* from, const char* to) {
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  struct stat there {};
  // lstat also finds a dangling link, where stat would report nothing there.
  if (::lstat(to, &there) == 0) {
    // The successful lstat set no errno, so the refusal is filled in here.
    errno = EEXIST;
    return -1;
  }
  return std::rename(from, to);
}

}  // namespace munchy::platform
