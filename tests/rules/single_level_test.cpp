// A game of one level given by its picture's path (the game's --level): Start plays that level
// with its own data file and music, clearing it completes the game, and without it the levels
// in the levels folder play as before.
#include <gtest/gtest.h>

#include <filesystem>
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

// Adds a level outside the levels folder to the fixture, so each test can switch between the two
// sources by setting or emptying folders.SingleLevelPicture.
class SingleLevel : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Two levels in the levels folder, and one more elsewhere with its own music and grey.
    WriteFile("audio/second.xm", "module");
    WriteFile("audio/own.mod", "module");
    WriteLevel(2, "second.xm", kRingRows, 90);
    // WriteLevel puts its files in the levels folder, so the level is made there as number 3 and
    // then moved out. What stays behind is levels 1 and 2, which is why the folder case counts
    // two.
    WriteLevel(3, "own.mod", kRingRows, 160);
    // Comes before the renames, which do not create a missing target folder.
    std::filesystem::create_directory(PathOf("mine"));
    std::filesystem::rename(PathOf("levels/grid3.jpg"), PathOf("mine/maze.jpg"));
    std::filesystem::rename(PathOf("levels/grid3.dat"), PathOf("mine/maze.dat"));
  }

  // Eats every pill left, in row order, as the hero would on reaching each cell, and answers the
  // box the last one shows.
  void EatEveryPill() {
    // State and level are tested again before each pill, so nothing is eaten once the game has
    // stopped or gone on to another level. The box is answered after the loop.
    for (int r = 1; r <= kGridRows; ++r)
      for (int c = 1; c <= kGridColumns; ++c)
        if (game.State == stPlaying && game.Level == levelAtStart_ && game.PillGrid[r][c] != ' ') EatPill(session, r, c);
    AnswerBoxes(session);
  }

  // The blue of the level picture's middle pixel: 40 + grey as WriteLevel paints it.
  int PictureBlue() const { return static_cast<int>(pictures.LevelImage.GetPixel(320, 220) & 0xFF); }

  // The level whose pills EatEveryPill may eat; a test sets it after the start and before eating.
  int levelAtStart_ = 1;
};

TEST_F(SingleLevel, FilesOfALevel) {
  struct Case {
    const char* name;
    // Empty means that the levels folder is used.
    std::string single;
    int n;
    std::string picture, data;
  };
  // With a single picture the level number makes no difference: 1 and 2 give the same two files.
  // The data file keeps the picture's folder and stem, and its extension is a lower-case .dat even
  // beside MAZE.JPG.
  const Case cases[] = {
      {"levels folder", "", 3, PathOf("levels/grid3.jpg"), PathOf("levels/grid3.dat")},
      {"one level", PathOf("mine/maze.jpg"), 1, PathOf("mine/maze.jpg"), PathOf("mine/maze.dat")},
      {"one level, any number", PathOf("mine/maze.jpg"), 2, PathOf("mine/maze.jpg"), PathOf("mine/maze.dat")},
      {"upper-case extension", "/x/MAZE.JPG", 1, "/x/MAZE.JPG", "/x/MAZE.dat"},
  };
  for (const Case& c : cases) {
    folders.SingleLevelPicture = c.single;
    std::string picture, data;
    LevelFiles(folders, c.n, picture, data);
    EXPECT_EQ(picture, c.picture) << c.name;
    EXPECT_EQ(data, c.data) << c.name;
  }
}

