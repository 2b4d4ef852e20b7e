// The hero's step and direction requests: turning only on cells, reversing at once between
// cells, stopping at walls, and never leaving the grid on a broken level.

#include <optional>
#include <string>
#include <vector>

#include "drawing_fixture.h"
#include "game/rules/movement.h"
#include "game/rules/playfield.h"
#include "game/rules/transitions.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;

namespace {

constexpr int X(int column) { return 32 * column - 16; }
constexpr int Y(int row) { return 32 * row - 16; }

// Row 9 (the hero's) is a corridor from column 2 to 18 with an up-and-down junction at 11
// and a dead end at 18; column 11 is a corridor from row 3 to row 12.
LevelRows CorridorLevel() {
  return LevelFrom({
      "0000000000000000000", "0000000000000000000", "0000000000400000000",  // row 3: 11 opens down
      "0000000000500000000", "0000000000500000000", "0000000000500000000", "0000000000500000000",
      "0000000000500000000",
      "02AAAAAAAAFAAAAAA80",  // row 9
      "0000000000500000000", "0000000000500000000", "0000000000100000000", "0000000000000000000",
  });
}

class PlayerTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    UsePatternPictures();
    game.WallRows = CorridorLevel();
    ResetActors(session);
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) PlayerTurn(session);
  }
};

TEST_F(PlayerTest, ResetPutsTheHeroAndGhostsOnTheirStartCells) {
  game.PlayerX = 1;
  game.PlayerDir = dirLeft;
  game.WantedDir = dirUp;
  game.PlayerStarted = true;
  game.MouthFrame = 0;
  game.LastPlayerColumn = 96;
  game.Ghosts[3] = Ghost{100, 200, dirUp};
  session.ticksApplied = 123456;
  ResetActors(session);
  EXPECT_EQ(game.PlayerX, 240);
  EXPECT_EQ(game.PlayerY, 272);
  EXPECT_EQ(game.PlayerDir, dirNone);
  EXPECT_EQ(game.WantedDir, dirNone);
  EXPECT_FALSE(game.PlayerStarted);
  EXPECT_EQ(game.MouthFrame, 1);
  EXPECT_EQ(game.LastMouthTick, 123456);
  EXPECT_EQ(game.LastPlayerColumn, 0);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(game.Ghosts[i].X, 16);
    EXPECT_EQ(game.Ghosts[i].Y, 16);
    EXPECT_EQ(game.Ghosts[i].Dir, dirRight);
  }
}

TEST_F(PlayerTest, FirstTickTurnsSecondMoves) {
  RequestDirection(session, dirRight);
  EXPECT_TRUE(game.PlayerStarted);
  PlayerTurn(session);
  EXPECT_EQ(game.PlayerX, 240);
  EXPECT_EQ(game.PlayerDir, dirRight);
  PlayerTurn(session);
  EXPECT_EQ(game.PlayerX, 244);
  EXPECT_EQ(game.PlayerY, 272);
}

TEST_F(PlayerTest, RequestsAndTheirEffects) {
  // Each case: a request, two ticks (the turn and the first step), maybe a second request,
  // more ticks, and where the hero ends.
  struct Case {
    const char* name;
    int first, second, ticks;
    int x, y, dir;
  };
  const Case cases[] = {
      {"closed direction leaves it standing", dirUp, dirNone, 5, X(8), Y(9), dirNone},
      {"runs right and stops at the dead end", dirRight, dirNone, 85, X(18), Y(9), dirNone},
      {"runs left and stops at the corridor's end", dirLeft, dirNone, 50, X(2), Y(9), dirNone},
      {"up is taken at the first cell that opens it", dirRight, dirUp, 23 + 4, X(11), Y(9) - 16, dirUp},
      {"up to the top of the column, then stops", dirRight, dirUp, 23 + 48 + 4, X(11), Y(3), dirNone},
      {"down the column, then stops", dirRight, dirDown, 23 + 24 + 9, X(11), Y(12), dirNone},
      {"a closed request does not stop a running hero", dirRight, dirDown, 20, X(8) + 4 + 80, Y(9), dirRight},
  };
  for (const Case& c : cases) {
    ResetActors(session);
    RequestDirection(session, c.first);
    Ticks(2);
    if (c.second != dirNone) RequestDirection(session, c.second);
    Ticks(c.ticks);
    EXPECT_EQ(game.PlayerX, c.x) << c.name;
    EXPECT_EQ(game.PlayerY, c.y) << c.name;
    EXPECT_EQ(game.PlayerDir, c.dir) << c.name;
  }
}

