// Loading a level, and what the game does when a level cannot be loaded: it says which files
// and why, and goes back to the title; play never goes on over a partly loaded level.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/rules/command.h"
#include "game/rules/level_loading.h"
#include "game/rules/session.h"
#include "game/rules/transitions.h"
#include "game_fixture.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;

namespace {

using LevelLoad = GameFixture;

TEST_F(LevelLoad, LoadFillsPicturesRowsMusicAndPillCount) {
  std::string error;
  ASSERT_TRUE(LoadLevel(session, 1, error)) << error;
  for (const Bitmap* b : {&pictures.LevelImage, &pictures.PlayfieldImage, &pictures.FrameImage}) {
    EXPECT_EQ(b->Width(), kPictureWidth);
    EXPECT_EQ(b->Height(), kPictureHeight);
  }
  EXPECT_EQ(game.WallRows[0], kRingRows[0]);
  EXPECT_EQ(game.WallRows[12], kRingRows[12]);
  EXPECT_EQ(game.MusicFile, "tune.mod");
  EXPECT_EQ(game.PillsTotal, kRingPills);
}

struct BrokenLevel {
  const char* name;
  std::function<void(const std::string& base)> breakIt;
  const char* reason;
};

// Each way a level's files can be broken, and the words that say so.
class BrokenLevels : public GameFixture {
 protected:
  std::vector<BrokenLevel> Cases() {
    std::vector<BrokenLevel> cases = {
        {"picture missing", [this](const std::string& b) { RemoveFile(b + ".jpg"); },
         "the picture is missing"},
        {"data file missing", [this](const std::string& b) { RemoveFile(b + ".dat"); },
         "the data file is missing"},
        {"both missing",
         [this](const std::string& b) {
           RemoveFile(b + ".jpg");
           RemoveFile(b + ".dat");
         },
         "both files are missing"},
        {"picture not a JPEG", [this](const std::string& b) { WriteFile(b + ".jpg", "plain text"); },
         "the picture cannot be loaded"},
        {"data file too short",
         [this](const std::string& b) {
           WriteFile(b + ".dat", "tune.mod\r\n6AAAAAAC00000000000\r\n5000000500000000000\r\n");
         },
         "the data file has 3 of its 14 lines"},
        {"data file without rows", [this](const std::string& b) { WriteFile(b + ".dat", ""); },
         "the data file has 0 of its 14 lines"},
        {"data file is a folder",
         [this](const std::string& b) {
           RemoveFile(b + ".dat");
           std::filesystem::create_directory(PathOf(b + ".dat"));
         },
         "the data file is not a file"},
        // The files as they lie in the folder: a link is not followed, though it leads to a
        // level's own file.
        {"picture a symbolic link",
         [this](const std::string& b) {
           std::filesystem::rename(PathOf(b + ".jpg"), PathOf("elsewhere.jpg"));
           std::filesystem::create_symlink(PathOf("elsewhere.jpg"), PathOf(b + ".jpg"));
         },
         "the picture is a symbolic link, not followed"},
        {"data file a symbolic link",
         [this](const std::string& b) {
           std::filesystem::rename(PathOf(b + ".dat"), PathOf("elsewhere.dat"));
           std::filesystem::create_symlink(PathOf("elsewhere.dat"), PathOf(b + ".dat"));
         },
         "the data file is a symbolic link, not followed"},
        // Laid after the count: the game never waits for a writer to open it.
        {"picture a named pipe",
         [this](const std::string& b) {
           RemoveFile(b + ".jpg");
           ASSERT_EQ(::mkfifo(PathOf(b + ".jpg").c_str(), 0600), 0);
         },
         "the picture cannot be loaded (not a regular file)"},
    };
    if (geteuid() != 0)
      cases.push_back({"data file unreadable",
                       [this](const std::string& b) {
                         std::filesystem::permissions(PathOf(b + ".dat"), std::filesystem::perms::none);
                       },
                       "the data file cannot be read"});
    return cases;
  }