TEST_F(SingleLevel, ClearingTheLevelCompletesTheGameOnlyWhenItIsTheOne) {
  struct Case {
    const char* name;
    std::string single;
    int levelCount;
    int pictureBlue;
    const char* music;
    std::vector<MessageKind> dialogs;
    GameState after;
    int levelAfter;
    std::vector<std::string> order;
  };
  // The blue values follow from the grey: 40 + 160 = 200 for the level in mine, and 80 for level 1
  // of the folder. The same clearing ends the game at a count of 1 but leads to level 2 at a count
  // of 2.
  const Case cases[] = {
      {"one level", PathOf("mine/maze.jpg"), 1, 200, "own.mod", {mkGameComplete}, stIdle, 1,
       {"Audio PlaySong own.mod", "Audio PlaySample gamedone.wav", "Dialog 3", "Audio StopAllSongs", "Repaint"}},
      {"levels folder", "", 2, 80, "tune.mod", {mkLevelComplete}, stPlaying, 2,
       {"Audio PlaySong tune.mod", "Audio PlaySample leveldone.wav", "Dialog 2", "Audio PlaySong second.xm"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases share the fixture's game, so the second must not begin with the level or score of
    // the first.
    game = Game::NewGame(game);
    // Set before counting, because the count depends on it: 1 with a single picture, 2 with the
    // folder.
    folders.SingleLevelPicture = c.single;
    CountLevelsOnDisk();
    ASSERT_EQ(game.LevelCount, c.levelCount);
    host.Dialogs.clear();
    host.Errors.clear();
    host.Log.clear();

    StartCommand(session);
    ASSERT_EQ(game.State, stPlaying) << (host.Errors.empty() ? "" : host.Errors.back());
    // JPEG is lossy, so the pixel may be a few steps away from the painted value.
    EXPECT_NEAR(PictureBlue(), c.pictureBlue, 6);
    EXPECT_EQ(game.MusicFile, c.music);
    EXPECT_EQ(game.PillsTotal, kRingPills);
    levelAtStart_ = game.Level;
    EatEveryPill();

    EXPECT_EQ(game.State, c.after);
    EXPECT_EQ(game.Level, c.levelAfter);
    EXPECT_EQ(host.Dialogs, c.dialogs);
    EXPECT_TRUE(host.Errors.empty());
    EXPECT_TRUE(InOrder(host.Log, c.order));
    // The folder case is still playing level 2 here, so it is ended before the loop goes on.
    EndGame(session);
  }
}

TEST_F(SingleLevel, ABrokenLevelFailsAsAnyLevelLoadDoes) {
  struct Case {
    const char* name;
    const char* file;
    const char* content;
    const char* said;
  };
  // Each case spoils one file and leaves the other whole, so the reason reported can come from
  // that file alone.
  const Case cases[] = {
      {"picture not a JPEG", "mine/maze.jpg", "plain text", "the picture cannot be loaded (not a JPEG picture)"},
      {"data file short", "mine/maze.dat", "own.mod\r\n", "the data file has 1 of its 14 lines"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folders.SingleLevelPicture = PathOf("mine/maze.jpg");
    // Counted while both files are still good, and one is spoilt only afterwards, so it is the
    // load in StartCommand that meets the damage.
    CountLevelsOnDisk();
    WriteFile(c.file, c.content);
    host.Errors.clear();
    StartCommand(session);
    EXPECT_EQ(game.State, stIdle);
    EXPECT_FALSE(host.GameTimerOn);
    // Stops the test here if there is no error, since Errors[0] is read next.
    ASSERT_EQ(host.Errors.size(), 1u);
    const std::string& e = host.Errors[0];
    // The message must name both files whichever one is broken, and no path from the levels
    // folder.
    EXPECT_NE(e.find(PathOf("mine/maze.jpg")), std::string::npos) << e;
    EXPECT_NE(e.find(PathOf("mine/maze.dat")), std::string::npos) << e;
    EXPECT_NE(e.find(c.said), std::string::npos) << e;
    EXPECT_EQ(e.find("levels/grid"), std::string::npos) << e;
    // Makes the level anew and moves it over the spoilt files, so that the next case starts from a
    // whole pair.
    WriteLevel(3, "own.mod", kRingRows, 160);
    std::filesystem::rename(PathOf("levels/grid3.jpg"), PathOf("mine/maze.jpg"));
    std::filesystem::rename(PathOf("levels/grid3.dat"), PathOf("mine/maze.dat"));
  }
}


}  // namespace
