#pragma once
// HeldLock: a QLockFile taken for as long as it lives, and the words for why it could not be
// taken. The high score book and the replay store lock their files with it (QtCore only).

#include <QLockFile>
#include <QString>
#include <string>

namespace munchy::game::keep {

class HeldLock {
 public:
  // Tries for waitMs to take the lock file at path; a lock left by a copy that no longer runs,
  // or held longer than staleMs, counts as left behind.
  HeldLock(const QString& path, int staleMs, int waitMs);
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;

  bool Held() const { return held_; }
  // Why the lock is not held, naming the lock file as shown: "another copy of the game holds its
  // lock file NAME", or "its lock file NAME cannot be made (REASON)" with the system's reason as
  // it gave it when the lock file could not be made or written ("No space left on device",
  // "Permission denied").
  std::string Why(const std::string& shown) const;

 private:
  QLockFile lock_;
  bool held_ = false;
  int systemError_ = 0;  // errno as the failed attempt left it
};

}  // namespace munchy::game::keep