  void ExpectIdleWithMessage(int level, const char* reason) {
    ASSERT_EQ(host.Errors.size(), 1u);
    const std::string& e = host.Errors[0];
    const std::string base = folders.LevelsDir + "grid" + std::to_string(level);
    EXPECT_NE(e.find(base + ".jpg"), std::string::npos) << e;
    EXPECT_NE(e.find(base + ".dat"), std::string::npos) << e;
    EXPECT_NE(e.find(reason), std::string::npos) << e;
    EXPECT_EQ(game.State, stIdle);
    EXPECT_FALSE(host.GameTimerOn);
    EXPECT_FALSE(game.GameTimerEnabled);
    EXPECT_FALSE(host.PowerTimerOn);
    EXPECT_FALSE(game.PowerMode);
    EXPECT_FALSE(host.PowerVisible);
    EXPECT_EQ(host.Log.back(), "Repaint") << "the title picture comes back";
    // The music is stopped after the message and nothing starts it again.
    EXPECT_TRUE(InOrder(host.Log, {"Error *", "Audio StopAllSongs"}));
    EXPECT_EQ(CountLines(host.Log, "Audio PlaySong tune.mod"), 0);

    // Nothing plays on the half-loaded level: Pause twice and ticks leave it idle.
    PauseCommand(session);
    PauseCommand(session);
    const int x = game.PlayerX, gx = game.Ghosts[1].X;
    GameTick(session);
    EXPECT_EQ(game.State, stIdle);
    EXPECT_FALSE(host.GameTimerOn);
    EXPECT_EQ(game.PlayerX, x);
    EXPECT_EQ(game.Ghosts[1].X, gx);
  }
};

TEST_F(BrokenLevels, AtGameStart) {
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.name);
    WriteLevel(1, "tune.mod", kRingRows);
    c.breakIt("levels/grid1");
    host.Errors.clear();
    host.Log.clear();
    StartCommand(session);
    EXPECT_EQ(game.Waiting, Box::Error);
    AnswerBoxes(session);
    ExpectIdleWithMessage(1, c.reason);
    EXPECT_EQ(game.Level, 1);
    EXPECT_EQ(game.Lives, 3);
    EXPECT_EQ(game.Score, 0);
    std::error_code ec;
    std::filesystem::remove_all(PathOf("levels/grid1.dat"), ec);
    std::filesystem::remove(PathOf("levels/grid1.jpg"), ec);  // a link is not written through next time
  }
}

TEST_F(BrokenLevels, AtGameStartWhileAGameRuns) {
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.name);
    WriteLevel(1, "tune.mod", kRingRows);
    StartPlaying();
    StartPowerMode(session);
    c.breakIt("levels/grid1");
    host.Errors.clear();
    host.Log.clear();
    StartCommand(session);
    AnswerBoxes(session);
    // The old game's countdown, ticks and music stopped before the load was tried.
    EXPECT_TRUE(InOrder(host.Log, {"PowerTimer off", "GameTimer off", "Audio StopAllSongs", "Error *"}));
    ExpectIdleWithMessage(1, c.reason);
    std::error_code ec;
    std::filesystem::remove_all(PathOf("levels/grid1.dat"), ec);
    std::filesystem::remove(PathOf("levels/grid1.jpg"), ec);  // a link is not written through next time
  }
}

TEST_F(BrokenLevels, AtTheNextLevel) {
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.name);
    WriteLevel(2, "tune.mod", kRingRows, 90);
    CountLevelsOnDisk();
    ASSERT_EQ(game.LevelCount, 2);
    StartPlaying();
    c.breakIt("levels/grid2");
    host.Errors.clear();
    host.Log.clear();
    game.PillsEaten = game.PillsTotal - 1;
    EatPill(session, 9, 7);
    EXPECT_EQ(host.Dialogs.back(), mkLevelComplete);
    AnswerBoxes(session);
    EXPECT_TRUE(InOrder(host.Log, {"Dialog 2", "Audio StopAllSongs", "Error *"}));
    ExpectIdleWithMessage(2, c.reason);
    std::error_code ec;
    std::filesystem::remove_all(PathOf("levels/grid2.dat"), ec);
    std::filesystem::remove_all(PathOf("levels/grid2.jpg"), ec);
  }
}

}  // namespace
