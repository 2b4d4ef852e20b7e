#include "editor/document/cell_words.h"

#include <QCoreApplication>
#include <array>

using namespace munchy::level;

namespace munchy::editor {

namespace {

constexpr const char* kContext = "CellWords";

QString Say(const char* text) { return QCoreApplication::translate(kContext, text); }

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

const ToolWords& Tool(int value) { return kTools[static_cast<std::size_t>(value & 15)]; }

// One direction alone: the exits of a cell open only that way.
QString Direction(int dir) { return ExitsInWords(IsDirection(dir) ? dir : dirNone); }

QString Neighbour(int dir) {
  switch (dir) {
    case dirUp: return Say(QT_TRANSLATE_NOOP("CellWords", "the cell above"));
    case dirDown: return Say(QT_TRANSLATE_NOOP("CellWords", "the cell below"));
    case dirRight: return Say(QT_TRANSLATE_NOOP("CellWords", "the cell to its right"));
    default: return Say(QT_TRANSLATE_NOOP("CellWords", "the cell to its left"));
  }
}

// A character as the checker quotes it: printable in quotes, any other as its byte.
QString QuotedCode(char code) {
  const auto u = static_cast<unsigned char>(code);
  if (u >= 0x20 && u < 0x7f) return QString("\"%1\"").arg(QChar(code));
  return Say(QT_TRANSLATE_NOOP("CellWords", "the byte 0x%1")).arg(QString(QChar(HexDigit(u >> 4))) + HexDigit(u));
}

}  // namespace

QString ToolName(int value) { return Say(Tool(value).name); }
QString ToolDescription(int value) { return Say(Tool(value).description); }
QString ExitsInWords(int value) { return Say(Tool(value).exits); }

QString ProblemInWords(const LevelProblem& p) {
  switch (p.kind) {
    case LevelProblem::ShortRow:
      return Say(QT_TRANSLATE_NOOP("CellWords",
                                   "the row holds %1 cell codes instead of 19; the missing cells are not maze"))
          .arg(p.count);
    case LevelProblem::LongRow:
      return Say(QT_TRANSLATE_NOOP("CellWords", "the row holds %1 characters; those after the 19th are ignored"))
          .arg(p.count);
    case LevelProblem::NotACellCode:
      return Say(QT_TRANSLATE_NOOP("CellWords", "%1 is not a cell code (0 to 9 or A to F)")).arg(QuotedCode(p.code));
    case LevelProblem::OpensOutside:
      return Say(QT_TRANSLATE_NOOP("CellWords", "opens %1, toward a cell outside the maze")).arg(Direction(p.dir));
    case LevelProblem::OpensToNonMaze:
      return Say(QT_TRANSLATE_NOOP("CellWords", "opens %1, toward %2, which is not part of the maze"))
          .arg(Direction(p.dir), Neighbour(p.dir));
    case LevelProblem::OpensToBadCode:
      return Say(QT_TRANSLATE_NOOP("CellWords", "opens %1, toward %2, whose code is not a cell code"))
          .arg(Direction(p.dir), Neighbour(p.dir));
    case LevelProblem::OneWay:
      return Say(QT_TRANSLATE_NOOP("CellWords", "opens %1, but %2 does not open %3: a one-way passage"))
          .arg(Direction(p.dir), Neighbour(p.dir), Direction(Opposite(p.dir)));
    case LevelProblem::DeadEnd:
      return Say(QT_TRANSLATE_NOOP("CellWords", "opens only %1: a dead end, and a ghost never turns back"))
          .arg(Direction(p.dir));
    case LevelProblem::PlayerStartClosed:
      return Say(QT_TRANSLATE_NOOP("CellWords", "the player's start cell is not a maze cell"));
    case LevelProblem::GhostStartClosed:
      return Say(
          QT_TRANSLATE_NOOP("CellWords", "the ghosts' start cell does not open right, the way the ghosts leave it"));
    case LevelProblem::Unreachable:
      break;
  }
  return Say(
      QT_TRANSLATE_NOOP("CellWords", "cannot be reached from the player's start cell: its pill can never be eaten"));
}

QString ProblemWithSeverity(const LevelProblem& p) {
  return (p.severity == LevelProblem::Error ? Say(QT_TRANSLATE_NOOP("CellWords", "Error: %1"))
                                            : Say(QT_TRANSLATE_NOOP("CellWords", "Warning: %1")))
      .arg(ProblemInWords(p));
}

QStringList CellProblems(const std::vector<LevelProblem>& problems, int column, int row, bool wholeRow) {
  QStringList said;
  for (const LevelProblem& p : problems)
    if (p.row == row && (p.column == column || (wholeRow && p.column == 0))) said << ProblemWithSeverity(p);
  return said;
}

QString CellInWords(const LevelRows& rows, const std::vector<LevelProblem>& problems, bool open, int column, int row) {
  if (!open) return Say(QT_TRANSLATE_NOOP("CellWords", "Column %1, row %2")).arg(column).arg(row);
  QStringList parts;
  if (column == kPlayerStartColumn && row == kPlayerStartRow) parts << Say(QT_TRANSLATE_NOOP("CellWords", "hero's start"));
  if (column == kGhostStartColumn && row == kGhostStartRow) parts << Say(QT_TRANSLATE_NOOP("CellWords", "ghosts' start"));
  // A character that is no cell code has no exits: its problem says what it is.
  const char code = CellAt(rows, column, row);
  if (const std::optional<int> value = CellValue(code)) parts << ExitsInWords(*value);
  parts << CellProblems(problems, column, row, column == 1);
  return Say(QT_TRANSLATE_NOOP("CellWords", "Column %1, row %2: %3"))
      .arg(column)
      .arg(row)
      .arg(parts.join(Say(QT_TRANSLATE_NOOP("CellWords", "; "))));
}

}  // namespace munchy::editor
