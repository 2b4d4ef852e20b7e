#pragma once
// The grid's cells and the palette's tools in words, translated: a tool's name and what it
// paints, a cell's exits, the checker's problems ("Error: opens only up: a dead end, ..."), and a
// whole cell as a screen reader says it ("Column 3, row 5: up, right"). Used by the grid view's
// accessible table and tooltips and by the tile palette.

#include <QString>
#include <QStringList>
#include <vector>

#include "level/cells.h"
#include "level/checker.h"

namespace munchy::editor {

// The palette's tool for cell value 0 to 15: "Eraser", "Up", "Up and right", ...
QString ToolName(int value);
// What the tool paints, with its number: "Tool 3: paints a cell open up and right".
QString ToolDescription(int value);
// The ways out of a cell of value 0 to 15: "up, right"; "outside the maze" for 0.
QString ExitsInWords(int value);

// The checker's reason (shown_words' ProblemReason) after its severity: "Error: ...",
// "Warning: ...".
QString ProblemWithSeverity(const level::LevelProblem& problem);

// The problems of cell (column, row), 1 to 19 and 1 to 13, each with its severity; those of row
// row as a whole too when wholeRow is true.
QStringList CellProblems(const std::vector<level::LevelProblem>& problems, int column, int row, bool wholeRow);

// Cell (column, row) as a screen reader says it: "Column 3, row 5: up, right", with "hero's
// start" or "ghosts' start" where it is one and its problems after. With no level open only
// the place is said. The first column's cell says its row's problems too.
QString CellInWords(const level::LevelRows& rows, const std::vector<level::LevelProblem>& problems, bool open,
                    int column, int row);

}  // namespace munchy::editor
