// maze_bench [SEEDS]: generates SEEDS mazes (10,000 by default), the seeds taken in turn across
// a table of options, times each, and runs the level checker over every one. Prints the time a
// maze takes (median, 99th percentile, worst, by option set) and how many mazes the checker
// found clean, which must be all of them; the exit status is 1 when one was not.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "level/checker.h"
#include "maze/maze_generator.h"

using namespace munchy::level;
using namespace munchy::maze;

namespace {

using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double Percentile(std::vector<double> v, int percent) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, v.size() * static_cast<std::size_t>(percent) / 100)];
}

}  // namespace

int main(int argc, char** argv) {
  const long seeds = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
  if (seeds <= 0) {
    std::fprintf(stderr, "usage: maze_bench [SEEDS]\n");
    return 2;
  }
  const MazeOptions optionSets[] = {
      {0, 0, false}, {0, 50, false}, {0, 100, false}, {6, 50, false}, {20, 80, false}, {kMaxLoops, 100, false},
      {0, 0, true},  {0, 50, true},  {0, 100, true},  {6, 50, true},  {20, 80, true},  {kMaxLoops, 100, true},
  };
  constexpr std::size_t kSets = std::size(optionSets);
  std::vector<std::vector<double>> times(kSets);
  std::vector<double> all, checks;
  long clean = 0, refused = 0;
  for (long n = 0; n < seeds; ++n) {
    const std::size_t set = static_cast<std::size_t>(n) % kSets;
    const auto seed = static_cast<std::uint32_t>(n) * 2654435761u;
    const Clock::time_point start = Clock::now();
    const std::optional<LevelRows> rows = GenerateMaze(seed, optionSets[set]);
    const Clock::time_point made = Clock::now();
    if (!rows) {
      ++refused;
      continue;
    }
    const bool ok = CheckLevel(*rows).empty();
    checks.push_back(Micros(Clock::now() - made));
    times[set].push_back(Micros(made - start));
    all.push_back(times[set].back());
    if (ok)
      ++clean;
    else
      std::printf("NOT CLEAN: seed %u, option set %zu\n", seed, set);
  }
  std::printf("maze_bench: %ld mazes, seeds taken in turn across %zu option sets\n", seeds, kSets);
  std::printf("one maze: median %.1f us, p99 %.1f us, worst %.1f us (aim: under 5000 us)\n", Percentile(all, 50),
              Percentile(all, 99), Percentile(all, 100));
  std::printf("the checker over one maze: median %.1f us\n", Percentile(checks, 50));
  for (std::size_t s = 0; s < kSets; ++s)
    std::printf("  loops %2d, straightness %3d, %-9s median %.1f us\n", optionSets[s].loops, optionSets[s].straightness,
                optionSets[s].symmetric ? "symmetric" : "free", Percentile(times[s], 50));
  std::printf("checker-clean: %ld of %ld (refused: %ld)\n", clean, seeds, refused);
  return clean == seeds ? 0 : 1;
}
