#pragma once
// The calls behind RunRenamePlan (the table is declared in
// editor/document/set_rename_seam.h and defined in editor/document/set_files.cpp), for
// the tests that make one rename of a set's renumbering fail part way.

#include "editor/document/set_rename_seam.h"

namespace munchy::editor {

// Puts other calls in place while it lives; the real ones come back when it goes.
class ScopedSetRenameCalls {
 public:
  explicit ScopedSetRenameCalls(const SetRenameCalls& calls) : saved_(gSetRenameCalls) { gSetRenameCalls = calls; }
  ScopedSetRenameCalls(const ScopedSetRenameCalls&) = delete;
  ScopedSetRenameCalls& operator=(const ScopedSetRenameCalls&) = delete;
  ~ScopedSetRenameCalls() { gSetRenameCalls = saved_; }
  // The real calls, for a fake that passes most of them on.
  const SetRenameCalls& Real() const { return saved_; }

 private:
  SetRenameCalls saved_;
};

}  // namespace munchy::editor
