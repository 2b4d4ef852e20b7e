// The maze generator: every maze it returns passes the level checker with nothing to say, its
// options do what they say, and a seed gives the same rows in every build (Debug, Release,
// sanitizers) and with every standard library.

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "level/cells.h"
#include "level/checker.h"
#include "maze/maze_generator.h"

using namespace munchy::level;
using namespace munchy::maze;

namespace {

int Value(const LevelRows& rows, int column, int row) { return CellValue(CellAt(rows, column, row)).value_or(0); }

// Loops of the corridor graph: openings (each counted from both ends) less what a tree needs.
int LoopCount(const LevelRows& rows) {
  int cells = 0, ends = 0;
  for (int r = 1; r <= kGridRows; ++r)
    for (int c = 1; c <= kGridColumns; ++c)
      if (IsMazeCell(CellAt(rows, c, r))) {
        ++cells;
        ends += std::popcount(static_cast<unsigned>(Value(rows, c, r)));
      }
  return ends / 2 - cells + 1;
}

// Cells where a corridor turns: two ways out that are not opposite.
int TurnCount(const LevelRows& rows) {
  int turns = 0;
  for (int r = 1; r <= kGridRows; ++r)
    for (int c = 1; c <= kGridColumns; ++c) {
      const int v = Value(rows, c, r);
      if (std::popcount(static_cast<unsigned>(v)) == 2 && v != (dirUp | dirDown) && v != (dirLeft | dirRight)) ++turns;
    }
  return turns;
}

// The edges between crossings the generator decides for that a maze leaves closed: every one of
// the lattice, or in a symmetric maze those of the left half and those across the middle.
int ClosedDecidedEdges(const LevelRows& rows, bool symmetric) {
  int closed = 0;
  for (int j = 0; 2 * j + 1 <= kGridRows; ++j)
    for (int i = 0; 2 * i + 1 <= (symmetric ? (kGridColumns + 1) / 2 - 1 : kGridColumns); ++i) {
      const int c = 2 * i + 1, r = 2 * j + 1;
      if (c + 2 <= kGridColumns && !IsOpen(Value(rows, c, r), dirRight)) ++closed;
      if (r + 2 <= kGridRows && !IsOpen(Value(rows, c, r), dirDown)) ++closed;
    }
  return closed;
}

int Mirrored(int value) {
  return (value & (dirUp | dirDown)) | ((value & dirLeft) ? dirRight : 0) | ((value & dirRight) ? dirLeft : 0);
}

bool IsMirrorImage(const LevelRows& rows) {
  for (int r = 1; r <= kGridRows; ++r)
    for (int c = 1; c <= kGridColumns; ++c)
      if (Value(rows, c, r) != Mirrored(Value(rows, kGridColumns + 1 - c, r))) return false;
  return true;
}

// FNV-1a over the 13 rows, each ended by a line feed.
std::uint64_t RowsHash(const LevelRows& rows) {
  std::uint64_t h = 14695981039346656037ull;
  for (const std::string& row : rows)
    for (char ch : row + "\n") {
      h ^= static_cast<unsigned char>(ch);
      h *= 1099511628211ull;
    }
  return h;
}

std::string Describe(std::uint32_t seed, const MazeOptions& o) {
  return "seed " + std::to_string(seed) + ", loops " + std::to_string(o.loops) + ", straightness " +
         std::to_string(o.straightness) + (o.symmetric ? ", symmetric" : "");
}

LevelRows Generate(std::uint32_t seed, const MazeOptions& o) {
  std::optional<LevelRows> rows = GenerateMaze(seed, o);
  EXPECT_TRUE(rows.has_value()) << Describe(seed, o);
  return rows.value_or(LevelRows{});
}

TEST(MazeGenerator, EveryMazeIsCleanAndMirroredWhenAsked) {
  const MazeOptions optionSets[] = {
      {0, 0, false},  {0, 100, false}, {6, 50, false},          {30, 50, false},        {3, 80, false},
      {0, 0, true},   {0, 100, true},  {6, 50, true},           {kMaxLoops, 0, true},   {1, 70, true},
  };
  for (const MazeOptions& o : optionSets) {
    int mirrorImages = 0;
    for (std::uint32_t n = 0; n < 300; ++n) {
      const std::uint32_t seed = n * 2654435761u;  // spread over the whole range
      SCOPED_TRACE(Describe(seed, o));
      const LevelRows rows = Generate(seed, o);
      for (const std::string& row : rows) {
        ASSERT_EQ(row.size(), static_cast<std::size_t>(kGridColumns));
        for (char ch : row) ASSERT_TRUE(ch == HexDigit(CellValue(ch).value_or(0))) << "not an upper-case code: " << ch;
      }
      const std::vector<LevelProblem> problems = CheckLevel(rows);
      ASSERT_TRUE(problems.empty()) << DescribeProblems(problems);
      if (IsMirrorImage(rows)) ++mirrorImages;
    }
    if (o.symmetric)
      EXPECT_EQ(mirrorImages, 300);
    else
      EXPECT_LT(mirrorImages, 3);
  }
}

TEST(MazeGenerator, MoreLoopsKeepEveryOpeningAndCloseMoreLoops) {
  const MazeOptions bases[] = {{0, 50, false}, {0, 0, true}, {0, 100, false}};
  for (const MazeOptions& base : bases) {
    for (std::uint32_t seed = 100; seed < 140; ++seed) {
      MazeOptions o = base;
      LevelRows fewer = Generate(seed, o);
      for (o.loops = 1; o.loops <= kMaxLoops; ++o.loops) {
        SCOPED_TRACE(Describe(seed, o));
        const LevelRows more = Generate(seed, o);
        for (int r = 1; r <= kGridRows; ++r)
          for (int c = 1; c <= kGridColumns; ++c)
            ASSERT_EQ(Value(fewer, c, r) & ~Value(more, c, r), 0)
                << "an opening closed at column " << c << ", row " << r;
        // Each loop asked for opens one more edge until only kClosedEdgesKept are closed.
        ASSERT_GE(ClosedDecidedEdges(more, o.symmetric), kClosedEdgesKept);
        if (ClosedDecidedEdges(fewer, o.symmetric) > kClosedEdgesKept) {
          ASSERT_GT(LoopCount(more), LoopCount(fewer));
          // One loop an opening, or two for an opening made on both sides.
          ASSERT_LE(LoopCount(more), LoopCount(fewer) + (o.symmetric ? 2 : 1));
        } else {
          ASSERT_EQ(more, fewer);
        }
        fewer = more;
      }
    }
  }
}

TEST(MazeGenerator, NoLoopsAskedLeavesOnlyThoseThatMendDeadEnds) {
  // With no loops asked for the maze is a tree and what mends its dead ends: well below the
  // loops of a maze with many.
  for (bool symmetric : {false, true}) {
    SCOPED_TRACE(symmetric ? "symmetric" : "free");
    int none = 0, many = 0;
    for (std::uint32_t seed = 0; seed < 100; ++seed) {
      none += LoopCount(Generate(seed, {0, 50, symmetric}));
      many += LoopCount(Generate(seed, {30, 50, symmetric}));
    }
    EXPECT_GT(none, 0);  // a tree has dead ends, which cost loops to mend
    EXPECT_GE(many, none + 100 * 25);
  }
}

TEST(MazeGenerator, StraightnessLengthensTheCorridors) {
  for (bool symmetric : {false, true}) {
    SCOPED_TRACE(symmetric ? "symmetric" : "free");
    int turnsBent = 0, turnsStraight = 0;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
      turnsBent += TurnCount(Generate(seed, {0, 0, symmetric}));
      turnsStraight += TurnCount(Generate(seed, {0, 100, symmetric}));
    }
    EXPECT_LT(turnsStraight * 3, turnsBent * 2) << turnsStraight << " turns against " << turnsBent;
  }
}

