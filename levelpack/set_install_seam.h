#pragma once
// The calls that put a level set in place in one table: the renames and removals behind
// InstallSetArchive and TidySetLeftovers (levelpack/set_installer.h), which take it, and the
// writes of the set's files. The programs install with the real calls, kRealSetInstallCalls, the
// default; the installer's tests (tests/levelpack) pass a table of their own to make one step
// fail or stop an install between two of its steps.

#include "platform/file_write_seam.h"

namespace munchy::levelpack {

struct SetInstallCalls {
  int (*rename)(const char* from, const char* to);
  int (*exchange)(const char* first, const char* second);
  int (*renameNoReplace)(const char* from, const char* to);
  int (*removeTree)(const char* path);
  // The writes of the set's files into its new hidden folder.
  platform::FileWriteCalls files;
};

// The system's own calls, defined in levelpack/set_installer.cpp.
extern const SetInstallCalls kRealSetInstallCalls;

}  // namespace munchy::levelpack
