#pragma once
// The levels: reading a level's source file, the colour themes and the rendering of a level's
// picture from its cell codes. The level checker of level/ judges the rows.

#include <QColor>
#include <QImage>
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

struct MazeTheme {
  QColor floor;      // corridors
  QColor fillTop;    // the inside of the walls, top of the picture
  QColor fillBottom; //   and bottom
  QColor line;       // the wall outline
  QColor glow;       // the light around the outline
};

// Each level has its own theme; they repeat after the last one.
const MazeTheme& ThemeForLevel(int level);

// The level picture, 640 x 447: a corridor over the 32 x 32 square of every maze cell, walls
// everywhere else, and a thin wall between neighbouring maze cells that do not open to each other.
QImage RenderMaze(const LevelRows& rows, const MazeTheme& theme);
