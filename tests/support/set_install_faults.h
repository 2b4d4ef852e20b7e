#pragma once
// The renames behind InstallSetArchive (the table is defined in levelpack/set_installer.cpp),
// for the tests that make putting a set in place fail.

namespace munchy::levelpack {

// Must match the definition in levelpack/set_installer.cpp token for token.
struct SetInstallCalls {
  int (*rename)(const char* from, const char* to);
};
extern SetInstallCalls gSetInstallCalls;

// Puts other calls in place while it lives; the real ones come back when it goes.
class ScopedSetInstallCalls {
 public:
  explicit ScopedSetInstallCalls(const SetInstallCalls& calls) : saved_(gSetInstallCalls) { gSetInstallCalls = calls; }
  ScopedSetInstallCalls(const ScopedSetInstallCalls&) = delete;
  ScopedSetInstallCalls& operator=(const ScopedSetInstallCalls&) = delete;
  ~ScopedSetInstallCalls() { gSetInstallCalls = saved_; }

 private:
  SetInstallCalls saved_;
};

}  // namespace munchy::levelpack
