#include "game/keep/held_lock.h"

#include <cerrno>
#include <system_error>

namespace munchy::game::keep {

HeldLock::HeldLock(const QString& path, int staleMs, int waitMs) : lock_(path) {
  lock_.setStaleLockTime(staleMs);
  errno = 0;
  held_ = lock_.tryLock(waitMs);
  // QLockFile says only that the file could not be made; the call that failed left its reason.
  if (!held_) systemError_ = errno;
}

std::string HeldLock::Why(const std::string& shown) const {
  if (lock_.error() == QLockFile::LockFailedError) return "another copy of the game holds its lock file " + shown;
  std::string why = "its lock file " + shown + " cannot be made";
  if (systemError_ != 0) why += " (" + std::generic_category().message(systemError_) + ")";
  return why;
}

}  // namespace munchy::game::keep