TEST_F(PlayerTest, WantedDirectionWaitsThroughCellsThatDoNotOpenIt) {
  RequestDirection(session, dirRight);
  Ticks(2);  // turned, then at 244, between cells
  RequestDirection(session, dirUp);
  EXPECT_EQ(game.PlayerDir, dirRight);
  for (int i = 0; i < 40 && game.PlayerDir == dirRight; ++i) PlayerTurn(session);
  EXPECT_EQ(game.PlayerX, X(11));  // passed columns 9 and 10 straight through
  EXPECT_EQ(game.PlayerDir, dirUp);
  EXPECT_EQ(game.WantedDir, dirUp);
}

TEST_F(PlayerTest, ReversalBetweenCellsIsImmediate) {
  RequestDirection(session, dirRight);
  Ticks(2);
  ASSERT_EQ(game.PlayerX, 244);
  RequestDirection(session, dirLeft);
  EXPECT_EQ(game.PlayerDir, dirLeft);
  EXPECT_EQ(game.WantedDir, dirLeft);
  PlayerTurn(session);
  EXPECT_EQ(game.PlayerX, 240);
}

TEST_F(PlayerTest, ReversalOnACellThatDoesNotOpenItIsRefused) {
  // Cell (8, 9) becomes a corner opening right and down: after turning right there, a
  // request for left may not point the hero at its closed side.
  game.WallRows[8][7] = '6';
  RequestDirection(session, dirRight);
  PlayerTurn(session);
  ASSERT_EQ(game.PlayerDir, dirRight);
  ASSERT_EQ(game.PlayerX, 240);
  game.PlayerStarted = false;
  RequestDirection(session, dirLeft);
  EXPECT_EQ(game.PlayerDir, dirRight);
  EXPECT_EQ(game.WantedDir, dirLeft);
  EXPECT_TRUE(game.PlayerStarted);
  PlayerTurn(session);
  EXPECT_EQ(game.PlayerX, 244);
  // Between cells the same request is taken at once.
  RequestDirection(session, dirLeft);
  EXPECT_EQ(game.PlayerDir, dirLeft);
}

TEST_F(PlayerTest, ReversalOnACellThatOpensItIsTaken) {
  RequestDirection(session, dirRight);
  PlayerTurn(session);
  RequestDirection(session, dirLeft);  // cell (8, 9) is "A": left is open
  EXPECT_EQ(game.PlayerDir, dirLeft);
  PlayerTurn(session);
  EXPECT_EQ(game.PlayerX, 236);
}

TEST_F(PlayerTest, OnlyTheFourDirectionsAreRequests) {
  for (int d : {dirNone, 3, 5, 16, -1}) {
    RequestDirection(session, d);
    EXPECT_EQ(game.WantedDir, dirNone) << d;
    EXPECT_FALSE(game.PlayerStarted) << d;
  }
}

TEST_F(PlayerTest, CellsThatOpenNothingStopTheHero) {
  struct Case {
    const char* name;
    const char* row9;
    int stopColumn;
  };
  const Case cases[] = {
      {"character that is not a hex digit", "02AAAAAAAGAAAAAAA80", 10},
      {"lower-case code reads like upper-case", "02aaaaaaaaaaaaaaa80", 18},
      {"cell of code 0 in the way", "02AAAAAAAA0AAAAAA80", 11},
      {"short row ends after the start", "02AAAAAA", 9},
  };
  for (const Case& c : cases) {
    game.WallRows[8] = c.row9;
    ResetActors(session);
    RequestDirection(session, dirRight);
    Ticks(200);
    EXPECT_EQ(game.PlayerX, X(c.stopColumn)) << c.name;
    EXPECT_EQ(game.PlayerDir, dirNone) << c.name;
  }
}

TEST_F(PlayerTest, NeverLeavesTheGridWhereEdgesOpenOutward) {
  game.WallRows = LevelFilledWith('F');
  const int directions[] = {dirLeft, dirUp, dirRight, dirDown, dirLeft, dirUp};
  for (int d : directions) {
    RequestDirection(session, d);
    for (int i = 0; i < 700; ++i) {
      PlayerTurn(session);
      ASSERT_GE(game.PlayerX, X(1));
      ASSERT_LE(game.PlayerX, X(19));
      ASSERT_GE(game.PlayerY, Y(1));
      ASSERT_LE(game.PlayerY, Y(13));
    }
    EXPECT_EQ(game.PlayerDir, dirNone) << d;
    // Standing at the edge: turn back, and ask again for the way out on the same cell.
    RequestDirection(session, Opposite(d));
    PlayerTurn(session);
    RequestDirection(session, d);
    EXPECT_EQ(game.PlayerDir, Opposite(d)) << "reversal toward the outside is refused";
    for (int i = 0; i < 3; ++i) PlayerTurn(session);
  }
}

