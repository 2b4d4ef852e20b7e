// The random mazes' costs on the GUI thread: making level N of a seed (the generator's maze,
// levelart's picture, the three playfield bitmaps) when a game reaches it, early and late levels;
// and one Autopilot step on a fresh level, the breadth first searches over the whole maze that
// the demo maker runs before every tick.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "game/mazes/random_maze_levels.h"
#include "game/rules/autopilot.h"
#include "game/rules/playfield.h"
#include "game/rules/session.h"
#include "quiet_host.h"

using namespace munchy::game;
using munchy::game::mazes::RandomMazeLevels;

namespace {

void BM_LoadRandomMaze(benchmark::State& state) {
  QuietHost host;
  Session session(host);
  RandomMazeLevels levels(20270103, "/nonexistent/");
  const int first = static_cast<int>(state.range(0));
  int n = first;
  std::string error;
  for (auto _ : state) {
    if (!levels.Load(session, n, error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(session.pictures.FrameImage.Pixels().data());
    n = n == first + 99 ? first : n + 1;
  }
}
BENCHMARK(BM_LoadRandomMaze)->Arg(1)->Arg(9000)->Unit(benchmark::kMillisecond);

void BM_AutopilotStep(benchmark::State& state) {
  QuietHost host;
  Session session(host);
  RandomMazeLevels levels(20270103, "/nonexistent/");
  std::string error;
  if (!levels.Load(session, 1, error)) state.SkipWithError(error.c_str());
  LayPills(session);
  // Only the farthest corner's pill left: each search walks the whole maze.
  for (auto& row : session.game.PillGrid) row.fill(' ');
  session.game.PillGrid[13][19] = '*';
  session.game.State = stPlaying;
  const Autopilot pilot;
  for (auto _ : state) benchmark::DoNotOptimize(pilot.Next(session));
}
BENCHMARK(BM_AutopilotStep)->Unit(benchmark::kMicrosecond);

}  // namespace
