#pragma once
// The calls a set's renumbering makes (a rename that never replaces, a folder made) in one
// table, which RunRenamePlan (editor/document/set_files.h) and LevelSetActions take: the editor
// renames with the real calls, kRealSetRenameCalls, the default; the set commands' tests
// (tests/editor/level_set_actions_test.cpp) pass a table of their own to make one rename fail
// part way.

namespace munchy::editor {

struct SetRenameCalls {
  int (*rename)(const char* from, const char* to);
  int (*mkdir)(const char* path);
};

// The system's own calls, defined in editor/document/set_files.cpp.
extern const SetRenameCalls kRealSetRenameCalls;

}  // namespace munchy::editor