TEST(MazeGenerator, SeedsGiveTheSameMazeAgainAndDifferentMazesApart) {
  struct Case {
    MazeOptions options;
    std::size_t distinct;  // at least, of 200 seeds
  };
  // A symmetric maze that always runs straight and has no loops decides little: a few seeds
  // share one. MunED's --generate-set skips a repeat.
  const Case cases[] = {{MazeOptions{}, 200}, {MazeOptions{0, 0, false}, 200}, {MazeOptions{0, 100, true}, 180}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(0, c.options));
    std::set<std::uint64_t> seen;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
      const LevelRows rows = Generate(seed, c.options);
      EXPECT_EQ(rows, Generate(seed, c.options));
      seen.insert(RowsHash(rows));
    }
    EXPECT_GE(seen.size(), c.distinct);
  }
}

// However many loops are asked for, up to kMaxLoops, each seed makes a maze of its own: a maze
// opened whole would be the same from every seed, and --generate-set would find no second one.
TEST(MazeGenerator, SeedsDifferAtEveryLoopCount) {
  for (bool symmetric : {false, true})
    for (int straightness : {0, 50})
      for (int loops : {0, 25, 40, kMaxLoops}) {
        const MazeOptions o{loops, straightness, symmetric};
        SCOPED_TRACE(Describe(0, o));
        std::set<LevelRows> seen;
        for (std::uint32_t seed = 0; seed < 60; ++seed) {
          const LevelRows rows = Generate(seed * 2654435761u, o);
          const std::vector<LevelProblem> problems = CheckLevel(rows);
          ASSERT_TRUE(problems.empty()) << DescribeProblems(problems);
          seen.insert(rows);
        }
        EXPECT_EQ(seen.size(), 60u);
        EXPECT_EQ(GenerateMazeSeries(7, o, 30).size(), 30u);
      }
}

