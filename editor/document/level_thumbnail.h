#pragma once
// A level's small picture for the set panel, drawn straight from its codes (four pixels a cell):
// corridors, the hero's and the ghosts' start cells. Cheap enough to draw fifty at once.

#include <QImage>

#include "level/cells.h"

namespace munchy::editor {

inline constexpr int kThumbnailCell = 4;

// (19 + 2) x (13 + 2) cells, a border of one cell all round.
QImage LevelThumbnail(const level::LevelRows& rows);

}  // namespace munchy::editor
