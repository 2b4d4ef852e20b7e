#pragma once
// A shipped level's data file as the picture generator reads it from assets/levels/ (its source
// in this tree), held to the layout the game ships: its music, its rows and its bytes. Used by
// the picture generator, which checks the rows, draws the level's picture and copies the file.

#include <QString>
#include <string>

#include "level/cells.h"

namespace munchy::tools::pictures {

struct ShippedLevelFile {
  QString music;
  level::LevelRows rows;
  std::string bytes;  // the file as read, copied to the run tree unchanged
};

// Reads a shipped level's data file: 14 lines each ended by CR LF, a bare music file name, then 13 rows of
// 19 upper-case cell codes. Returns false with a message in error.
bool ReadShippedLevelFile(const QString& path, ShippedLevelFile& level, QString& error);

}  // namespace munchy::tools::pictures
