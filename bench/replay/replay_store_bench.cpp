// replay_store_bench [LEVELS_DIR [COUNT]]: what recording costs the game window. In a fresh folder
// holding 20 replays and a few high score tables, writes 50 more replays of a ten-minute game (a
// way asked for every 20 ticks), each a game's end on the GUI thread: formatted, read back,
// written whole under the lock and the folder pruned. Prints the median and worst time of a
// write, the replay's size, the time to list and read the 20 kept (the Replays list's worker),
// and, given a level set's folder, the time to hash its COUNT levels (10 by default) as a game's
// start does.

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "game/keep/high_score_table.h"
#include "game/replay/level_set_hash.h"
#include "game/replay/replay_store.h"
#include "level/cells.h"

using namespace munchy::game;
using namespace munchy::game::replay;
using namespace munchy::game::keep;

namespace {

using Clock = std::chrono::steady_clock;

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

Replay TenMinutes() {
  Replay r;
  r.program = "0.1";
  r.recordedAt = "2027-01-01T10:00:00Z";
  r.levels.setName = "Gulpo";
  r.levels.setHash = std::string(64, 'a');
  const std::int64_t ticks = 10 * 60 * 1000 / 45;
  r.outcome = ReplayOutcome{12345, 4, 0, ticks};
  r.commands.push_back(RecordedCommand{0, {Command::Start}});
  for (std::int64_t t = 0; t < ticks; ++t) {
    if (t % 20 == 0)
      r.commands.push_back(
          RecordedCommand{t, {Command::Direction, munchy::level::kDirections[static_cast<std::size_t>(t / 20 % 4)]}});
    r.commands.push_back(RecordedCommand{t, {Command::GameTimer}});
  }
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  if (!dir.isValid()) return 1;
  const ReplayStore store(dir.path() + "/replays", dir.path());
  const Replay game = TenMinutes();
  std::string error;
  // Ten tables of ten scores, each naming a replay that is not there: read at every prune.
  for (int t = 0; t < 10; ++t) {
    HighScoreTable table;
    for (int i = 0; i < 10; ++i)
      table.Add(ScoreEntry{1000 - i, 1, "ann", "2026-01-01T10:00:00.000", "2026-" + std::to_string(t * 10 + i) + ".replay", {}});
    std::ofstream(dir.path().toStdString() + "/highscores-" + std::to_string(t) + ".txt") << table.Serialise();
  }
  for (int i = 0; i < 20; ++i)
    if (!store.Write(ReplayStore::NewName(), game, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  std::vector<double> writes;
  for (int i = 0; i < 50; ++i) {
    const Clock::time_point start = Clock::now();
    if (!store.Write(ReplayStore::NewName(), game, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    writes.push_back(Millis(Clock::now() - start));
  }
  const Clock::time_point listStart = Clock::now();
  const std::vector<std::string> names = store.ListNames();
  std::size_t good = 0;
  for (const std::string& name : names) good += store.Read(name).error.empty() ? 1 : 0;
  const double list = Millis(Clock::now() - listStart);

  std::printf("a ten-minute game: %zu commands, %zu bytes of replay\n", game.commands.size(), FormatReplay(game).size());
  std::printf("write at a game's end (format, read back, lock, write whole, prune to 20): median %.2f ms, worst %.2f ms\n",
              Median(writes), *std::max_element(writes.begin(), writes.end()));
  std::printf("Replays list, %zu replays listed and read (worker thread): %.2f ms, %zu good\n", names.size(), list, good);
  if (argc > 1) {
    const int count = argc > 2 ? std::atoi(argv[2]) : 10;
    std::string levels = argv[1];
    if (levels.back() != '/') levels += '/';
    std::vector<double> hashes;
    for (int i = 0; i < 20; ++i) {
      const Clock::time_point start = Clock::now();
      const replay::HashResult hash = replay::HashLevelFiles(replay::LevelFilesOf(levels, count));
      hashes.push_back(Millis(Clock::now() - start));
      if (hash.hash.empty()) {
        std::fprintf(stderr, "%s\n", hash.error.c_str());
        return 1;
      }
    }
    std::printf("hash of %d levels at a game's start: median %.2f ms, worst %.2f ms\n", count, Median(hashes),
                *std::max_element(hashes.begin(), hashes.end()));
  }
  return good == names.size() ? 0 : 1;
}
