#pragma once
// The level sources: reading a level's source file, held to the layout the game ships. Used by
// the picture generator, which checks the rows and draws the level's picture.

#include <QString>
#include <string>

#include "level/cells.h"

namespace munchy::tools::pictures {

struct LevelSource {
  QString music;
  level::LevelRows rows;
  std::string bytes;  // the file as read, copied to the run tree unchanged
};

// Reads a level source: 14 lines each ended by CR LF, a bare music file name, then 13 rows of
// 19 upper-case cell codes. Returns false with a message in error.
bool ReadLevelSource(const QString& path, LevelSource& level, QString& error);

}  // namespace munchy::tools::pictures
