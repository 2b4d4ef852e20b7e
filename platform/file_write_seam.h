#pragma once
// The system calls of a whole-file write (creating the new file, writing, flushing, renaming, and
// the rename that never replaces) in one table, which WriteFileWhole, WriteFileWholeNoReplace,
// WriteNewFile and FlushFileSystemOf (platform/file_io.h) and the writers above them take: the
// programs write with the real calls, kRealFileWriteCalls, the default everywhere; the tests pass
// a table of their own (tests/support/file_faults.h) to make one step of a write fail. The set
// installer's table (levelpack/set_install_seam.h) holds one for the files of a set.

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

// The system's own calls, defined in platform/file_io.cpp.
extern const FileWriteCalls kRealFileWriteCalls;

}  // namespace munchy::platform
