// The ghosts' steps: the order of their random draws, the odds of each turn, contact with
// the hero, and every tick ending on dead ends and broken levels.

#include <array>
#include <cstdlib>
#include <random>
#include <string>

#include "drawing_fixture.h"
#include "game/rules/command.h"
#include "game/rules/movement.h"
#include "game/rules/playfield.h"
#include "game/rules/transitions.h"
#include "level/random_draw.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;

namespace {

// Cells count from 1 and these give the top left corner of a sprite standing on one: column 1 is
// at 16, column 10 at 304 and column 19 at 592. Neighbouring cells are 32 pixels apart, which is
// eight steps of 4.
constexpr int X(int column) { return 32 * column - 16; }
constexpr int Y(int row) { return 32 * row - 16; }

// The place in this array is the number drawn from 0 to 3. The tests that replay the draws depend
// on this order, and the odds and counts in TurnOdds are listed in it too.
constexpr std::array<int, 4> kByDraw{dirUp, dirRight, dirDown, dirLeft};

int IndexOf(int dir) {
  for (int i = 0; i < 4; ++i)
    if (kByDraw[static_cast<std::size_t>(i)] == dir) return i;
  // A ghost without one of the four directions gives -1, which callers must rule out before using
  // the result as an index.
  return -1;
}

class GhostTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    UsePatternPictures();
    // Every cell starts closed, so the openings a ghost finds are those the test itself puts
    // there.
    game.WallRows = LevelFilledWith('0');
    game.PlayerX = X(19);  // far from the ghosts unless a test moves it
    game.PlayerY = Y(13);
  }

  // Puts code at (column, row) and ghost 1 one step before that cell, heading into it.
  void ArriveAt(int column, int row, char code, int dir) {
    // Cells count from 1 but the strings from 0, hence the two subtractions.
    game.WallRows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = code;
    // The ghost stands 4 pixels short, so a single GhostTurn brings it exactly onto the cell and
    // makes it choose there. For cell (10, 7) heading right it starts at (300, 208) and lands on
    // (304, 208).
    game.Ghosts[1] = Ghost{X(column) - 4 * DirDx(dir), Y(row) - 4 * DirDy(dir), dir};
  }
};

TEST_F(GhostTest, LeavesTheStartCellRightwardWithoutDrawing) {
  // A code is a hex digit whose bits tell which sides are open: 1 up, 2 right, 4 down and 8 left.
  // So 6 opens right and down, A left and right, and C down and left.
  game.WallRows[0] = "6AAAAAAAAAAAAAAAAAC";
  ResetActors(session);
  // The copy is taken after ResetActors, so the comparisons below concern the turns alone. Two
  // equal generators have made the same draws from the same seed.
  const std::mt19937 before = session.random;
  for (int i = 0; i < 7; ++i) GhostTurn(session, 1);
  EXPECT_EQ(game.Ghosts[1].X, 16 + 28);
  EXPECT_TRUE(session.random == before) << "no choice between cells";
  GhostTurn(session, 1);
  EXPECT_EQ(game.Ghosts[1].X, X(2));
  // Cell (2, 1) is a plain corridor that leaves nothing but straight on, and still a number is
  // drawn there. Skipping the draw in corridors would change every later choice made from the same
  // seed.
  EXPECT_FALSE(session.random == before) << "the first choice is made on cell (2, 1)";
}

