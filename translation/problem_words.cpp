/*
 * Words a LevelProblem in the windows' language. The English sentences are constants marked for
 * lupdate and are looked up only when a function is called, so they follow the translator
 * installed at that moment. ProblemReason picks the sentence by the problem's kind and, for kinds
 * that name a side, by its direction; ProblemLine then puts the position and the severity around
 * it, and ProblemLines joins the lines of a list. Where no sentence fits, the problem's own reason
 * is shown as it is.
 */
#include "translation/problem_words.h"

#include <QCoreApplication>
#include <array>

#include "level/cells.h"

using munchy::level::LevelProblem;

namespace munchy::translation {

namespace {

// The checker's words, in the windows' language.
struct ProblemWords {
  // Gives the struct a static tr() with the context "ProblemWords". The marked sentences below
  // name the same context; were the two to differ, the lookups would miss and the English would
  // show.
  Q_DECLARE_TR_FUNCTIONS(ProblemWords)
};

// One sentence a side that opens, up, right, down and left, for the kinds that name a side:
// each whole, so that a translation words the side and the neighbour as its grammar wants.
using Sides = std::array<const char*, 4>;

constexpr Sides kOpensOutside = {
    QT_TRANSLATE_NOOP("ProblemWords", "opens up, toward a cell outside the maze"),
    QT_TRANSLATE_NOOP("ProblemWords", "opens right, toward a cell outside the maze"),
    QT_TRANSLATE_NOOP("ProblemWords", "opens down, toward a cell outside the maze"),
    QT_TRANSLATE_NOOP("ProblemWords", "opens left, toward a cell outside the maze"),
};
constexpr Sides kOpensIntoNonMaze = {
    QT_TRANSLATE_NOOP("ProblemWords", "opens up, toward the cell above, which is not part of the maze"),
    QT_TRANSLATE_NOOP("ProblemWords", "opens right, toward the cell to its right, which is not part of the maze"),
    QT_TRANSLATE_NOOP("ProblemWords", "opens down, toward the cell below, which is not part of the maze"),
    QT_TRANSLATE_NOOP("ProblemWords", "opens left, toward the cell to its left, which is not part of the maze"),
};
constexpr Sides kOpensIntoBadCode = {
    QT_TRANSLATE_NOOP("ProblemWords", "opens up, toward the cell above, whose code is not a cell code"),
    QT_TRANSLATE_NOOP("ProblemWords", "opens right, toward the cell to its right, whose code is not a cell code"),
    QT_TRANSLATE_NOOP("ProblemWords", "opens down, toward the cell below, whose code is not a cell code"),
    QT_TRANSLATE_NOOP("ProblemWords", "opens left, toward the cell to its left, whose code is not a cell code"),
};
constexpr Sides kOneWayPassage = {
    QT_TRANSLATE_NOOP("ProblemWords", "opens up, but the cell above does not open down: a one-way passage"),
    QT_TRANSLATE_NOOP("ProblemWords", "opens right, but the cell to its right does not open left: a one-way passage"),
    QT_TRANSLATE_NOOP("ProblemWords", "opens down, but the cell below does not open up: a one-way passage"),
    QT_TRANSLATE_NOOP("ProblemWords", "opens left, but the cell to its left does not open right: a one-way passage"),
};
constexpr Sides kDeadEnd = {
    QT_TRANSLATE_NOOP("ProblemWords", "opens only up: a dead end, and a ghost never turns back"),
    QT_TRANSLATE_NOOP("ProblemWords", "opens only right: a dead end, and a ghost never turns back"),
    QT_TRANSLATE_NOOP("ProblemWords", "opens only down: a dead end, and a ghost never turns back"),
    QT_TRANSLATE_NOOP("ProblemWords", "opens only left: a dead end, and a ghost never turns back"),
};

// The sentences that name no side, and the frames of a problem's line.
constexpr const char* kShortRow = QT_TRANSLATE_N_NOOP(
    "ProblemWords", "the row holds %n cell codes instead of 19; the missing cells are not maze");
// The N form marks the sentence as one with plural forms, so a translation can word 21 and 22
// characters differently; tr() puts the count in place of %n. The 19 is plain text, here and in
// each translation, and does not follow a change of the row's width.
constexpr const char* kLongRow = QT_TRANSLATE_N_NOOP("ProblemWords",
                                                     "the row holds %n characters; those after the 19th are ignored");
constexpr const char* kNotACode = QT_TRANSLATE_NOOP("ProblemWords", "\"%1\" is not a cell code (0 to 9 or A to F)");
constexpr const char* kNotACodeByte = QT_TRANSLATE_NOOP("ProblemWords",
                                                        "the byte 0x%1 is not a cell code (0 to 9 or A to F)");
constexpr const char* kPlayerStartClosed = QT_TRANSLATE_NOOP("ProblemWords",
                                                             "the player's start cell is not a maze cell");
constexpr const char* kGhostStartClosed = QT_TRANSLATE_NOOP(
    "ProblemWords", "the ghosts' start cell does not open right, the way the ghosts leave it");
constexpr const char* kUnreachable = QT_TRANSLATE_NOOP(
    "ProblemWords", "cannot be reached from the player's start cell: its pill can never be eaten");
// The markers are numbered, so a translation may put the row before the column without a change to
// ProblemLine.
constexpr const char* kAtCell = QT_TRANSLATE_NOOP("ProblemWords", "column %1, row %2: %3");
constexpr const char* kAtRow = QT_TRANSLATE_NOOP("ProblemWords", "row %1: %2");
constexpr const char* kWarning = QT_TRANSLATE_NOOP("ProblemWords", "%1 (warning)");

// The sentence of side `direction`, or none when the problem names no side.
const char* OfSide(const Sides& sides, int direction) {
  // The cases tie each direction to a position in Sides, so the tables must keep the order up,
  // right, down, left. Any other value gives null, which Sided has to check before it calls tr().
  switch (direction) {
    case level::dirUp: return sides[0];
    case level::dirRight: return sides[1];
    case level::dirDown: return sides[2];
    case level::dirLeft: return sides[3];
    default: return nullptr;
  }
}

// Falls back on the problem's own reason when its direction is not one of the four sides.
QString Sided(const Sides& sides, const LevelProblem& problem) {
  const char* text = OfSide(sides, problem.dir);
  return text ? ProblemWords::tr(text) : QString::fromStdString(problem.reason);
}

// The cast keeps a byte above 0x7F from being read as a negative number where char is signed: 0xE9
// gives "E9". The padding keeps two digits, so a tab gives "09" rather than "9".
QString HexByte(char code) {
  return QString::number(static_cast<unsigned char>(code), 16).toUpper().rightJustified(2, '0');
}

}  // namespace

QString ProblemReason(const LevelProblem& problem) {
  // Used by the two row kinds alone, where it both fills %n and selects the plural form.
  const int n = problem.count;
  switch (problem.kind) {
    case LevelProblem::ShortRow: return ProblemWords::tr(kShortRow, nullptr, n);
    case LevelProblem::LongRow: return ProblemWords::tr(kLongRow, nullptr, n);
    case LevelProblem::NotACellCode: {
      // Printable ASCII is shown as the character itself: "G" (0x47) is quoted. A control
      // character, or a byte from 0x7F up, may show as nothing or as an unrelated letter, so 0x09
      // is named as the byte 0x09 instead.
      const auto u = static_cast<unsigned char>(problem.code);
      if (u >= 0x20 && u < 0x7f) return ProblemWords::tr(kNotACode).arg(QChar::fromLatin1(problem.code));
      return ProblemWords::tr(kNotACodeByte).arg(HexByte(problem.code));
    }
    case LevelProblem::OpensOutside: return Sided(kOpensOutside, problem);
    case LevelProblem::OpensToNonMaze: return Sided(kOpensIntoNonMaze, problem);
    case LevelProblem::OpensToBadCode: return Sided(kOpensIntoBadCode, problem);
    case LevelProblem::OneWay: return Sided(kOneWayPassage, problem);
    case LevelProblem::DeadEnd: return Sided(kDeadEnd, problem);
    case LevelProblem::PlayerStartClosed: return ProblemWords::tr(kPlayerStartClosed);
    case LevelProblem::GhostStartClosed: return ProblemWords::tr(kGhostStartClosed);
    case LevelProblem::Unreachable: return ProblemWords::tr(kUnreachable);
  }
  // Reached when the kind has no case above; a kind added without a sentence still shows its
  // reason, though untranslated.
  return QString::fromStdString(problem.reason);
}

QString ProblemLine(const LevelProblem& problem) {
  const QString reason = ProblemReason(problem);
  QString line;
  // A column above 0 names a cell, a row alone names a whole row, and with neither the reason
  // stands by itself. Column 3, row 5 gives "column 3, row 5: " and the reason. All the values go
  // into one arg() call, which fills the markers in a single pass, so a percent sign inside the
  // reason is never taken for a marker.
  if (problem.column > 0)
    line = ProblemWords::tr(kAtCell).arg(QString::number(problem.column), QString::number(problem.row), reason);
  else if (problem.row > 0)
    line = ProblemWords::tr(kAtRow).arg(QString::number(problem.row), reason);
  else
    line = reason;
  // The warning frame goes round the finished line, position included, so a translation can place
  // its word at either end.
  return problem.severity == LevelProblem::Warning ? AsWarning(line) : line;
}

QString AsWarning(const QString& line) { return ProblemWords::tr(kWarning).arg(line); }

// Each line ends with a line break, the last one too; an empty list gives an empty text.
QString ProblemLines(const std::vector<LevelProblem>& problems) {
  QString text;
  for (const LevelProblem& problem : problems) text += ProblemLine(problem) + "\n";
  return text;
}

QString FileKindWords(const std::string& kind) {
  static constexpr const char* kKinds[] = {
      QT_TRANSLATE_NOOP("FileKind", "a symbolic link"), QT_TRANSLATE_NOOP("FileKind", "a folder"),
      QT_TRANSLATE_NOOP("FileKind", "a named pipe"),    QT_TRANSLATE_NOOP("FileKind", "a socket"),
      QT_TRANSLATE_NOOP("FileKind", "a device"),        QT_TRANSLATE_NOOP("FileKind", "not a regular file"),
  };
  // Compares the characters, not the pointers. Each English text is both the value to match and
  // the key of its translation, so rewording one here alone would stop that kind from being
  // recognised, and it would come back in English from the return below.
  for (const char* english : kKinds)
    if (kind == english) return QCoreApplication::translate("FileKind", english);
  return QString::fromStdString(kind);
}

const std::vector<const char*>& ProblemSentences() {
  // Built once, at the first call, and kept until the program ends, so the returned reference
  // stays valid. The pointers are to string constants, which nobody has to free.
  static const std::vector<const char*> sentences = [] {
    std::vector<const char*> all;
    // The lists are kept by hand: 5 tables of 4 sentences and 10 single ones make 30. A new
    // constant has to be named here as well to be among them; the "FileKind" words are not
    // included.
    for (const Sides* sides : {&kOpensOutside, &kOpensIntoNonMaze, &kOpensIntoBadCode, &kOneWayPassage, &kDeadEnd})
      all.insert(all.end(), sides->begin(), sides->end());
    for (const char* sentence : {kShortRow, kLongRow, kNotACode, kNotACodeByte, kPlayerStartClosed, kGhostStartClosed,
                                 kUnreachable, kAtCell, kAtRow, kWarning})
      all.push_back(sentence);
    return all;
  }();
  return sentences;
}

}  // namespace munchy::translation
