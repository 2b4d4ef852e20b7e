// gen_demo, which makes the title's demo at build time: a game on the game's own levels played
// by the Autopilot through the rules' commands, recorded, and written as a replay.
//
//   gen_demo RUN_DIR OUT_FILE
//
// RUN_DIR holds the built images/ and levels/; the same levels and seed always make the same
// replay, pinned to those levels' files.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "game/replay/headless_host.h"
#include "game/replay/level_set_hash.h"
#include "game/replay/replay_file.h"
#include "game/rules/autopilot.h"
#include "game/rules/command.h"
#include "game/rules/session.h"
#include "level/level_file.h"
#include "level/set_folder.h"
#include "platform/file_io.h"

namespace munchy::tools::demo {

using namespace munchy::game;
using namespace munchy::game::replay;

namespace {

// The first seed tried, how many are tried, and a game's length at most: 90 seconds.
constexpr std::uint32_t kDemoSeed = 20270103;
constexpr std::uint32_t kDemoTries = 40;
constexpr int kMostTicks = 2000;

// One game of the Autopilot's from a seed of the ghosts' draws.
struct PlayedGame {
  std::uint32_t seed = 0;
  Game end;
  std::int64_t ticks = 0;
  std::vector<RecordedCommand> commands;
  std::string error;
};

PlayedGame Play(const std::string& run, std::uint32_t seed) {
  replay::HeadlessHost host;
  Session session(host);
  session.folders.UseAppDir(run);
  session.game.LevelCount = level::CountLevels(session.folders.LevelsDir);
  session.random.seed(seed);
  PlayedGame played;
  played.seed = seed;
  session.recording = &played.commands;

  const Autopilot pilot;
  Apply(session, {Command::Start});
  int powerMs = 0;
  for (int t = 0; t < kMostTicks && session.game.State != stIdle; ++t) {
    if (const std::optional<Command> next = pilot.Next(session)) Apply(session, *next);
    Apply(session, {Command::GameTimer});
    // Its boxes answered at once, as a player's OK would.
    AnswerBoxes(session);
    // The power timer's second, as the window's would come between the ticks.
    if (!session.game.PowerTimerEnabled) {
      powerMs = 0;
    } else if ((powerMs += kGameTickMs) >= kPowerTickMs) {
      powerMs -= kPowerTickMs;
      Apply(session, {Command::PowerTimer});
    }
  }
  if (session.game.State != stIdle) Apply(session, {Command::End});
  session.recording = nullptr;
  played.end = session.game;
  played.ticks = session.ticksApplied;
  if (!host.Errors().empty()) played.error = host.Errors().front();
  return played;
}

}  // namespace

int Run(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: gen_demo RUN_DIR OUT_FILE\n", stderr);
    return 2;
  }
  std::string run = argv[1];
  if (run.back() != '/') run += '/';
  const std::string levelsDir = run + "levels/";
  const int levelCount = level::CountLevels(levelsDir);
  if (levelCount < 1) {
    std::fprintf(stderr, "gen_demo: no levels in %s\n", levelsDir.c_str());
    return 1;
  }
  // The liveliest of a few games: the furthest level, then the highest score.
  PlayedGame best;
  for (std::uint32_t n = 0; n < kDemoTries; ++n) {
    PlayedGame played = Play(run, kDemoSeed + n);
    if (!played.error.empty()) {
      std::fprintf(stderr, "gen_demo: %s\n", played.error.c_str());
      return 1;
    }
    if (best.commands.empty() || played.end.Level > best.end.Level ||
        (played.end.Level == best.end.Level && played.end.Score > best.end.Score))
      best = std::move(played);
  }

  Replay r;
  r.program = MUNCHY_VERSION;
  r.recordedAt = "2027-01-03T00:00:00Z";
  r.levels.setName = level::kShippedSetName;
  const replay::HashResult hash = replay::HashLevelFiles(replay::LevelFilesOf(levelsDir, levelCount));
  if (hash.hash.empty()) {
    std::fprintf(stderr, "gen_demo: %s\n", hash.error.c_str());
    return 1;
  }
  r.levels.setHash = hash.hash;
  r.randomSeed = best.seed;
  r.levelCount = levelCount;
  r.outcome = {best.end.Score, best.end.Level, best.end.Lives, best.ticks};
  r.commands = std::move(best.commands);
  std::string error;
  if (!platform::WriteFileWhole(argv[2], FormatReplay(r), error)) {
    std::fprintf(stderr, "gen_demo: %s\n", error.c_str());
    return 1;
  }
  std::printf("gen_demo: seed %u, %lld ticks, score %d, level %d, %zu commands\n", best.seed,
              static_cast<long long>(best.ticks), best.end.Score, best.end.Level, r.commands.size());
  return 0;
}

}  // namespace munchy::tools::demo

int main(int argc, char** argv) { return munchy::tools::demo::Run(argc, argv); }