TEST(MazeGenerator, SeriesHoldsDifferentMazesFromTheSeedOn) {
  struct Case {
    const char* name;
    std::uint32_t seed;
    MazeOptions options;
    int count;
  };
  const Case cases[] = {
      {"default options", 500, {}, 40},
      {"few choices: repeats passed over", 0, {0, 100, true}, 60},
      {"round past the last seed", 0xFFFFFFFEu, {}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<LevelRows> series = GenerateMazeSeries(c.seed, c.options, c.count);
    ASSERT_EQ(series.size(), static_cast<std::size_t>(c.count));
    EXPECT_EQ(series.front(), Generate(c.seed, c.options));
    EXPECT_EQ(std::set<LevelRows>(series.begin(), series.end()).size(), series.size());
    for (const LevelRows& rows : series) EXPECT_TRUE(CheckLevel(rows).empty());
  }
  EXPECT_EQ(GenerateMazeSeries(0xFFFFFFFEu, {}, 3).back(), Generate(0, {}));
  EXPECT_TRUE(GenerateMazeSeries(1, {}, 0).empty());
  EXPECT_TRUE(GenerateMazeSeries(1, {kMaxLoops + 1, 50, false}, 5).empty());
}

TEST(MazeGenerator, GoldenMazesAreTheSameInEveryBuild) {
  // The rows of a few seeds, fixed: a change here changes every generated set for its players.
  const LevelRows seed1 = {
      "6AEAAAAAEAEAAAAAAAC",  //
      "5050000050500000005",  //
      "3ABAEAAAFABAAAAAEAD",  //
      "0000500050000000505",  //
      "6AC03AC0506AAAC03A9",  //
      "5050005050500050000",  //
      "507AC050503AC03AAAC",  //
      "5050505050005000005",  //
      "50503ABAFAC03AEAC05",  //
      "5050000050500050505",  //
      "507AEAAA903AAA907AD",  //
      "5050500000000000505",  //
      "3ABABAAAAAAAAAAABA9",
  };
  EXPECT_EQ(Generate(1, {}), seed1);
  struct Case {
    std::uint32_t seed;
    MazeOptions options;
    std::uint64_t hash;
  };
  const Case cases[] = {
      {0, {0, 0, false}, 0xaaf11d547a8adbfaull},
      {2024, {12, 80, true}, 0xba45edff54db724dull},
      {0xFFFFFFFFu, {kMaxLoops, 100, false}, 0x9c09a51bba21b300ull},
      {31337, {3, 30, true}, 0xab7a049a0ec23fa8ull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.seed, c.options));
    const LevelRows rows = Generate(c.seed, c.options);
    EXPECT_EQ(RowsHash(rows), c.hash) << "0x" << std::hex << RowsHash(rows);
  }
}

TEST(MazeGenerator, OptionsOutOfRangeAreRefusedAndSaySo) {
  struct Case {
    MazeOptions options;
    const char* says;  // "" for options in range
  };
  const Case cases[] = {
      {{-1, 50, false}, "loops must be from 0 to 50, not -1"},
      {{kMaxLoops + 1, 50, false}, "loops must be from 0 to 50, not 51"},
      {{INT_MIN, 50, true}, "loops must be from 0 to 50, not -2147483648"},
      {{6, -1, false}, "straightness must be from 0 to 100, not -1"},
      {{6, kMaxStraightness + 1, true}, "straightness must be from 0 to 100, not 101"},
      {{6, INT_MAX, false}, "straightness must be from 0 to 100, not 2147483647"},
      {{0, 0, false}, ""},
      {{kMaxLoops, kMaxStraightness, true}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(7, c.options));
    EXPECT_EQ(DescribeBadOptions(c.options), c.says);
    EXPECT_EQ(GenerateMaze(7, c.options).has_value(), std::string(c.says).empty());
  }
}

}  // namespace
