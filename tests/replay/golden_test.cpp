// The same game in every build: the checked-in replay of a scripted game, played again headless,
// ends with the checked-in score, level, lives, ticks and last frame; so does the same game in the
// first form of the file, and so do the replays that the game window of an earlier build recorded
// in that form, as a player keeps them. The Debug and sanitizer
// builds run it in the suite; replay_golden.release builds it alone in Release and runs it there.
// With MUNCHY_SCREENSHOT_DIR set it saves the last frame there as golden_replay_frame.png.

#include "golden.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <string>

#include "game/replay/replay_file.h"
#include "game/replay/replay_levels.h"
#include "game/replay/replay_run.h"
#include "platform/qt_image.h"
#include "temp_folder.h"

using namespace munchy::game;
using namespace munchy::game::replay;
using munchy::testing::Golden;

namespace {

TEST(GoldenReplay, PlaysTheSameGameToTheSameLastFrame) {
  const std::string dir = REPLAY_GAME_DIR;
  const std::optional<Golden> golden = munchy::testing::ParseGolden(ReadBytes(dir + "two_levels.golden"));
  ASSERT_TRUE(golden);
  // A game worth comparing: it went past boxes and into the second level.
  EXPECT_EQ(golden->level, 2);
  EXPECT_GT(golden->score, 0);
  for (const char* file : {"two_levels.replay", "v1/two_levels.replay"}) {
    SCOPED_TRACE(file);
    const std::string text = ReadBytes(dir + file);
    const ReplayRead read = ParseReplay(text);
    ASSERT_TRUE(read.replay) << read.error;
    ReplayLevelsFound levels = FindReplayLevels(*read.replay,
                                                ReplayFolders{dir + "levels/", dir + "sets/", dir + "audio/", "", ""});
    ASSERT_EQ(levels.error, "");
    EXPECT_EQ(levels.setDir, dir + "sets/two_levels/");
    const ReplayPlayed played = PlayReplay(*read.replay, levels, dir);
    EXPECT_EQ(played.error, "");
    EXPECT_EQ(munchy::testing::GoldenOf(played), *golden)
        << munchy::testing::FormatGolden(munchy::testing::GoldenOf(played));
    // With MUNCHY_SCREENSHOT_DIR set, the last frame to look at.
    if (const char* shots = std::getenv("MUNCHY_SCREENSHOT_DIR"))
      munchy::platform::ToQImage(played.frame).save(QString(shots) + "/golden_replay_frame.png");
  }
}

// The form this build writes reads back and writes out again byte for byte: the boxes' answers,
// the runs of ticks and every header line come back as they were.
TEST(GoldenReplay, TheCurrentFormWritesBackWhatItRead) {
  const std::string text = ReadBytes(std::string(REPLAY_GAME_DIR) + "two_levels.replay");
  ASSERT_EQ(text.substr(0, 15), "Gulpo replay 2\n");
  ASSERT_NE(text.find("\nanswer level\n"), std::string::npos);
  const ReplayRead read = ParseReplay(text);
  ASSERT_TRUE(read.replay) << read.error;
  EXPECT_EQ(FormatReplay(*read.replay), text);
}

// Games the window recorded in the replay's first form, on the golden's two levels: the player left
// the window while the lost life's box, the about box and the game over's box were open. Each
// plays again to the score, level, lives, ticks and last frame that the build recording it
// played it to.
TEST(GoldenReplay, FormOneReplaysOfTheWindowPlayToTheEndTheirBuildPlayedThemTo) {
  const std::string dir = REPLAY_GAME_DIR;
  for (const char* name : {"about_and_leaves", "game_over_leaves"}) {
    SCOPED_TRACE(name);
    const std::string base = dir + "v1/" + name;
    const std::string text = ReadBytes(base + ".replay");
    ASSERT_EQ(text.substr(0, 15), "Gulpo replay 1\n");
    const ReplayRead read = ParseReplay(text);
    ASSERT_TRUE(read.replay) << read.error;
    const std::optional<Golden> golden = munchy::testing::ParseGolden(ReadBytes(base + ".golden"));
    ASSERT_TRUE(golden);
    ReplayLevelsFound levels =
        FindReplayLevels(*read.replay, ReplayFolders{dir + "levels/", dir + "sets/", dir + "audio/", "", ""});
    ASSERT_EQ(levels.error, "");
    const ReplayPlayed played = PlayReplay(*read.replay, levels, dir);
    EXPECT_EQ(played.error, "");
    EXPECT_EQ(munchy::testing::GoldenOf(played), *golden) << munchy::testing::FormatGolden(munchy::testing::GoldenOf(played));
  }
}

}  // namespace
