// A new top folder, which no rule holds yet.
#include <vector>
