// A folder no rule holds.
#include <cstdio>
