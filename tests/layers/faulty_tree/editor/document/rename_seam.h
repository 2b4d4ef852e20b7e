#pragma once
// A test seam as it should be: its real table a constant, passed in by the work that takes it.
struct RenameCalls {
  int (*rename)(const char* from, const char* to);
};
extern const RenameCalls kRealRenameCalls;
