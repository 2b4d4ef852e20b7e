#pragma once
// A level's rows all alike, and the bytes of a data file as the readers expect it (the music
// line and 13 rows, each ended by CR LF): for the tests of the level files' parsers (tests/level)
// and of their capped reads (tests/platform).

#include <string>

#include "level/cells.h"

namespace munchy::testing {

inline level::LevelRows FilledRows(const std::string& row) {
  level::LevelRows rows;
  rows.fill(row);
  return rows;
}

inline std::string DataFileBytes(const std::string& music, const level::LevelRows& rows) {
  std::string bytes = music + "\r\n";
  for (const std::string& row : rows) bytes += row + "\r\n";
  return bytes;
}

}  // namespace munchy::testing
