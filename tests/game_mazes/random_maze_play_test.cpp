// The random mazes played on the real rules: the first three levels of several seeds cleared by
// the Autopilot through to each level's end, the ghosts chasing as ever (the hero is given lives
// enough to outlast them), and every level played the same maze and picture as a fresh load of
// that seed's level.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/mazes/random_maze_levels.h"
#include "game/rules/autopilot.h"
#include "game/rules/command.h"
#include "game/rules/session.h"
#include "game/rules/transitions.h"
#include "game_fixture.h"

using namespace munchy;
using namespace munchy::game;
using munchy::game::mazes::RandomMazeLevels;

namespace {

// A level as it was when its last pill went.
struct PlayedLevel {
  int level;
  level::LevelRows rows;
  std::vector<platform::Pixel> picture;
  std::string music;
};

class RandomMazePlay : public GameFixture {
 protected:
  // Plays levels of seed with the Autopilot until the third level is cleared, with the power
  // timer's event every second of game ticks as the window sends it. False when a level takes
  // longer than a budget of ticks no sound maze comes near.
  bool PlayThreeLevels(RandomMazeLevels& source, std::vector<PlayedLevel>& played, int& livesLost) {
    session.levels = &source;
    game.LevelCount = source.Count();
    host.OnDialog = [&](MessageKind kind) {
      if (kind == mkLifeLost) ++livesLost;
      if (kind != mkLevelComplete) return;
      played.push_back({game.Level, game.WallRows, pictures.LevelImage.Pixels(), game.MusicFile});
      if (played.size() == 3) EndGame(session);
    };
    StartCommand(session);
    if (game.State != stPlaying) return false;
    game.Lives = 1000;
    const Autopilot pilot;
    constexpr int kTicksPerPowerEvent = kPowerTickMs / kGameTickMs;
    for (int tick = 0; tick < 3 * 20000 && played.size() < 3; ++tick) {
      if (const std::optional<Command> next = pilot.Next(session)) Apply(session, *next);
      Apply(session, {Command::GameTimer});
      AnswerBoxes(session);
      if (host.PowerTimerOn && tick % kTicksPerPowerEvent == 0) Apply(session, {Command::PowerTimer});
    }
    return played.size() == 3;
  }
};

TEST_F(RandomMazePlay, AutopilotClearsTheFirstThreeLevelsOfEachSeed) {
  for (const std::uint32_t seed : {0u, 1u, 20270103u, 4294967295u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomMazeLevels source(seed, folders.AudioDir);
    std::vector<PlayedLevel> played;
    int livesLost = 0;
    ASSERT_TRUE(PlayThreeLevels(source, played, livesLost)) << "levels cleared: " << played.size() << ", pills " << game.PillsEaten << "/" << game.PillsTotal
        << ", lives lost " << livesLost << ", state " << int(game.State) << ", hero at " << game.PlayerX << "," << game.PlayerY
        << " going " << game.PlayerDir << " asked " << game.WantedDir;
    for (int k = 0; k < 3; ++k) {
      const PlayedLevel& p = played[static_cast<std::size_t>(k)];
      SCOPED_TRACE("level " + std::to_string(k + 1));
      EXPECT_EQ(p.level, k + 1);
      // The same seed, loaded afresh, gives the level that was played.
      Session fresh(host);
      std::string error;
      ASSERT_TRUE(source.Load(fresh, k + 1, error)) << error;
      EXPECT_EQ(p.rows, fresh.game.WallRows);
      EXPECT_EQ(p.picture, fresh.pictures.LevelImage.Pixels());
      EXPECT_EQ(p.music, fresh.game.MusicFile);
    }
    EXPECT_NE(played[0].rows, played[1].rows);
    // Score and lives went on from level to level, as in a set: 100 a pill of the three.
    int pills = 0;
    for (const PlayedLevel& p : played) pills += level::CountPills(p.rows);
    EXPECT_GE(game.Score, pills * 100);
    EXPECT_EQ(game.Lives, 1000 - livesLost);
    // The hero turns away from the ghosts: a handful of lives over three levels, not hundreds.
    EXPECT_LT(livesLost, 40);
  }
}

}  // namespace
