#pragma once
// Test seam: the renames and removals that put a set in place, behind InstallSetArchive and
// TidySetLeftovers, in one table. Defined in levelpack/set_installer.cpp with the real calls,
// which the programs never change; the tests put other calls in place through
// tests/support/set_install_faults.h to make one step fail or stop an install between two of
// its steps. No product header includes this one.

namespace munchy::levelpack {

struct SetInstallCalls {
  int (*rename)(const char* from, const char* to);
  int (*exchange)(const char* first, const char* second);
  int (*renameNoReplace)(const char* from, const char* to);
  int (*removeTree)(const char* path);
};
extern SetInstallCalls gSetInstallCalls;

}  // namespace munchy::levelpack
