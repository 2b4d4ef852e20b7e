#pragma once
// Test seam: the system calls behind WriteFileWhole and WriteFileWholeNoReplace in one table.
// Defined in platform/file_io.cpp with the real calls, which the programs never change; the
// tests put other calls in place through tests/support/file_faults.h to make one step of a write
// fail (creating the new file, writing, flushing, renaming). No product header includes this one.

#include <sys/types.h>

namespace munchy::platform {

struct FileWriteCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fsync)(int fd);
  int (*rename)(const char* from, const char* to);
  // WriteFileWholeNoReplace's rename: platform/file_moves.h's RenameFileNoReplace.
  int (*renameNoReplace)(const char* from, const char* to);
};
extern FileWriteCalls gFileWriteCalls;

}  // namespace munchy::platform
