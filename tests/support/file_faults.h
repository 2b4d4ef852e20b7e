#pragma once
// The system calls behind WriteFileWhole (the table is defined in platform/file_io.cpp), for the
// tests that make one step of a write fail: creating the new file, writing, flushing, renaming.

#include <sys/types.h>

namespace munchy::platform {

// Must match the definition in platform/file_io.cpp token for token.
struct FileWriteCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fsync)(int fd);
  int (*rename)(const char* from, const char* to);
};
extern FileWriteCalls gFileWriteCalls;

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

}  // namespace munchy::platform
