#pragma once
// The level sources: reading a level's source file. The level checker of level/ judges its rows
// and the level-art library draws its picture.

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

#include "level/levelfile.h"

struct LevelSource {
  QString music;
  LevelRows rows;
  QByteArray bytes;  // the file as read, copied to the run tree unchanged
};

// Reads a level source: 14 lines each ended by CR LF, a bare music file name, then 13 rows of
// 19 upper-case cell codes. Returns false with a message in error.
bool ReadLevelSource(const QString& path, LevelSource& level, QString& error);
