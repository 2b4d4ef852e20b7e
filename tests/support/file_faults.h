#pragma once
// Tables of the calls behind a whole-file write (platform/file_write_seam.h) for the tests that
// make one step of a write fail: WriteFaults, each step (creating the new file, writing,
// flushing, renaming) failing as the system would fail it, to pass where the write takes its
// calls. ScopedFileSizeLimit makes every write of the process fail as a full disk would, Qt's
// own among them.

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <vector>

#include "platform/file_write_seam.h"

namespace munchy::platform {

// A write whose step fails as the system would fail it.
struct WriteFault {
  const char* step;
  FileWriteCalls calls;
};

// Creating the new file refused, half the bytes written before the disk fills, the flush failing,
// the rename refused: the real calls but for that one.
inline std::vector<WriteFault> WriteFaults() {
  const FileWriteCalls real = kRealFileWriteCalls;
  FileWriteCalls create = real, write = real, flush = real, replace = real;
  create.open = [](const char*, int, mode_t) -> int {
    errno = EACCES;
    return -1;
  };
  write.write = [](int fd, const void* data, size_t size) -> ssize_t {
    if (::write(fd, data, size / 2) >= 0) errno = ENOSPC;
    return -1;
  };
  flush.fsync = [](int) -> int {
    errno = EIO;
    return -1;
  };
  replace.rename = replace.renameNoReplace = [](const char*, const char*) -> int {
    errno = EXDEV;
    return -1;
  };
  return {{"create", create}, {"write", write}, {"flush", flush}, {"replace", replace}};
}

// While it lives, no file of this process can grow past `bytes` (RLIMIT_FSIZE): a write past it
// fails in the system's own call with EFBIG, "File too large", as one on a full disk fails with
// ENOSPC, whoever makes it (QLockFile and QSaveFile too). SIGXFSZ, which would end the process,
// is ignored meanwhile.
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;
  ~ScopedFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedSignal_);
  }

 private:
  rlimit saved_{};
  void (*savedSignal_)(int) = SIG_DFL;
};

}  // namespace munchy::platform