TEST_F(GhostTest, CorridorsNeverTurnTheGhost) {
  game.WallRows[0] = "6AAAAAAAAAAAAAAAAAC";
  // Code 5 opens up and down, so the first and last columns are the two sides of the ring and the
  // cells between them are closed.
  for (std::size_t r = 1; r < 12; ++r) game.WallRows[r] = "5000000000000000005";
  game.WallRows[12] = "3AAAAAAAAAAAAAAAAA9";
  for (unsigned seed = 1; seed <= 20; ++seed) {
    session.random.seed(seed);
    ResetActors(session);
    // Round the ring once: right along row 1, down column 19, and so on, never another way.
    for (int tick = 0; tick < 8 * 18 * 2 + 8 * 12 * 2; ++tick) {
      GhostTurn(session, 1);
      const Ghost& g = game.Ghosts[1];
      // The direction is read after the turn has been made, so each corner already belongs to the
      // side that follows it. At X(19), Y(1) the first test fails because X is no longer smaller,
      // and down is expected.
      const int expected = g.Y == Y(1) && g.X < X(19)    ? dirRight
                           : g.X == X(19) && g.Y < Y(13) ? dirDown
                           : g.Y == Y(13) && g.X > X(1)  ? dirLeft
                                                         : dirUp;
      ASSERT_EQ(g.Dir, expected) << "seed " << seed << " at " << g.X << "," << g.Y;
    }
    // The loop makes 480 steps, 8 for each of the 18 + 12 + 18 + 12 cells between corners, which
    // is exactly one round and ends on the start cell.
    EXPECT_EQ(game.Ghosts[1].X, X(1));
    EXPECT_EQ(game.Ghosts[1].Y, Y(1));
  }
}

TEST_F(GhostTest, CornerTurnsWithoutTheFirstDraw) {
  struct Case {
    char code;
    int arriving, leaving;
  };
  // Each corner closes the way ahead and opens one side besides the way back. C entered heading
  // right opens down and left; left is the way back, so down remains.
  const Case cases[] = {{'C', dirRight, dirDown}, {'6', dirLeft, dirDown}, {'9', dirDown, dirLeft},
                        {'3', dirDown, dirRight}};
  for (const Case& c : cases) {
    for (unsigned seed = 0; seed < 30; ++seed) {
      session.random.seed(seed);
      ArriveAt(10, 7, c.code, c.arriving);
      std::mt19937 expected = session.random;
      // The copy of the generator draws until it hits the single possible exit, as the ghost has
      // to. Equal generators afterwards prove that there was no draw from 0 to 9 first and that no
      // draw was added or left out.
      while (kByDraw[static_cast<std::size_t>(RandomBelow(expected, 4))] != c.leaving) {
      }
      GhostTurn(session, 1);
      EXPECT_EQ(game.Ghosts[1].Dir, c.leaving) << c.code << " seed " << seed;
      EXPECT_TRUE(session.random == expected) << c.code << " seed " << seed << ": draws differ";
    }
  }
}

TEST_F(GhostTest, JunctionDrawsOneInTenThenCandidates) {
  // At a cell that opens its direction: a draw from 0 to 9 (5 or more keeps it), then draws
  // from 0 to 3 until one is open and not the way back.
  for (unsigned seed = 0; seed < 200; ++seed) {
    session.random.seed(seed);
    ArriveAt(10, 7, 'F', dirRight);
    std::mt19937 expected = session.random;
    int dir = dirRight;
    // Numbers 0 to 4 lead to a new choice, so half of the arrivals keep their direction at once.
    if (RandomBelow(expected, 10) < 5) {
      // Code F in the middle of the grid opens all four sides, so left, the way back, is the one
      // draw to reject. Right may be drawn again, which is why a new choice does not always mean a
      // turn.
      do dir = kByDraw[static_cast<std::size_t>(RandomBelow(expected, 4))];
      while (dir == dirLeft);
    }
    GhostTurn(session, 1);
    ASSERT_EQ(game.Ghosts[1].Dir, dir) << "seed " << seed;
    ASSERT_TRUE(session.random == expected) << "seed " << seed;
  }
}

