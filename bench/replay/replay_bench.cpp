// --verify-replay of a ten-minute game (13,333 ticks of 45 ms) on the game's own levels: the
// whole of it in this process (read, parse, find the set by its hash, play), each of those steps
// alone, and the real program started on the file; and the replay's size per minute of play.
// The game is the soak's scripted hero's, Game > Start again after each game over.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/replay/replay_levels.h"
#include "game/replay/replay_run.h"
#include "game/rules/replay_file.h"
#include "platform/file_io.h"
#include "scripted_replay.h"

using namespace munchy::game;
using namespace munchy::game::replay;

namespace {

constexpr std::int64_t kTenMinutes = 10 * 60 * 1000 / kGameTickMs;  // 13,333 ticks
const std::string kRun = MUNCHY_RUN_DIR "/";

// The ten-minute replay, recorded once, and the file it is written to.
struct TenMinutes {
  TenMinutes() {
    munchy::testing::ScriptedGame g;
    g.appDir = kRun;
    g.setDir = kRun + "levels/";
    g.setName = "Gulpo";
    g.levelCount = 10;
    g.seed = 5;
    g.maxTicks = kTenMinutes;
    g.oneGame = false;
    replay = munchy::testing::RecordScriptedGame(g);
    text = FormatReplay(replay);
    folder = std::filesystem::temp_directory_path() / ("munchy-replay-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "data");
    file = (folder / "ten_minutes.replay").string();
    std::ofstream(file, std::ios::binary) << text;
  }
  ~TenMinutes() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  ReplayFolders Folders() const { return {kRun + "levels/", (folder / "data/Gulpo/levels/").string(), kRun + "audio/", "", ""}; }

  Replay replay;
  std::string text;
  std::filesystem::path folder;
  std::string file;
};

const TenMinutes& Game() {
  static const TenMinutes game;
  return game;
}

void Figures(benchmark::State& state) {
  const TenMinutes& g = Game();
  const double minutes = static_cast<double>(g.replay.outcome.ticks) * kGameTickMs / 60000.0;
  state.counters["ticks"] = static_cast<double>(g.replay.outcome.ticks);
  state.counters["commands"] = static_cast<double>(g.replay.commands.size());
  double games = 0, keys = 0;
  for (const RecordedCommand& c : g.replay.commands) {
    games += c.command.kind == Command::Start;
    keys += c.command.kind == Command::Direction;
  }
  state.counters["games"] = games;
  state.counters["keys"] = keys;
  state.counters["file_bytes"] = static_cast<double>(g.text.size());
  state.counters["bytes_per_minute"] = static_cast<double>(g.text.size()) / minutes;
}

void BM_VerifyInProcess(benchmark::State& state) {
  const TenMinutes& g = Game();
  for (auto _ : state) {
    std::string bytes, reason;
    munchy::platform::ReadCappedFile(g.file, kReplayMaxBytes, bytes, reason);
    const ReplayRead read = ParseReplay(bytes);
    ReplayLevelsFound levels = FindReplayLevels(*read.replay, g.Folders());
    const ReplayPlayed played = PlayReplay(*read.replay, levels, kRun);
    if (!played.error.empty()) state.SkipWithError(played.error.c_str());
    benchmark::DoNotOptimize(played.game.Score);
  }
  Figures(state);
}

void BM_Parse(benchmark::State& state) {
  const TenMinutes& g = Game();
  for (auto _ : state) benchmark::DoNotOptimize(ParseReplay(g.text).replay->commands.size());
}

void BM_FindSetByHash(benchmark::State& state) {
  const TenMinutes& g = Game();
  for (auto _ : state) benchmark::DoNotOptimize(FindReplayLevels(g.replay, g.Folders()).setDir);
}

void BM_Play(benchmark::State& state) {
  const TenMinutes& g = Game();
  ReplayLevelsFound levels;
  levels.setDir = kRun + "levels/";
  for (auto _ : state) benchmark::DoNotOptimize(PlayReplay(g.replay, levels, kRun).game.Score);
}

// The program as a player runs it: start-up, the Qt libraries' loading and exit included.
void BM_VerifyProgram(benchmark::State& state) {
  const TenMinutes& g = Game();
  const std::string command = "XDG_DATA_HOME='" + (g.folder / "data").string() + "' '" + kRun +
                              "Munchy' --verify-replay '" + g.file + "' >/dev/null";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("Munchy --verify-replay failed");
}

}  // namespace

BENCHMARK(BM_VerifyInProcess)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindSetByHash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Play)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerifyProgram)->Unit(benchmark::kMillisecond)->UseRealTime();
