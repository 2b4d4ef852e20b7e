#pragma once
// The renames and removals behind InstallSetArchive and TidySetLeftovers (the table is declared
// in levelpack/set_install_seam.h and defined in levelpack/set_installer.cpp), for the tests that make one step of putting a set in place
// fail, or stop an install between two of its steps.

#include "levelpack/set_install_seam.h"

namespace munchy::levelpack {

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