TEST_F(GhostTest, TurnOdds) {
  struct Case {
    const char* name;
    char code;
    int arriving;
    std::array<double, 4> odds;  // up, right, down, left
  };
  // With m ways open besides the way back, going straight on has 1/2 + 1/2 * 1/m and each other
  // way 1/2 * 1/m. For m = 3 that is 2/3 and 1/6, for m = 2 it is 3/4 and 1/4. When the way ahead
  // is closed the first draw is skipped and the m ways share the odds evenly.
  const Case cases[] = {
      {"crossing, heading right: m = 3", 'F', dirRight, {1.0 / 6, 2.0 / 3, 1.0 / 6, 0}},
      {"crossing, heading up: m = 3", 'F', dirUp, {2.0 / 3, 1.0 / 6, 0, 1.0 / 6}},
      {"junction ahead and down: m = 2", 'E', dirRight, {0, 3.0 / 4, 1.0 / 4, 0}},
      {"junction ahead and up, heading left: m = 2", 'B', dirLeft, {1.0 / 4, 0, 0, 3.0 / 4}},
      {"junction closed ahead: 1/m each", 'B', dirDown, {0, 1.0 / 2, 0, 1.0 / 2}},
      {"junction closed ahead, heading left", '7', dirLeft, {1.0 / 2, 0, 1.0 / 2, 0}},
  };
  constexpr int kTrials = 20000;
  // The fixed seed makes the counts the same on every run. With 20000 trials the standard
  // deviation of a share is at most about 0.0035, so the tolerance of 0.02 is more than five times
  // that.
  session.random.seed(20240611);
  for (const Case& c : cases) {
    std::array<int, 4> counts{};
    for (int t = 0; t < kTrials; ++t) {
      ArriveAt(10, 7, c.code, c.arriving);
      GhostTurn(session, 1);
      const int i = IndexOf(game.Ghosts[1].Dir);
      ASSERT_GE(i, 0) << c.name;
      ++counts[static_cast<std::size_t>(i)];
    }
    for (std::size_t i = 0; i < 4; ++i) {
      // A direction with no chance must not occur even once, so it is not given the tolerance.
      if (c.odds[i] == 0)
        EXPECT_EQ(counts[i], 0) << c.name << " direction " << kByDraw[i];
      else
        EXPECT_NEAR(counts[i] / static_cast<double>(kTrials), c.odds[i], 0.02) << c.name << " direction " << kByDraw[i];
    }
  }
}

// Drawing until a direction fits would never end on these cells, so the choice has to notice that
// none does. The ghost then goes back even where the cell itself is closed on that side, as with
// code 0.
TEST_F(GhostTest, NoAcceptableDirectionTurnsBackAndTheTickEnds) {
  struct Case {
    const char* name;
    int column, row;
    char code;
    int arriving;
    int leaving;
  };
  const Case cases[] = {
      {"dead end", 10, 7, '8', dirRight, dirLeft},
      {"dead end, upward", 10, 7, '4', dirUp, dirDown},
      {"cell of code 0", 10, 7, '0', dirDown, dirUp},
      {"character that is no hex digit", 10, 7, 'G', dirLeft, dirRight},
      {"blank", 10, 7, ' ', dirUp, dirDown},
      {"last column opening only outward and back", 19, 7, 'A', dirRight, dirLeft},
      {"top row opening only outward and back", 10, 1, '5', dirUp, dirDown},
      {"start cell closed, the way back leads out", 1, 1, '0', dirRight, dirRight},
      {"first column, the way back leads out", 1, 7, '0', dirLeft, dirRight},
  };
  for (const Case& c : cases) {
    // The level is filled anew so that the code placed by the case before does not remain in it.
    game.WallRows = LevelFilledWith('0');
    ArriveAt(c.column, c.row, c.code, c.arriving);
    GhostTurn(session, 1);
    EXPECT_EQ(game.Ghosts[1].X, X(c.column)) << c.name;
    EXPECT_EQ(game.Ghosts[1].Y, Y(c.row)) << c.name;
    EXPECT_EQ(game.Ghosts[1].Dir, c.leaving) << c.name;
  }
}

TEST_F(GhostTest, EdgesThatOpenOutwardAreNeverTaken) {
  for (unsigned seed = 0; seed < 100; ++seed) {
    session.random.seed(seed);
    game.WallRows = LevelFilledWith('F');
    ArriveAt(19, 7, 'F', dirRight);
    GhostTurn(session, 1);
    // From column 19 right would lead out of the grid and left is the way back, so of the four
    // open sides two remain.
    EXPECT_TRUE(game.Ghosts[1].Dir == dirUp || game.Ghosts[1].Dir == dirDown) << seed;
  }
}

