#pragma once
// The system calls behind WriteFileWhole (the table is declared in
// platform/file_write_seam.h and defined in platform/file_io.cpp), for the
// tests that make one step of a write fail: creating the new file, writing, flushing, renaming.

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

}  // namespace munchy::platform
