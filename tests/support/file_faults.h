#pragma once
// The system calls behind WriteFileWhole (the table is declared in
// platform/file_write_seam.h and defined in platform/file_io.cpp), for the
// tests that make one step of a write fail: creating the new file, writing, flushing, renaming;
// and WriteFaults, each of those steps failing as the system would fail it.

#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/file_write_seam.h"

namespace munchy::platform {

// Puts other calls in place while it lives; the real ones come back when it goes.
class ScopedFileWriteCalls {
 public:
  explicit ScopedFileWriteCalls(const FileWriteCalls& calls) : saved_(gFileWriteCalls) { gFileWriteCalls = calls; }
  ScopedFileWriteCalls(const ScopedFileWriteCalls&) = delete;
  ScopedFileWriteCalls& operator=(const ScopedFileWriteCalls&) = delete;
  ~ScopedFileWriteCalls() { gFileWriteCalls = saved_; }

 private:
  FileWriteCalls saved_;
};

// A write whose step fails as the system would fail it.
struct WriteFault {
  const char* step;
  FileWriteCalls calls;
};

// Creating the new file refused, half the bytes written before the disk fills, the flush failing,
// the rename refused: the real calls but for that one.
inline std::vector<WriteFault> WriteFaults() {
  const FileWriteCalls real = gFileWriteCalls;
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
  replace.rename = [](const char*, const char*) -> int {
    errno = EXDEV;
    return -1;
  };
  return {{"create", create}, {"write", write}, {"flush", flush}, {"replace", replace}};
}

}  // namespace munchy::platform
