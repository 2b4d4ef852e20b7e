// The editor's words for the checker's problems, the themes and the kinds of file: with no
// translation installed they are the Qt-free libraries' English, byte for byte, for every kind
// of problem the checker finds.

#include "editor/document/shown_words.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <string>

#include "levelart/level_picture.h"

using namespace munchy::editor;
using namespace munchy::level;

namespace {

// A grid of random characters, cell codes most of them, in rows of 17 to 21 characters.
LevelRows RandomRows(std::mt19937& random) {
  static const std::string kChars = "0123456789ABCDEF0123456789abcdef00000xG \x07\xff";
  LevelRows rows;
  for (std::string& row : rows) {
    const int length = std::uniform_int_distribution<int>(0, 9)(random) == 0
                           ? std::uniform_int_distribution<int>(17, 21)(random)
                           : kGridColumns;
    row.clear();
    for (int i = 0; i < length; ++i)
      row += kChars[std::uniform_int_distribution<std::size_t>(0, kChars.size() - 1)(random)];
  }
  return rows;
}

TEST(ShownWords, EveryProblemReadsInEnglishAsTheCheckerWordsIt) {
  std::mt19937 random(20270104);
  std::set<std::pair<LevelProblem::Kind, int>> seen;  // each kind, with the side it names
  for (int grid = 0; grid < 1500; ++grid) {
    const LevelRows rows = RandomRows(random);
    const std::vector<LevelProblem> problems = CheckLevel(rows);
    for (const LevelProblem& p : problems) {
      seen.insert({p.kind, p.dir});
      EXPECT_EQ(ProblemReason(p).toStdString(), p.reason) << "column " << p.column << ", row " << p.row;
    }
    ASSERT_EQ(ProblemLines(problems).toStdString(), DescribeProblems(problems)) << "grid " << grid;
  }
  // Every kind, each side of those that name one, came up.
  for (LevelProblem::Kind kind : {LevelProblem::ShortRow, LevelProblem::LongRow, LevelProblem::NotACellCode,
                                  LevelProblem::PlayerStartClosed, LevelProblem::GhostStartClosed,
                                  LevelProblem::Unreachable})
    EXPECT_EQ(seen.count({kind, dirNone}), 1u) << static_cast<int>(kind);
  for (LevelProblem::Kind kind : {LevelProblem::OpensOutside, LevelProblem::OpensToNonMaze,
                                  LevelProblem::OpensToBadCode, LevelProblem::OneWay, LevelProblem::DeadEnd})
    for (int side : kDirections) EXPECT_EQ(seen.count({kind, side}), 1u) << static_cast<int>(kind) << " side " << side;
}

TEST(ShownWords, LinesNameTheCellTheRowOrNothing) {
  const std::vector<LevelProblem> problems = {
      {LevelProblem::Error, 3, 5, "opens up, toward a cell outside the maze", LevelProblem::OpensOutside, dirUp},
      {LevelProblem::Warning, 18, 9, "opens right, but the cell to its right does not open left: a one-way passage",
       LevelProblem::OneWay, dirRight},
      {LevelProblem::Error, 0, 4, "the row holds 2 cell codes instead of 19; the missing cells are not maze",
       LevelProblem::ShortRow, dirNone, 2},
      {LevelProblem::Error, 0, 0, "cannot be reached from the player's start cell: its pill can never be eaten",
       LevelProblem::Unreachable},
  };
  EXPECT_EQ(ProblemLines(problems).toStdString(), DescribeProblems(problems));
}

TEST(ShownWords, CountsThemesAndFileKindsInEnglish) {
  struct Case {
    QString shown;
    const char* english;
  };
  const Case cases[] = {
      {ErrorsCounted(0), "0 errors"},     {ErrorsCounted(1), "1 error"},       {ErrorsCounted(12), "12 errors"},
      {WarningsCounted(0), "0 warnings"}, {WarningsCounted(1), "1 warning"},   {WarningsCounted(2), "2 warnings"},
      {FileKindWords("a named pipe"), "a named pipe"},
      {FileKindWords("Permission denied"), "Permission denied"},  // the system's words, as they are
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown.toStdString(), c.english);
  for (int t = 0; t < munchy::levelart::LevelThemeCount(); ++t) EXPECT_EQ(ThemeName(t), munchy::levelart::LevelThemeName(t));
}

}  // namespace
