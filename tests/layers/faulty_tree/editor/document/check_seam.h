#pragma once
// A test seam whose table is a global anyone may change.
struct CheckCalls {
  int (*check)(int n);
};
extern CheckCalls gCheckCalls;
