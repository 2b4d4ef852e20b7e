// make_golden_replay GAME_DIR: records the scripted game of the golden test on GAME_DIR's
// sets/two_levels (GAME_DIR's images/ for the sprites), the first seed's that reaches level 2,
// plays it again headless and writes
// GAME_DIR's two_levels.replay and two_levels.golden. Run by hand when the rules change on
// purpose (docs/testing.md); the files it writes are checked in.

#include <cstdio>
#include <fstream>
#include <string>

#include "game/replay/replay_file.h"
#include "game/replay/replay_levels.h"
#include "game/replay/replay_run.h"
#include "golden.h"
#include "scripted_replay.h"

using namespace munchy::game;
using namespace munchy::game::replay;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_golden_replay GAME_DIR\n");
    return 2;
  }
  std::string dir = argv[1];
  if (dir.back() != '/') dir += '/';
  munchy::testing::ScriptedGame game;
  game.appDir = dir;
  game.setDir = dir + "sets/two_levels/";
  game.setName = "Two Levels";
  game.levelCount = 2;
  game.maxTicks = 8000;
  // The first seed from 1 whose game reaches the second level, past a level's dialog.
  Replay replay;
  for (game.seed = 1; game.seed < 1000; ++game.seed) {
    replay = munchy::testing::RecordScriptedGame(game);
    if (replay.outcome.level == 2) break;
  }
  ReplayLevelsFound levels = FindReplayLevels(replay, ReplayFolders{dir + "levels/", dir + "sets/", dir + "audio/", "", ""});
  const ReplayPlayed played = PlayReplay(replay, levels, dir);
  if (!played.error.empty()) {
    std::fprintf(stderr, "make_golden_replay: the game does not play again: %s\n", played.error.c_str());
    return 1;
  }
  std::ofstream(dir + "two_levels.replay", std::ios::binary) << FormatReplay(replay);
  std::ofstream(dir + "two_levels.golden", std::ios::binary) << munchy::testing::FormatGolden(munchy::testing::GoldenOf(played));
  std::printf("seed %u: score %d, level %d, lives %d, %lld ticks, %zu commands\n", game.seed, played.game.Score, played.game.Level,
              played.game.Lives, static_cast<long long>(played.ticks), replay.commands.size());
  return 0;
}
