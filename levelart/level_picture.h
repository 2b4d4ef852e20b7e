#pragma once
// The level art: a level's 640 x 447 maze picture drawn from its cell codes in one of the neon
// colour themes. Used by the picture generator for the shipped levels (level N in theme N - 1)
// and by the editor to make a picture from its grid. QtGui only.

#include <QImage>
#include <QString>

#include "level/cells.h"

namespace munchy::levelart {

// The picture, Format_RGB32: a corridor over the 32 x 32 square of every maze cell, walls
// everywhere else, and a thin wall between neighbouring maze cells that do not open to each
// other. A character that is not a cell code is drawn as wall, and so are the missing cells
// of a short row. theme counts from 0; a number outside 0..LevelThemeCount() - 1 wraps round.
QImage RenderLevelPicture(const level::LevelRows& rows, int theme);

// The number of themes.
int LevelThemeCount();

// A theme's short plain name in English ("Blue", "Emerald", ...), for a person to choose by; the
// editor shows it translated (context LevelTheme).
QString LevelThemeName(int theme);

}  // namespace munchy::levelart
