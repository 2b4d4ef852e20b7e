/*
 * Turns a level cell's value, position and problems into translated text. A constant table holds
 * the untranslated English for the sixteen cell values, and the lookups translate an entry only
 * when asked, so the text follows the translators installed at that moment. The cell description
 * builds on the other functions here: it joins start marks, exits and problems into one line.
 * Nothing is kept between calls.
 */
#include "editor/document/cell_words.h"

#include <QCoreApplication>
#include <array>

#include "editor/document/shown_words.h"

using namespace munchy::level;

namespace munchy::editor {

namespace {

// Must equal the context literal in each QT_TRANSLATE_NOOP below. Lookups go by context and source
// text, so a mismatch would leave the English showing.
constexpr const char* kContext = "CellWords";

// Gives the source text back when no installed translator has it.
QString Say(const char* text) { return QCoreApplication::translate(kContext, text); }

// Pointers to string literals in the source language; they go through Say before being shown.
struct ToolWords {
  const char* name;
  const char* description;
  const char* exits;
};

// By cell value: bit 1 up, 2 right, 4 down, 8 left.
constexpr std::array<ToolWords, 16> kTools = {{
    {QT_TRANSLATE_NOOP("CellWords", "Eraser"), QT_TRANSLATE_NOOP("CellWords", "Tool 0: paints a cell outside the maze"),
     QT_TRANSLATE_NOOP("CellWords", "outside the maze")},
    {QT_TRANSLATE_NOOP("CellWords", "Up"), QT_TRANSLATE_NOOP("CellWords", "Tool 1: paints a cell open up"),
     QT_TRANSLATE_NOOP("CellWords", "up")},
    {QT_TRANSLATE_NOOP("CellWords", "Right"), QT_TRANSLATE_NOOP("CellWords", "Tool 2: paints a cell open right"),
     QT_TRANSLATE_NOOP("CellWords", "right")},
    {QT_TRANSLATE_NOOP("CellWords", "Up and right"),
     QT_TRANSLATE_NOOP("CellWords", "Tool 3: paints a cell open up and right"),
     QT_TRANSLATE_NOOP("CellWords", "up, right")},
    {QT_TRANSLATE_NOOP("CellWords", "Down"), QT_TRANSLATE_NOOP("CellWords", "Tool 4: paints a cell open down"),
     QT_TRANSLATE_NOOP("CellWords", "down")},
    {QT_TRANSLATE_NOOP("CellWords", "Up and down"),
     QT_TRANSLATE_NOOP("CellWords", "Tool 5: paints a cell open up and down"),
     QT_TRANSLATE_NOOP("CellWords", "up, down")},
    {QT_TRANSLATE_NOOP("CellWords", "Right and down"),
     QT_TRANSLATE_NOOP("CellWords", "Tool 6: paints a cell open right and down"),
     QT_TRANSLATE_NOOP("CellWords", "right, down")},
    {QT_TRANSLATE_NOOP("CellWords", "Up, right and down"),
     QT_TRANSLATE_NOOP("CellWords", "Tool 7: paints a cell open up, right and down"),
     QT_TRANSLATE_NOOP("CellWords", "up, right, down")},
    {QT_TRANSLATE_NOOP("CellWords", "Left"), QT_TRANSLATE_NOOP("CellWords", "Tool 8: paints a cell open left"),
     QT_TRANSLATE_NOOP("CellWords", "left")},
    {QT_TRANSLATE_NOOP("CellWords", "Up and left"),
     QT_TRANSLATE_NOOP("CellWords", "Tool 9: paints a cell open up and left"),
     QT_TRANSLATE_NOOP("CellWords", "up, left")},
    {QT_TRANSLATE_NOOP("CellWords", "Right and left"),
     QT_TRANSLATE_NOOP("CellWords", "Tool A: paints a cell open right and left"),
     QT_TRANSLATE_NOOP("CellWords", "right, left")},
    {QT_TRANSLATE_NOOP("CellWords", "Up, right and left"),
     QT_TRANSLATE_NOOP("CellWords", "Tool B: paints a cell open up, right and left"),
     QT_TRANSLATE_NOOP("CellWords", "up, right, left")},
    {QT_TRANSLATE_NOOP("CellWords", "Down and left"),
     QT_TRANSLATE_NOOP("CellWords", "Tool C: paints a cell open down and left"),
     QT_TRANSLATE_NOOP("CellWords", "down, left")},
    {QT_TRANSLATE_NOOP("CellWords", "Up, down and left"),
     QT_TRANSLATE_NOOP("CellWords", "Tool D: paints a cell open up, down and left"),
     QT_TRANSLATE_NOOP("CellWords", "up, down, left")},
    {QT_TRANSLATE_NOOP("CellWords", "Right, down and left"),
     QT_TRANSLATE_NOOP("CellWords", "Tool E: paints a cell open right, down and left"),
     QT_TRANSLATE_NOOP("CellWords", "right, down, left")},
    {QT_TRANSLATE_NOOP("CellWords", "Up, right, down and left"),
     QT_TRANSLATE_NOOP("CellWords", "Tool F: paints a cell open up, right, down and left"),
     QT_TRANSLATE_NOOP("CellWords", "up, right, down, left")},
}};

// The mask keeps the low four bits, so the index stays inside the table for any int: 16 gives
// entry 0 and -1 gives entry 15.
const ToolWords& Tool(int value) { return kTools[static_cast<std::size_t>(value & 15)]; }

}  // namespace

QString ToolName(int value) { return Say(Tool(value).name); }
QString ToolDescription(int value) { return Say(Tool(value).description); }
// Exits follow the bit order: 6 is 2 + 4, so it reads "right, down". 0 reads "outside the maze".
QString ExitsInWords(int value) { return Say(Tool(value).exits); }

// The severity is part of the translated pattern, so a translation can place the reason where its
// grammar needs it. Any severity other than Error reads as a warning.
QString ProblemWithSeverity(const LevelProblem& p) {
  return (p.severity == LevelProblem::Error ? Say(QT_TRANSLATE_NOOP("CellWords", "Error: %1"))
                                            : Say(QT_TRANSLATE_NOOP("CellWords", "Warning: %1")))
      .arg(ProblemReason(p));
}

// A problem with column 0 belongs to its whole row and is included only when wholeRow is set. For
// column 1, row 3 with wholeRow, problems at (1, 3) and (0, 3) are both given, in the order of the
// input; with no match the list is empty.
QStringList CellProblems(const std::vector<LevelProblem>& problems, int column, int row, bool wholeRow) {
  QStringList said;
  for (const LevelProblem& p : problems)
    if (p.row == row && (p.column == column || (wholeRow && p.column == 0))) said << ProblemWithSeverity(p);
  return said;
}

// When open is false only the position is given, and neither rows nor problems are read.
QString CellInWords(const LevelRows& rows, const std::vector<LevelProblem>& problems, bool open, int column, int row) {
  if (!open) return Say(QT_TRANSLATE_NOOP("CellWords", "Column %1, row %2")).arg(column).arg(row);
  QStringList parts;
  if (column == kPlayerStartColumn && row == kPlayerStartRow)
    parts << Say(QT_TRANSLATE_NOOP("CellWords", "hero's start"));
  if (column == kGhostStartColumn && row == kGhostStartRow)
    parts << Say(QT_TRANSLATE_NOOP("CellWords", "ghosts' start"));
  // A character that is no cell code has no exits: its problem says what it is.
  const char code = CellAt(rows, column, row);
  // Tests whether there is a value, not whether it is nonzero, so a cell of value 0 still gets its
  // words.
  if (const std::optional<int> value = CellValue(code)) parts << ExitsInWords(*value);
  // Row-wide problems are told at column 1 only, so they aren't repeated for every cell of the
  // row.
  parts << CellProblems(problems, column, row, column == 1);
  // The joined parts go in last, so a percent sign followed by a digit inside a problem's text
  // can't be taken for a placeholder by a later arg.
  return Say(QT_TRANSLATE_NOOP("CellWords", "Column %1, row %2: %3"))
      .arg(column)
      .arg(row)
      .arg(parts.join(Say(QT_TRANSLATE_NOOP("CellWords", "; "))));
}

}  // namespace munchy::editor