TEST_F(GhostTest, StaysInsideTheGridAndNeverReversesOnAnOpenLevel) {
  game.WallRows = LevelFilledWith('F');
  game.PowerMode = true;  // contact only scores
  ResetActors(session);
  session.random.seed(7);
  // At 8 steps a cell this takes each of the four ghosts over 500 cells.
  for (int tick = 0; tick < 4000; ++tick) {
    for (int i = 1; i <= 4; ++i) {
      const int before = game.Ghosts[i].Dir;
      GhostTurn(session, i);
      const Ghost& g = game.Ghosts[i];
      // With every cell open there is a way other than back even in the corners: a ghost reaching
      // (19, 1) heading right can still go down. A reversal is therefore an error here, unlike on
      // dead ends.
      ASSERT_FALSE(AreOpposite(before, g.Dir)) << "ghost " << i << " reversed at tick " << tick;
      ASSERT_GE(g.X, X(1));
      ASSERT_LE(g.X, X(19));
      ASSERT_GE(g.Y, Y(1));
      ASSERT_LE(g.Y, Y(13));
    }
  }
}

TEST_F(GhostTest, StaysInsideTheGridOnBrokenLevels) {
  const std::string codes = "0123456789ABCDEFGa z\x01";
  game.PowerMode = true;
  for (unsigned seed = 0; seed < 20; ++seed) {
    // The levels come from a generator of their own, so their shape depends on the seed and not on
    // the draws the ghosts make.
    std::mt19937 levelGen(seed);
    for (auto& row : game.WallRows) {
      // A full row has 19 characters and these have 0 to 21, so ghosts also reach cells that their
      // row has no character for.
      row.assign(levelGen() % 22, '0');  // some rows short, some long
      for (char& ch : row) ch = codes[levelGen() % codes.size()];
    }
    ResetActors(session);
    session.random.seed(seed);
    for (int tick = 0; tick < 600; ++tick) {
      for (int i = 1; i <= 4; ++i) {
        GhostTurn(session, i);
        const Ghost& g = game.Ghosts[i];
        ASSERT_TRUE(g.X >= X(1) && g.X <= X(19) && g.Y >= Y(1) && g.Y <= Y(13))
            << "seed " << seed << " ghost " << i << " at " << g.X << "," << g.Y;
      }
    }
  }
}

TEST_F(GhostTest, ContactWithinThirtyPixelsOnBothAxes) {
  struct Case {
    const char* name;
    int dx, dy;  // the ghost's place after its step, from the hero's
    int dir;
    bool contact;
  };
  // Squares of 31 pixels overlap when they are at most 30 apart on both axes. Steps of 4 from cell
  // to cell give 28 and 32; the cases of 30 and 31 are placed by hand to pin the limit itself.
  const Case cases[] = {
      {"28 to the right", 28, 0, dirRight, true},
      {"32 to the right: the next cell", 32, 0, dirRight, false},
      {"28 to the left", -28, 0, dirLeft, true},
      {"32 above", 0, -32, dirUp, false},
      {"28 below", 0, 28, dirDown, true},
      {"28 on both axes", 28, 28, dirRight, true},
      {"28 on both axes, above left", -28, -28, dirUp, true},
      {"28 and 32", 28, 32, dirDown, false},
      {"30 on both axes: one pixel shared", 30, 30, dirRight, true},
      {"31: edges meet", 31, 0, dirLeft, false},
      {"on the hero", 0, 0, dirRight, true},
      {"stepped in from 32 to 28", 28, 0, dirLeft, true},
      {"stepped out from 28 to 32", 32, 0, dirRight, false},
  };
  game.PowerMode = true;
  game.PlayerX = 240;
  game.PlayerY = 272;
  for (const Case& c : cases) {
    game.Score = 1000;
    // The ghost starts one step back, so the distances in the table are those after its move, and
    // contact is judged there and not where it came from.
    game.Ghosts[2] = Ghost{game.PlayerX + c.dx - 4 * DirDx(c.dir), game.PlayerY + c.dy - 4 * DirDy(c.dir), c.dir};
    GhostTurn(session, 2);
    // In power mode a contact adds 50 points and costs no life, so the score alone tells whether
    // there was one.
    EXPECT_EQ(game.Score, c.contact ? 1050 : 1000) << c.name;
  }
}

