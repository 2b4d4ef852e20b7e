#include "level/cells.h"

std::optional<int> CellValue(char code) {
  if (code >= '0' && code <= '9') return code - '0';
  if (code >= 'A' && code <= 'F') return code - 'A' + 10;
  if (code >= 'a' && code <= 'f') return code - 'a' + 10;
  return std::nullopt;
}

int Opposite(int dir) {
  switch (dir) {
    case dirUp: return dirDown;
    case dirDown: return dirUp;
    case dirRight: return dirLeft;
    case dirLeft: return dirRight;
    default: return dirNone;
  }
}

int DirDx(int dir) {
  if (dir == dirRight) return 1;
  if (dir == dirLeft) return -1;
  return 0;
}

int DirDy(int dir) {
  if (dir == dirDown) return 1;
  if (dir == dirUp) return -1;
  return 0;
}
