// PlayReplay: a recorded game plays again to its outcome, the answers to its boxes and the
// commands that came under them included, through its text form too; a replay that went another way, that does not
// begin with Game > Start, outruns its tick budget or has no levels is refused with the reason; a game of one level
// plays again on its picture; the title's demo that an earlier build made, in the first form of the file, plays the
// same game as the demo this build made.

#include "game/replay/replay_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "game/mazes/random_maze_levels.h"
#include "game/replay/headless_host.h"
#include "game/replay/replay_file.h"
#include "game/replay/replay_levels.h"
#include "game/replay/replay_session.h"
#include "game/rules/session.h"
#include "golden.h"
#include "scripted_replay.h"
#include "temp_folder.h"

using namespace munchy::game;
using namespace munchy::game::replay;

namespace {

const std::string kGame = REPLAY_GAME_DIR;

class ReplayRunTest : public ::testing::Test {
 protected:
  // A game of the golden's two levels, or (levels 1) of its first level alone.
  static Replay Recorded(std::uint32_t seed, bool underDialogs, int levels = 2) {
    munchy::testing::ScriptedGame g;
    g.appDir = kGame;
    g.setDir = kGame + "sets/two_levels/";
    g.setName = levels == 2 ? "Two Levels" : "maze.jpg";
    g.levelCount = levels;
    g.seed = seed;
    g.maxTicks = 6000;
    g.commandsUnderDialogs = underDialogs;
    return munchy::testing::RecordScriptedGame(g);
  }
  static ReplayPlayed Played(const Replay& r, std::int64_t budget = kReplayMaxTicks) {
    ReplayLevelsFound levels = FindReplayLevels(r, ReplayFolders{kGame + "levels/", kGame + "sets/", kGame + "audio/", "", ""});
    return PlayReplay(r, levels, kGame, budget);
  }
};

TEST_F(ReplayRunTest, ARecordedGamePlaysAgainToItsOutcome) {
  for (const bool underDialogs : {false, true}) {
    SCOPED_TRACE(underDialogs ? "commands under the boxes" : "no command under a box");
    const Replay r = Recorded(3, underDialogs);
    std::size_t answers = 0, leavings = 0;
    for (const RecordedCommand& c : r.commands) {
      answers += c.command.kind == Command::Answer;
      leavings += c.command.kind == Command::Leave;
    }
    EXPECT_GT(answers, 0u);
    EXPECT_EQ(leavings, underDialogs ? 2 * answers : 0u);
    ASSERT_GT(r.outcome.ticks, 100);
    const ReplayPlayed played = Played(r);
    EXPECT_EQ(played.error, "");
    EXPECT_EQ(played.game.Score, r.outcome.score);
    EXPECT_EQ(played.game.Lives, r.outcome.lives);
    EXPECT_EQ(played.ticks, r.outcome.ticks);
    EXPECT_EQ(played.frame.Width(), 640);
    // Written and read back, the same game to the last pixel.
    const ReplayRead read = ParseReplay(FormatReplay(r));
    ASSERT_TRUE(read.replay) << read.error;
    const ReplayPlayed again = Played(*read.replay);
    EXPECT_EQ(again.error, "");
    EXPECT_TRUE(again.game == played.game);
    EXPECT_EQ(again.frame.Pixels(), played.frame.Pixels());
  }
}

TEST_F(ReplayRunTest, AReplayThatGoesAnotherWayIsRefusedWithItsReason) {
  const Replay recorded = Recorded(3, true);
  struct Case {
    const char* name;
    void (*spoil)(Replay& r);
    const char* error;  // the start of the reason
  };
  const Case cases[] = {
      {"the keys of the last half left out",
       [](Replay& r) {
         const auto half = r.commands.begin() + static_cast<long>(r.commands.size() / 2);
         r.commands.erase(std::remove_if(half, r.commands.end(),
                                         [](const RecordedCommand& c) { return c.command.kind == Command::Direction; }),
                          r.commands.end());
       },
       "the replay went another way"},
      {"another score recorded", [](Replay& r) { r.outcome.score += 100; },
       "the replay went another way: it ended with score "},
      {"another seed", [](Replay& r) { r.randomSeed += 1; }, "the replay went another way"},
      {"an answer to a box that never shows",
       [](Replay& r) {
         r.commands.insert(r.commands.begin() + 3,
                           RecordedCommand{r.commands[2].tick, Command::AnswerTo(Box::LifeLost)});
       },
       "the replay went another way: command 4 \"answer life\" while the game shows no box"},
      {"no start first", [](Replay& r) { r.commands.erase(r.commands.begin()); },
       "the replay does not begin with Game > Start"},
      {"nothing at all", [](Replay& r) { r.commands.clear(); }, "the replay does not begin with Game > Start"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Replay r = recorded;
    c.spoil(r);
    const ReplayPlayed played = Played(r);
    EXPECT_EQ(played.error.rfind(c.error, 0), 0u) << played.error;
  }
}

TEST_F(ReplayRunTest, TheTickBudgetStopsALongReplay) {
  const Replay r = Recorded(3, false);
  const ReplayPlayed played = Played(r, 50);
  EXPECT_EQ(played.ticks, 50);
  EXPECT_EQ(played.error, "the replay is longer than 50 game ticks");
}

// A game of --level, its picture lying in no set: played again on that picture and its data file.
TEST_F(ReplayRunTest, AGameOfOneLevelPlaysAgainOnItsPicture) {
  const Replay r = Recorded(5, false, 1);
  ASSERT_GT(r.outcome.ticks, 100);
  TempFolder folder;
  const std::string picture = folder.Folder() + "maze.jpg";
  std::filesystem::copy_file(kGame + "sets/two_levels/grid1.jpg", picture);
  std::filesystem::copy_file(kGame + "sets/two_levels/grid1.dat", folder.Folder() + "maze.dat");
  ReplayLevelsFound levels =
      FindReplayLevels(r, ReplayFolders{folder.Folder() + "levels/", folder.Folder() + "sets/", kGame + "audio/", "", picture});
  ASSERT_EQ(levels.error, "");
  ASSERT_EQ(levels.levelPicture, picture);
  const ReplayPlayed played = PlayReplay(r, levels, kGame);
  EXPECT_EQ(played.error, "");
  EXPECT_EQ(played.ticks, r.outcome.ticks);
  EXPECT_EQ(played.game.Score, r.outcome.score);
  EXPECT_EQ(played.game.Lives, r.outcome.lives);
}

TEST_F(ReplayRunTest, LevelsNotFoundArePassedOn) {
  Replay r = Recorded(3, false);
  r.levels.setHash = std::string(64, '0');
  const ReplayPlayed played = Played(r);
  EXPECT_EQ(played.error, "the level set \"Two Levels\" has changed since the replay was recorded, or is not installed");
  EXPECT_EQ(played.ticks, 0);
}

// The run tree's demo and the demo an earlier build made in the replay's first form (kept beside the
// golden, with its own golden) play the same game on the run tree's levels, to the last frame: a
// demo a player's copy of the game still has plays as it did. Where this build's levels are not the
// files the kept demo was made on (another machine's picture encoder), there is nothing to compare.
TEST_F(ReplayRunTest, TheDemoOfAnEarlierBuildPlaysTheSameGameAsTheDemoBuilt) {
  const std::string run = RUN_DIR;
  TempFolder user;
  const ReplayFolders folders{run + "levels/", user.Folder() + "sets/", run + "audio/", "", ""};
  const ReplayRead kept = ParseReplay(ReadBytes(kGame + "v1/demo.replay"));
  ASSERT_TRUE(kept.replay) << kept.error;
  ReplayLevelsFound keptLevels = FindReplayLevels(*kept.replay, folders);
  if (!keptLevels.error.empty()) GTEST_SKIP() << "the run tree's levels are not the kept demo's: " << keptLevels.error;
  const ReplayPlayed keptPlayed = PlayReplay(*kept.replay, keptLevels, run);
  ASSERT_EQ(keptPlayed.error, "");
  const std::optional<munchy::testing::Golden> golden = munchy::testing::ParseGolden(ReadBytes(kGame + "v1/demo.golden"));
  ASSERT_TRUE(golden);
  EXPECT_EQ(munchy::testing::GoldenOf(keptPlayed), *golden)
      << munchy::testing::FormatGolden(munchy::testing::GoldenOf(keptPlayed));

  const ReplayRead built = ReadReplayFile(run + "demo/demo.replay", munchy::platform::Links::NotFollowed);
  ASSERT_TRUE(built.replay) << built.error;
  ReplayLevelsFound builtLevels = FindReplayLevels(*built.replay, folders);
  ASSERT_EQ(builtLevels.error, "");
  const ReplayPlayed builtPlayed = PlayReplay(*built.replay, builtLevels, run);
  EXPECT_EQ(builtPlayed.error, "");
  EXPECT_EQ(munchy::testing::GoldenOf(builtPlayed), *golden)
      << munchy::testing::FormatGolden(munchy::testing::GoldenOf(builtPlayed));
}

// The one setting up of a session to play a replay, for verifying and watching alike: whatever the
// session played before (a level of --level, the random mazes, ticks, another seed), it plays the
// replay's levels from level firstLevel of levelCount, seeded, no tick counted; a replay that
// cannot start leaves it as it was.
TEST_F(ReplayRunTest, TheSessionIsSetUpAsTheWindowBeganTheRecording) {
  const Replay r = Recorded(3, false);
  munchy::game::mazes::RandomMazeLevels before(9, kGame + "audio/");
  struct Case {
    const char* name;
    ReplayLevelsFound (*levels)();
    std::string error;  // "" when it starts
    bool noStart;
  };
  const Case cases[] = {
      {"a set",
       [] {
         return ReplayLevelsFound{kGame + "sets/two_levels/", "", nullptr, ""};
       },
       "", false},
      {"the one level of --level",
       [] {
         return ReplayLevelsFound{"", kGame + "sets/two_levels/grid1.jpg", nullptr, ""};
       },
       "", false},
      {"random mazes",
       [] {
         return ReplayLevelsFound{"", "", std::make_unique<munchy::game::mazes::RandomMazeLevels>(5, kGame), ""};
       },
       "", false},
      {"levels not found",
       [] {
         return ReplayLevelsFound{"", "", nullptr, "the level set changed"};
       },
       "the level set changed", false},
      {"no start first",
       [] {
         return ReplayLevelsFound{kGame + "sets/two_levels/", "", nullptr, ""};
       },
       "the replay does not begin with Game > Start", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessHost host;
    Session session(host);
    session.folders.UseAppDir(kGame);
    session.folders.SingleLevelPicture = "/elsewhere/maze.jpg";
    session.levels = &before;
    session.game.LevelCount = 9999;
    session.game.FirstLevel = 7;
    session.ticksApplied = 1234;
    const AssetFolders folders = session.folders;
    const std::mt19937 random = session.random;
    Replay replay = r;
    if (c.noStart) replay.commands.erase(replay.commands.begin());
    ReplayLevelsFound levels = c.levels();
    EXPECT_EQ(SetUpReplaySession(session, replay, levels), c.error);
    if (!c.error.empty()) {
      EXPECT_EQ(session.folders.SingleLevelPicture, folders.SingleLevelPicture);
      EXPECT_EQ(session.folders.LevelsDir, folders.LevelsDir);
      EXPECT_EQ(session.levels, &before);
      EXPECT_EQ(session.ticksApplied, 1234);
      EXPECT_TRUE(session.random == random);
      continue;
    }
    EXPECT_EQ(session.levels, levels.mazes.get());
    EXPECT_EQ(session.folders.SingleLevelPicture, levels.levelPicture);
    if (!levels.setDir.empty()) {
      EXPECT_EQ(session.folders.LevelsDir, levels.setDir);
    }
    EXPECT_EQ(session.game.LevelCount, replay.levelCount);
    EXPECT_EQ(session.game.FirstLevel, replay.firstLevel);
    EXPECT_EQ(session.ticksApplied, 0);
    EXPECT_TRUE(session.random == std::mt19937(replay.randomSeed));
  }
}

}  // namespace
