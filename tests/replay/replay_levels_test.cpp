// FindReplayLevels: a replay's set is the one whose level files hash as recorded, the one of its
// name first; the one level of --level by its picture and data file; a set changed, cut short or
// missing is refused in one sentence with the name escaped; a linked level file is not read;
// random mazes need no folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "game/replay/level_set_hash.h"
#include "game/replay/replay_levels.h"
#include "temp_folder.h"

using namespace munchy::game;
using namespace munchy::game::replay;

namespace fs = std::filesystem;

namespace {

const std::string kGame = REPLAY_GAME_DIR;

class ReplayLevelsTest : public ::testing::Test {
 protected:
  // A copy of the golden's two levels as the user's set in folder name, described as setName.
  std::string AddSet(const std::string& name, const std::string& setName) {
    const std::string dir = folder_.Folder() + "sets/" + name + "/";
    fs::create_directories(dir);
    for (const char* f : {"grid1.jpg", "grid1.dat", "grid2.jpg", "grid2.dat"})
      fs::copy_file(kGame + "sets/two_levels/" + f, dir + f);
    folder_.Write("sets/" + name + "/set.txt", "name=" + setName + "\n");
    return dir;
  }
  Replay SetReplay(const std::string& name, int levels = 2) const {
    Replay r;
    r.levels.setName = name;
    r.levels.setHash = HashLevelFiles(LevelFilesOf(kGame + "sets/two_levels/", levels)).hash;
    r.levelCount = levels;
    return r;
  }
  ReplayFolders Folders() const { return {folder_.Folder() + "levels/", folder_.Folder() + "sets/", folder_.Folder() + "audio/", "", ""}; }

  TempFolder folder_;
};

TEST_F(ReplayLevelsTest, TheSetWhoseFilesHashAsRecordedPreferringItsName) {
  const std::string a = AddSet("a_copy", "Another Name");
  const std::string b = AddSet("b_named", "Two Levels");
  ReplayLevelsFound found = FindReplayLevels(SetReplay("Two Levels"), Folders());
  EXPECT_EQ(found.error, "");
  EXPECT_EQ(found.setDir, b);
  EXPECT_FALSE(found.mazes);
  // Renamed since: the set is still found by its files.
  found = FindReplayLevels(SetReplay("Old Name"), Folders());
  EXPECT_EQ(found.setDir, a);
  // The first level of two: only the levels the replay had are hashed.
  found = FindReplayLevels(SetReplay("Two Levels", 1), Folders());
  EXPECT_EQ(found.setDir, b);
}

TEST_F(ReplayLevelsTest, TheGamesOwnLevelsAreASetToo) {
  const std::string own = folder_.Folder() + "levels/";
  fs::create_directories(own);
  for (const char* f : {"grid1.jpg", "grid1.dat", "grid2.jpg", "grid2.dat"}) fs::copy_file(kGame + "sets/two_levels/" + f, own + f);
  const ReplayLevelsFound found = FindReplayLevels(SetReplay("Gulpo"), Folders());
  EXPECT_EQ(found.error, "");
  EXPECT_EQ(found.setDir, own);
}

TEST_F(ReplayLevelsTest, ASetChangedCutShortLinkedOrMissingIsRefused) {
  struct Case {
    const char* name;
    void (*spoil)(const std::string& dir);
  };
  const Case cases[] = {
      {"no set at all", [](const std::string& dir) { fs::remove_all(dir); }},
      {"one byte of a data file changed",
       [](const std::string& dir) {
         std::string bytes = ReadBytes(dir + "grid2.dat");
         bytes[bytes.size() - 3] ^= 1;
         std::ofstream(dir + "grid2.dat", std::ios::binary) << bytes;
       }},
      {"the second level gone", [](const std::string& dir) { fs::remove(dir + "grid2.jpg"); }},
      {"a level file a link to the same bytes",
       [](const std::string& dir) {
         fs::rename(dir + "grid1.dat", dir + "elsewhere.dat");
         fs::create_symlink(dir + "elsewhere.dat", dir + "grid1.dat");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = AddSet("two", "Two Levels");
    c.spoil(dir);
    const ReplayLevelsFound found = FindReplayLevels(SetReplay("Two Levels"), Folders());
    EXPECT_EQ(found.setDir, "");
    EXPECT_EQ(found.error, "the level set \"Two Levels\" has changed since the replay was recorded, or is not installed");
    fs::remove_all(folder_.Folder() + "sets");
  }
}

TEST_F(ReplayLevelsTest, TheNameInTheRefusalIsEscaped) {
  const ReplayLevelsFound found = FindReplayLevels(SetReplay("Bad\x1b[2JName"), Folders());
  EXPECT_EQ(found.error, "the level set \"Bad\\x1B[2JName\" has changed since the replay was recorded, or is not installed");
}

// A game of --level: its one level's picture and data file, wherever they lie, named by the
// picture; looked for only where the window or the command line names the picture.
TEST_F(ReplayLevelsTest, TheOneLevelOfLevelIsFoundByItsFiles) {
  fs::create_directories(folder_.Folder() + "mine");
  const std::string picture = folder_.Folder() + "mine/maze.jpg";
  fs::copy_file(kGame + "sets/two_levels/grid2.jpg", picture);
  fs::copy_file(kGame + "sets/two_levels/grid2.dat", folder_.Folder() + "mine/maze.dat");
  Replay r;
  r.levels.setName = "maze.jpg";
  r.levels.setHash = HashLevelFiles({picture, folder_.Folder() + "mine/maze.dat"}).hash;
  ReplayFolders folders = Folders();
  folders.levelPicture = picture;
  ReplayLevelsFound found = FindReplayLevels(r, folders);
  EXPECT_EQ(found.error, "");
  EXPECT_EQ(found.levelPicture, picture);
  EXPECT_EQ(found.setDir, "");

  struct Case {
    const char* name;
    std::string levelPicture;
    std::function<void()> spoil;
  };
  const Case cases[] = {
      {"no picture named", "", [] {}},
      {"another level's picture named", kGame + "sets/two_levels/grid1.jpg", [] {}},
      {"its data file changed", picture,
       [&] { std::ofstream(folder_.Folder() + "mine/maze.dat", std::ios::binary | std::ios::app) << "\n"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.spoil();
    folders.levelPicture = c.levelPicture;
    found = FindReplayLevels(r, folders);
    EXPECT_EQ(found.levelPicture, "");
    EXPECT_EQ(found.error, "the level set \"maze.jpg\" has changed since the replay was recorded, or is not installed");
  }
}

TEST_F(ReplayLevelsTest, RandomMazesNeedNoFolder) {
  Replay r;
  r.levels.kind = ReplayLevels::Kind::Maze;
  r.levels.mazeSeed = 77;
  const ReplayLevelsFound found = FindReplayLevels(r, Folders());
  EXPECT_EQ(found.error, "");
  EXPECT_EQ(found.setDir, "");
  EXPECT_TRUE(found.mazes);
}

}  // namespace
