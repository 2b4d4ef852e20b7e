/*
 * Asks the system about a path, folding a failed look into the plain answer.
 */
#include "platform/file_status.h"

#include <sys/stat.h>
#include <unistd.h>

namespace munchy::platform {

bool IsReadOnlyFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  // access also catches what the mode bits miss, such as a read-only file system.
  return (st.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0;
}

std::time_t ModifiedTimeNoLink(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mtime : 0;
}

}  // namespace munchy::platform