TEST_F(PlayerTest, EachStepIsDrawnAndShown) {
  RequestDirection(session, dirRight);
  Ticks(3);
  ASSERT_EQ(host.WindowCopies.size(), 3u);
  EXPECT_EQ(host.WindowCopies[0], (Rect{240, 272, 271, 303}));
  EXPECT_EQ(host.WindowCopies[1], (Rect{240, 272, 275, 303}));
  EXPECT_EQ(host.WindowCopies[2], (Rect{244, 272, 279, 303}));
  // Drawn with the direction it had before the step's turn: the first draw stands facing right.
  EXPECT_EQ(game.LastPlayerColumn, 0);
}

TEST_F(PlayerTest, DrawnWithTheDirectionBeforeTheTurn) {
  RequestDirection(session, dirLeft);
  PlayerTurn(session);  // the turn happens after the draw
  EXPECT_EQ(game.LastPlayerColumn, 0);
  PlayerTurn(session);
  EXPECT_EQ(game.LastPlayerColumn, 32);
  // Running into the corridor's end, it stands and keeps facing left.
  Ticks(100);
  ASSERT_EQ(game.PlayerDir, dirNone);
  EXPECT_EQ(game.LastPlayerColumn, 32);
}

}  // namespace

namespace {

TEST_F(PlayerTest, EatsOnlyWhereItStandsOnACellWithAPill) {
  game.PillsTotal = 1000;  // no level ends here
  for (int c = 2; c <= 18; ++c) game.PillGrid[9][static_cast<std::size_t>(c)] = '*';
  ResetActors(session);
  PlayerTurn(session);  // the first tick eats the start cell's pill, whatever was pressed
  EXPECT_EQ(game.PillGrid[9][8], ' ');
  EXPECT_EQ(game.PillsEaten, 1);
  RequestDirection(session, dirRight);
  struct Step {
    int ticks, eaten;
  };
  const Step steps[] = {{1, 1}, {1, 1}, {6, 1}, {1, 2}, {8, 3}, {4, 3}};
  for (const Step& s : steps) {
    Ticks(s.ticks);
    EXPECT_EQ(game.PillsEaten, s.eaten) << "at x " << game.PlayerX;
  }
  EXPECT_EQ(game.PillGrid[9][9], ' ');
  EXPECT_EQ(game.PillGrid[9][10], ' ');
  EXPECT_EQ(game.PillGrid[9][11], '*');
}

// The step only reports the pill it reached: the pill, the count and the score stay for the
// tick to change.
TEST_F(PlayerTest, StepReportsThePillItReachesAndEatsNothing) {
  game.PillGrid[9][8] = '#';
  game.PillGrid[9][9] = '*';
  struct Case {
    const char* name;
    int dir;
    int stepsBefore;  // steps taken first, unchecked
    bool pill;
    int column;
  };
  const Case cases[] = {
      {"standing on the start cell's power pill", dirNone, 0, true, 8},
      {"turning there: the same pill again", dirRight, 0, true, 8},
      {"between two cells", dirNone, 0, false, 0},
      {"on the next cell's pill", dirNone, 6, true, 9},
      {"on past it", dirNone, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.dir != dirNone) RequestDirection(session, c.dir);
    for (int i = 0; i < c.stepsBefore; ++i) ASSERT_FALSE(MovePlayer(session).has_value());
    const Game before = game;
    const std::optional<PillCell> pill = MovePlayer(session);
    ASSERT_EQ(pill.has_value(), c.pill);
    if (c.pill) {
      EXPECT_EQ(pill->column, c.column);
      EXPECT_EQ(pill->row, 9);
    }
    EXPECT_EQ(game.PillGrid, before.PillGrid);
    EXPECT_EQ(game.PillsEaten, 0);
    EXPECT_EQ(game.Score, 0);
    EXPECT_FALSE(game.PowerMode);
  }
}

}  // namespace
