// The project's draw (the ghosts' and the maze generator's): the same numbers from a seed with every standard library, and no value
// favoured when n does not divide 2^32.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <vector>

#include "level/random_draw.h"

using namespace munchy::level;

namespace {

TEST(RandomDraw, SeedGivesTheDocumentedSequence) {
  struct Case {
    const char* name;
    std::uint32_t seed;
    int n;
    std::vector<int> draws;
  };
  // Remainders of std::mt19937's outputs, which the C++ standard fixes: 3499211612, 581869302, ...
  const Case cases[] = {
      {"default seed, from 0 to 9", std::mt19937::default_seed, 10, {2, 2, 4, 5, 4, 1, 9, 5, 8, 3, 5, 5}},
      {"seed 2024, four ways", 2024, 4, {0, 2, 0, 0, 3, 0, 2, 3, 1, 3, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::mt19937 gen(c.seed);
    std::vector<int> got;
    for (std::size_t i = 0; i < c.draws.size(); ++i) got.push_back(RandomBelow(gen, c.n));
    EXPECT_EQ(got, c.draws);
  }
}

TEST(RandomDraw, OneOrFewerChoicesTakeNoDraw) {
  for (int n : {1, 0, -3, INT_MIN}) {
    SCOPED_TRACE(n);
    std::mt19937 gen(7);
    const std::mt19937 before = gen;
    EXPECT_EQ(RandomBelow(gen, n), 0);
    EXPECT_TRUE(gen == before);
  }
}

TEST(RandomDraw, LargeRangesAreNotBiasedTowardSmallValues) {
  // n = 1.5 * 2^30: a plain remainder would give values below 2^30 three times in four; an
  // even draw gives them two times in three.
  constexpr int kN = 0x60000000;
  constexpr int kTrials = 60000;
  std::mt19937 gen(99);
  int low = 0;
  for (int t = 0; t < kTrials; ++t) {
    const int v = RandomBelow(gen, kN);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, kN);
    if (v < (1 << 30)) ++low;
  }
  EXPECT_NEAR(low / static_cast<double>(kTrials), 2.0 / 3.0, 0.01);
}

TEST(RandomDraw, LargestRangeStaysInside) {
  std::mt19937 gen(5);
  for (int t = 0; t < 1000; ++t) {
    const int v = RandomBelow(gen, INT_MAX);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, INT_MAX);
  }
}

}  // namespace
