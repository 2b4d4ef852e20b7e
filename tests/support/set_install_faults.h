#pragma once
// The renames and removals behind InstallSetArchive and TidySetLeftovers (the table is defined
// in levelpack/set_installer.cpp), for the tests that make one step of putting a set in place
// fail, or stop an install between two of its steps.

namespace munchy::levelpack {

// Must match the definition in levelpack/set_installer.cpp token for token.
struct SetInstallCalls {
  int (*rename)(const char* from, const char* to);
  int (*exchange)(const char* first, const char* second);
  int (*renameNoReplace)(const char* from, const char* to);
  int (*removeTree)(const char* path);
};
extern SetInstallCalls gSetInstallCalls;

// Puts other calls in place while it lives; the real ones come back when it goes.
class ScopedSetInstallCalls {
 public:
  explicit ScopedSetInstallCalls(const SetInstallCalls& calls) : saved_(gSetInstallCalls) { gSetInstallCalls = calls; }
  ScopedSetInstallCalls(const ScopedSetInstallCalls&) = delete;
  ScopedSetInstallCalls& operator=(const ScopedSetInstallCalls&) = delete;
  ~ScopedSetInstallCalls() { gSetInstallCalls = saved_; }
  // The real calls, for a fake that passes most of them on.
  const SetInstallCalls& Real() const { return saved_; }

 private:
  SetInstallCalls saved_;
};

}  // namespace munchy::levelpack