// The step only reports a contact: scoring, a lost life and the next way are the tick's.
TEST_F(GhostTest, StepReportsContactAndLeavesItsEffectToTheTick) {
  struct Case {
    const char* name;
    bool power;
    int ghost;
    int fromX;  // the ghost's place before its step, on the hero's row
    bool contact;
  };
  const Case cases[] = {
      {"onto the hero", false, 1, X(8) - 4, true},
      {"onto the hero in power mode", true, 1, X(8) - 4, true},
      {"onto a crossing far away", false, 3, X(14) - 4, false},
      {"ghost 0 is no ghost", false, 0, X(8) - 4, false},
      {"ghost 5 is no ghost", false, 5, X(8) - 4, false},
  };
  game.WallRows = LevelFilledWith('F');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game.State = stPlaying;
    game.PowerMode = c.power;
    game.Lives = 3;
    game.Score = 1000;
    game.PlayerX = X(8);
    game.PlayerY = Y(9);
    // Ghosts 0 and 5 do not exist: every ghost of the game waits just left of the hero.
    for (std::size_t i = 0; i < game.Ghosts.size(); ++i) game.Ghosts[i] = Ghost{X(8) - 4, Y(9), dirRight};
    // The ghost under test may start elsewhere, but the numbers 0 and 5 must not be used as an
    // index for it.
    if (c.ghost >= 1 && c.ghost <= 4) game.Ghosts[static_cast<std::size_t>(c.ghost)] = Ghost{c.fromX, Y(9), dirRight};
    const Game before = game;
    const std::mt19937 drawsBefore = session.random;
    // MoveGhost is the step alone, whereas GhostTurn in the other tests also applies the contact
    // and chooses the next way.
    EXPECT_EQ(MoveGhost(session, c.ghost), c.contact);
    EXPECT_EQ(game.Score, 1000);
    EXPECT_EQ(game.Lives, 3);
    EXPECT_EQ(game.State, stPlaying);
    for (std::size_t i = 0; i < game.Ghosts.size(); ++i) {
      if (static_cast<int>(i) == c.ghost) continue;
      EXPECT_EQ(game.Ghosts[i], before.Ghosts[i]) << "ghost " << i << " stays";
    }
    if (c.ghost >= 1 && c.ghost <= 4) {
      EXPECT_EQ(game.Ghosts[static_cast<std::size_t>(c.ghost)].X, c.fromX + 4);
      EXPECT_EQ(game.Ghosts[static_cast<std::size_t>(c.ghost)].Dir, dirRight) << "no way chosen yet";
    }
    // The cell reached is a crossing in every case, so a choice made inside the step would show
    // here as a draw.
    EXPECT_TRUE(session.random == drawsBefore);
  }
}

TEST_F(GhostTest, ContactInPowerModeScoresEveryTick) {
  game.WallRows[8] = "0AAAAAAAAAAAAAAAAA0";
  game.PowerMode = true;
  game.PlayerX = X(8);
  game.PlayerY = Y(9);
  game.Score = 0;
  game.Ghosts[1] = Ghost{X(8) - 36, Y(9), dirRight};  // in contact from its second step
  game.Ghosts[3] = Ghost{X(8) + 40, Y(9), dirLeft};
  int expected = 0;
  for (int tick = 0; tick < 20; ++tick) {
    for (int i : {1, 3}) {
      GhostTurn(session, i);
      // The expected score is rebuilt from the ghosts' places after each turn. Ghost 1 goes from
      // 36 left of the hero to 44 right of it and is within 30 after steps 2 to 16; ghost 3 is
      // after steps 3 to 17.
      if (std::abs(game.Ghosts[i].X - game.PlayerX) <= 30) expected += 50;
    }
    ASSERT_EQ(game.Score, expected) << tick;
  }
  // This keeps the test from passing with no contact at all. The two ghosts make 15 contacts each,
  // so the score ends at 1500.
  EXPECT_GE(game.Score, 50 * 10);
}

