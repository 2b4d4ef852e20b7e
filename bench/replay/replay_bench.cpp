// --verify-replay of ten minutes of play (13,333 ticks of 45 ms) on the game's own levels, as the
// window records them: one replay a game, the soak's scripted hero playing game after game. The
// whole of it in this process (read, parse, find the set by its hash, play), each of those steps
// alone, and the real program started on the longest game; and the replays' size per minute of
// play. Then stranger's files of nearly 4 MiB each, built to ask for as much work as they can
// (thousands of starts, keys under the about box, keys, pauses and boxes by the hundred
// thousand, a tick run far past the game's end): the time to read each and, where it reads,
// to play it to its refusal or its end; the label says which.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/replay/replay_file.h"
#include "game/replay/replay_levels.h"
#include "game/replay/replay_run.h"
#include "platform/file_io.h"
#include "scripted_replay.h"

using namespace munchy::game;
using namespace munchy::game::replay;

namespace {

constexpr std::int64_t kTenMinutes = 10 * 60 * 1000 / kGameTickMs;  // 13,333 ticks
const std::string kRun = MUNCHY_RUN_DIR "/";

// The ten minutes' replays, recorded once, and the files they are written to.
struct TenMinutes {
  TenMinutes() {
    folder = std::filesystem::temp_directory_path() / ("munchy-replay-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "data");
    munchy::testing::ScriptedGame g;
    g.appDir = kRun;
    g.setDir = kRun + "levels/";
    g.setName = "Gulpo";
    g.levelCount = 10;
    for (g.seed = 5; ticks < kTenMinutes; ++g.seed) {
      g.maxTicks = kTenMinutes - ticks;
      Replay replay = munchy::testing::RecordScriptedGame(g);
      ticks += replay.outcome.ticks;
      const std::string file = (folder / ("game" + std::to_string(replays.size()) + ".replay")).string();
      texts.push_back(FormatReplay(replay));
      std::ofstream(file, std::ios::binary) << texts.back();
      if (replays.empty() || replay.outcome.ticks > replays[longest].outcome.ticks) longest = replays.size();
      files.push_back(file);
      replays.push_back(std::move(replay));
    }
  }
  ~TenMinutes() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  ReplayFolders Folders() const { return {kRun + "levels/", (folder / "data/Gulpo/levels/").string(), kRun + "audio/", "", ""}; }

  std::vector<Replay> replays;
  std::vector<std::string> texts;
  std::vector<std::string> files;
  std::size_t longest = 0;
  std::int64_t ticks = 0;
  std::filesystem::path folder;
};

const TenMinutes& Game() {
  static const TenMinutes game;
  return game;
}

void Figures(benchmark::State& state) {
  const TenMinutes& g = Game();
  const double minutes = static_cast<double>(g.ticks) * kGameTickMs / 60000.0;
  double commands = 0, keys = 0, bytes = 0;
  for (const Replay& r : g.replays) {
    commands += static_cast<double>(r.commands.size());
    for (const RecordedCommand& c : r.commands) keys += c.command.kind == Command::Direction;
  }
  for (const std::string& text : g.texts) bytes += static_cast<double>(text.size());
  state.counters["ticks"] = static_cast<double>(g.ticks);
  state.counters["games"] = static_cast<double>(g.replays.size());
  state.counters["commands"] = commands;
  state.counters["keys"] = keys;
  state.counters["file_bytes"] = bytes;
  state.counters["bytes_per_minute"] = bytes / minutes;
}

void BM_VerifyInProcess(benchmark::State& state) {
  const TenMinutes& g = Game();
  for (auto _ : state) {
    for (const std::string& file : g.files) {
      const ReplayRead read = ReadReplayFile(file, munchy::platform::Links::Follow);
      ReplayLevelsFound levels = FindReplayLevels(*read.replay, g.Folders());
      const ReplayPlayed played = PlayReplay(*read.replay, levels, kRun);
      if (!played.error.empty()) state.SkipWithError(played.error.c_str());
      benchmark::DoNotOptimize(played.game.Score);
    }
  }
  Figures(state);
}

void BM_Parse(benchmark::State& state) {
  const TenMinutes& g = Game();
  for (auto _ : state)
    for (const std::string& text : g.texts) benchmark::DoNotOptimize(ParseReplay(text).replay->commands.size());
}

void BM_FindSetByHash(benchmark::State& state) {
  const TenMinutes& g = Game();
  for (auto _ : state)
    for (const Replay& r : g.replays) benchmark::DoNotOptimize(FindReplayLevels(r, g.Folders()).setDir);
}

void BM_Play(benchmark::State& state) {
  const TenMinutes& g = Game();
  ReplayLevelsFound levels;
  levels.setDir = kRun + "levels/";
  for (auto _ : state)
    for (const Replay& r : g.replays) benchmark::DoNotOptimize(PlayReplay(r, levels, kRun).game.Score);
}

// The program as a player runs it on the longest game: start-up, the Qt libraries' loading and
// exit included.
void BM_VerifyProgram(benchmark::State& state) {
  const TenMinutes& g = Game();
  const std::string command = "XDG_DATA_HOME='" + (g.folder / "data").string() + "' '" + kRun +
                              "Munchy' --verify-replay '" + g.files[g.longest] + "' >/dev/null";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("Munchy --verify-replay failed");
  state.counters["ticks"] = static_cast<double>(g.replays[g.longest].outcome.ticks);
}

// A stranger's file: the first game's header with the outcome of a game of ticks ticks that never
// left level 1, then what lines makes of the room left below the 4 MiB cap.
struct Hostile {
  const char* name;
  std::string (*lines)(std::size_t room);
  std::int64_t ticks;
};

std::string Repeat(const std::string& unit, const std::string& first, std::size_t room) {
  std::string text = first;
  while (text.size() + unit.size() <= room) text += unit;
  return text;
}

const Hostile kHostile[] = {
    {"starts", [](std::size_t room) { return Repeat("start\n", "", room); }, 0},
    {"keys_under_the_about_box", [](std::size_t room) { return Repeat("dir up\n", "start\nabout\n", room); }, 0},
    {"ways_in_one_tick", [](std::size_t room) { return Repeat("dir up\n", "start\n", room); }, 0},
    {"pauses", [](std::size_t room) { return Repeat("pause\n", "start\n", room); }, 0},
    {"about_boxes", [](std::size_t room) { return Repeat("about\n", "start\n", room); }, 0},
    {"leaving_under_boxes",
     [](std::size_t room) {
       std::string box = "about\n";
       for (int i = 0; i < kReplayMaxCommandsUnderBox; ++i) box += "leave\n";
       return Repeat(box + "answer about\n", "start\n", room);
     },
     0},
    {"ends", [](std::size_t room) { return Repeat("end\n", "start\n", room); }, 0},
    {"ticks_past_the_end", [](std::size_t room) { return Repeat("dir up\n", "start\ntick 1000000\n", room); },
     1'000'000},
};

void BM_HostileFile(benchmark::State& state) {
  const TenMinutes& g = Game();
  const Hostile& h = kHostile[state.range(0)];
  Replay head = g.replays.front();
  head.commands.clear();
  head.outcome = {0, 1, 3, h.ticks};
  std::string text = FormatReplay(head);
  const std::string last = "replay end\n";
  text.resize(text.size() - last.size());
  text += h.lines(kReplayMaxBytes - text.size() - last.size()) + last;
  const std::string file = (g.folder / (std::string(h.name) + ".replay")).string();
  std::ofstream(file, std::ios::binary) << text;
  std::string outcome;
  for (auto _ : state) {
    const ReplayRead read = ReadReplayFile(file, munchy::platform::Links::Follow);
    if (!read.replay) {
      outcome = "refused as read: " + read.error;
      continue;
    }
    ReplayLevelsFound levels = FindReplayLevels(*read.replay, g.Folders());
    const ReplayPlayed played = PlayReplay(*read.replay, levels, kRun);
    outcome = played.error.empty() ? "played to its end" : "refused as played: " + played.error;
  }
  state.SetLabel(outcome.substr(0, 120));
  state.counters["file_bytes"] = static_cast<double>(text.size());
}

}  // namespace

BENCHMARK(BM_VerifyInProcess)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindSetByHash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Play)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerifyProgram)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HostileFile)->DenseRange(0, std::size(kHostile) - 1)->Unit(benchmark::kMillisecond)->Iterations(1);
