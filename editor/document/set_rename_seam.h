#pragma once
// Test seam: the calls behind RunRenamePlan in one table. Defined in
// editor/document/set_files.cpp with the real calls, which the programs never change; the tests
// put other calls in place through tests/support/set_rename_faults.h to make one rename of a
// set's renumbering fail part way. No product header includes this one.

namespace munchy::editor {

struct SetRenameCalls {
  int (*rename)(const char* from, const char* to);
  int (*mkdir)(const char* path);
};
extern SetRenameCalls gSetRenameCalls;

}  // namespace munchy::editor