TEST_F(GhostTest, StepIsDrawnWithTheDirectionItMoved) {
  pictures.FrameImage = pictures.PlayfieldImage;
  ArriveAt(10, 7, 'C', dirRight);  // it will turn down here
  host.WindowCopies.clear();
  GhostTurn(session, 1);
  ASSERT_EQ(game.Ghosts[1].Dir, dirDown);
  ASSERT_EQ(host.WindowCopies.size(), 1u);
  EXPECT_EQ(host.WindowCopies[0], (Rect{X(10) - 4, Y(7), X(10) + 31, Y(7) + 31}));
  // The picture drawn faces right (column 0), not the new way down: compare with a fresh draw.
  const Bitmap afterStep = pictures.FrameImage;
  // The old and new squares are the same, so the draw restores the playfield there and puts the
  // ghost back. The frame stays equal only if the step had used the same column of the sheet.
  DrawGhost(session, X(10), Y(7), X(10), Y(7), dirRight);
  EXPECT_EQ(pictures.FrameImage.Pixels(), afterStep.Pixels());
}

TEST_F(GhostTest, OnlyGhostsOneToFourMove) {
  ResetActors(session);
  // This is a copy of the whole array, so a turn that wrongly moved some other ghost would be
  // noticed too.
  const auto before = game.Ghosts;
  GhostTurn(session, 0);
  GhostTurn(session, 5);
  GhostTurn(session, -1);
  for (std::size_t i = 0; i < game.Ghosts.size(); ++i) {
    EXPECT_EQ(game.Ghosts[i].X, before[i].X);
    EXPECT_EQ(game.Ghosts[i].Dir, before[i].Dir);
  }
}

}  // namespace

namespace {

TEST_F(GhostTest, AfterALostLifeTheTouchingGhostChoosesFromTheStartCell) {
  game.WallRows = LevelFilledWith('0');
  // Cell (1, 1) has code 6 and opens right and down, and the single 5 below it starts the way
  // down. That gives the ghost two ways to choose from.
  game.WallRows[0] = "6AAAAAAAAAAAAAAAAA0";
  game.WallRows[1] = "5";
  bool sawDown = false, sawRight = false;
  for (unsigned seed = 0; seed < 40; ++seed) {
    session.random.seed(seed);
    // Lives and state are set anew for every seed because the round before ended with a life lost.
    game.Lives = 3;
    game.State = stPlaying;
    game.PlayerX = 240;
    game.PlayerY = 272;
    game.Ghosts[2] = Ghost{240 - 24, 272, dirRight};  // 20 from the hero after its step
    GhostTurn(session, 2);
    ASSERT_EQ(game.Waiting, Box::LifeLost);
    // The ghost chooses once the lost life's box is answered, the turns after its own following.
    AnswerBoxes(session);
    ASSERT_EQ(game.Lives, 2) << "the contact cost a life";
    ASSERT_EQ(game.PlayerX, 240);
    // The ghost has chosen its way but not yet moved along it, or it would stand 4 pixels from the
    // corner.
    EXPECT_EQ(game.Ghosts[2].X, 16);
    EXPECT_EQ(game.Ghosts[2].Y, 16);
    ASSERT_TRUE(game.Ghosts[2].Dir == dirRight || game.Ghosts[2].Dir == dirDown) << seed;
    sawDown = sawDown || game.Ghosts[2].Dir == dirDown;
    sawRight = sawRight || game.Ghosts[2].Dir == dirRight;
  }
  // A ghost that took the same way every time would pass the checks inside the loop, so both ways
  // must turn up among the 40 seeds.
  EXPECT_TRUE(sawDown && sawRight) << "the choice on cell (1, 1) is a real one";
}

}  // namespace
