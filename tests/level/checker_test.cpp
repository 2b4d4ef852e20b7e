/*
 * Runs CheckLevel on small fixture levels and compares the problems found with a hand-written list
 * of severity, column and row. Cells() turns the problems into a multiset, so the order in which
 * the checker finds them does not matter, but a cell reported twice does. DescribeProblems
 * supplies the text of failure messages and has its own wording test, and IsPlayable must refuse
 * errors and accept warnings alone. Columns and rows count from 1 in a problem, while LevelRows is
 * indexed from 0.
 */
#include "level/checker.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/level_files.h"
#include "tests/support/temp_folder.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace {

const std::string kFixtures = LEVEL_FIXTURES;

// Loads a fixture the way the game does, with an empty audio folder; the music name and the pill
// count are dropped. A failed load is reported but does not stop the test, which goes on with
// whatever rows were filled in.
LevelRows Fixture(const std::string& name) {
  TempFolder audio;
  std::string music;
  LevelRows rows;
  int pills = 0;
  EXPECT_TRUE(LoadLevelData(kFixtures + name, audio.Folder(), music, rows, pills)) << name;
  return rows;
}

using Found = std::tuple<LevelProblem::Severity, int, int>;  // severity, column, row

std::multiset<Found> Cells(const std::vector<LevelProblem>& problems) {
  std::multiset<Found> found;
  for (const LevelProblem& p : problems) found.insert({p.severity, p.column, p.row});
  return found;
}

constexpr LevelProblem::Severity E = LevelProblem::Error;
constexpr LevelProblem::Severity W = LevelProblem::Warning;

TEST(CheckLevel, FindsEachBreachAtItsCell) {
  struct Case {
    const char* file;
    std::multiset<Found> problems;
    bool playable;
    std::string someReason;  // the reason of one of the problems, word for word
  };
  // In short_row.dat, row 5 lacks column 19. Column 0 marks a problem of the row as a whole, and
  // the missing cell counts as no maze, so its neighbours at 19,4 and 19,6 are errors too.
  // ghost_start_down.dat lists 1,1 twice because two problems fall on that cell.
  const std::vector<Case> cases = {
      {"good.dat", {}, true, ""},
      {"lower_case.dat", {}, true, ""},
      {"not_a_code.dat",
       {{E, 5, 9}, {E, 4, 9}, {E, 6, 9}},
       false,
       "\"G\" is not a cell code (0 to 9 or A to F)"},
      {"short_row.dat",
       {{E, 0, 5}, {E, 19, 4}, {E, 19, 6}},
       false,
       "the row holds 18 cell codes instead of 19; the missing cells are not maze"},
      {"opens_outside.dat", {{E, 10, 1}}, false, "opens up, toward a cell outside the maze"},
      {"into_zero.dat", {{E, 1, 5}}, false, "opens right, toward the cell to its right, which is not part of the maze"},
      {"dead_end.dat", {{E, 8, 8}}, false, "opens only down: a dead end, and a ghost never turns back"},
      {"player_start_zero.dat",
       {{E, 8, 9}, {E, 7, 9}, {E, 9, 9}},
       false,
       "the player's start cell is not a maze cell"},
      {"ghost_start_zero.dat",
       {{E, 1, 1}, {E, 2, 1}, {E, 1, 2}},
       false,
       "the ghosts' start cell does not open right, the way the ghosts leave it"},
      {"ghost_start_down.dat",
       {{E, 1, 1}, {E, 1, 1}, {W, 2, 1}},
       false,
       "opens left, but the cell to its left does not open right: a one-way passage"},
      {"unreachable.dat",
       {{E, 9, 4}, {E, 10, 4}, {E, 9, 5}, {E, 10, 5}},
       false,
       "cannot be reached from the player's start cell: its pill can never be eaten"},
      {"one_way.dat", {{W, 18, 9}}, true, "opens right, but the cell to its right does not open left: a one-way passage"},
      {"long_row.dat", {{W, 0, 3}}, true, "the row holds 25 characters; those after the 19th are ignored"},
  };
  for (const Case& c : cases) {
    std::vector<LevelProblem> problems = CheckLevel(Fixture(c.file));
    EXPECT_EQ(Cells(problems), c.problems) << c.file << ":\n" << DescribeProblems(problems);
    EXPECT_EQ(IsPlayable(problems), c.playable) << c.file;
    // An empty someReason skips the wording. Otherwise one problem must match the whole text,
    // wherever it stands in the list.
    if (!c.someReason.empty()) {
      bool said = false;
      for (const LevelProblem& p : problems) said = said || p.reason == c.someReason;
      EXPECT_TRUE(said) << c.file << " should say: " << c.someReason << "\n" << DescribeProblems(problems);
    }
  }
}

TEST(CheckLevel, EveryCellOfABlankLevelIsOutsideTheMaze) {
  LevelRows blank;
  blank.fill("0000000000000000000");
  std::vector<LevelProblem> problems = CheckLevel(blank);
  // Only the two start cells are at fault; there is nothing to reach.
  EXPECT_EQ(Cells(problems), (std::multiset<Found>{{E, 8, 9}, {E, 1, 1}}));
}

TEST(CheckLevel, ANonCodeAtAStartCellIsNoMazeCellToStartOn) {
  LevelRows rows = Fixture("good.dat");
  // Index [8][7] is column 8, row 9, the cell that the problems below name.
  rows[8][7] = ' ';  // player's start
  rows[0][0] = 'x';  // ghosts' start
  // Just the two start cells are counted, so problems reported at their neighbours do not disturb
  // the test.
  std::multiset<Found> found = Cells(CheckLevel(rows));
  EXPECT_EQ(found.count({E, 8, 9}), 2u) << "not a code, and no cell to start on";
  EXPECT_EQ(found.count({E, 1, 1}), 2u) << "not a code, and opens no way out";
  // The unprintable character is named by its byte.
  rows[8][7] = '\x07';
  std::string text = DescribeProblems(CheckLevel(rows));
  EXPECT_NE(text.find("column 8, row 9: the byte 0x07 is not a cell code"), std::string::npos) << text;
}

TEST(DescribeProblems, OneLineAProblemNamingItsCell) {
  const std::vector<LevelProblem> problems = {
      {E, 3, 5, "opens up, toward a cell outside the maze"},
      {W, 18, 9, "opens right, but the cell to its right does not open left: a one-way passage"},
      {E, 0, 4, "the row holds 2 cell codes instead of 19; the missing cells are not maze"},
  };
  // Column 0 drops the column from the text, and a warning is marked by a suffix while an error
  // has none.
  EXPECT_EQ(DescribeProblems(problems),
            "column 3, row 5: opens up, toward a cell outside the maze\n"
            "column 18, row 9: opens right, but the cell to its right does not open left: a one-way passage "
            "(warning)\n"
            "row 4: the row holds 2 cell codes instead of 19; the missing cells are not maze\n");
  EXPECT_EQ(DescribeProblems({}), "");
  EXPECT_TRUE(IsPlayable({}));
  // problems[1] is the warning: alone it leaves the level playable, together with the two errors
  // it does not.
  EXPECT_TRUE(IsPlayable({problems[1]}));
  EXPECT_FALSE(IsPlayable(problems));
}

}  // namespace
