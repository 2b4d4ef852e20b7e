// RandomMazeLevels: level N of a seed is the same maze on every machine and build (golden rows),
// its picture is levelart's in the level's theme as the game's own pictures decode, its tune the
// game's own in turn, and the schedule of options stays within the generator's ranges.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include "game/mazes/maze_schedule.h"
#include "game/mazes/random_maze_levels.h"
#include "game/rules/session.h"
#include "level/cells.h"
#include "level/checker.h"
#include "level/level_file.h"
#include "levelart/level_picture.h"
#include "platform/qt_image.h"
#include "recording_host.h"
#include "temp_folder.h"

using namespace munchy;
using namespace munchy::game;
using namespace munchy::game::mazes;

namespace {

// The rows as C++ text, to paste into a golden table.
std::string AsCode(const level::LevelRows& rows) {
  std::string out;
  for (const std::string& row : rows) out += "\"" + row + "\",\n";
  return out;
}

// Fixture with a temporary tune folder, one recording host and the sessions loaded so far. Tests
// load through Loaded(), except where they need a refusal or ask a source for its tune directly.
class RandomMazes : public ::testing::Test {
 protected:
  // File names are appended straight to this string, so it has to end in a separator.
  void SetUp() override { audioDir_ = folder_.Folder(); }

  void WriteTune(const std::string& name) { std::ofstream(audioDir_ + name) << "module"; }
  void WriteAllTunes() {
    // In the order the levels take them: level n starts at place (n - 1) % 9 of this list, so
    // level 9 gets worn_all.mod and level 10 is back at tune1.mod.
    for (const char* name : {"tune1.mod", "tune2.mod", "tune3.mod", "tune4.mod", "tune5.mod", "tune6.mod", "tune7.mod",
                             "tune8.mod", "worn_all.mod"})
      WriteTune(name);
  }

  // Level n of seed loaded into a fresh session; fails the test when it does not load.
  Session& Loaded(std::uint32_t seed, int n) {
    // Sessions are held by pointer, so a reference handed out earlier stays good when the vector
    // grows; tests compare several loads that way.
    sessions_.push_back(std::make_unique<Session>(host_));
    Session& s = *sessions_.back();
    // The source dies with this call, so the session returned is for reading what Load put into
    // it, not for going on to another level.
    RandomMazeLevels levels(seed, audioDir_);
    std::string error;
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value: after a
    // failed load the session still comes back and the test goes on.
    EXPECT_TRUE(levels.Load(s, n, error)) << error;
    return s;
  }

  TempFolder folder_;
  std::string audioDir_;
  // Declared before sessions_, so it is destroyed after the sessions built on it.
  RecordingHost host_;
  std::vector<std::unique_ptr<Session>> sessions_;
};

TEST_F(RandomMazes, LevelsOfASeedAreTheSameInEveryBuild) {
  struct Golden {
    std::uint32_t seed;
    int level;
    level::LevelRows rows;
  };
  const Golden cases[] = {
      {20270103, 1, {
            "6AEAEAEAAAAAAAAAEAC",
            "5050505000000000505",
            "507ABAD06AAAAAEA905",
            "5050005050000050005",
            "7AFAAA907AAAAABAAAD",
            "5050000050000000005",
            "3ABAAAC03AC06AAAC05",
            "0000005000505000505",
            "6AEAC07AC0507AEABAD",
            "5050505050505050005",
            "7AFAFAD07AFAFABAAAD",
            "5050505050505000005",
            "3ABABABABABABAAAAA9",
        }},
      {20270103, 2, {
            "6AC06AEAEAEAAAAAEAC",
            "5050505050500000505",
            "503AD03ABA906AAA905",
            "5000500000005000005",
            "7AC07AEAEAAABAAAEA9",
            "5050505050000000500",
            "3ABAFABAFAC06AC03AC",
            "0000500050505050005",
            "6AEABAAABABABAFAEAD",
            "5050000000000050505",
            "7ABAEAC06AEAEAFAD05",
            "5000505050505050505",
            "3AAA903ABABABABABA9",
        }},
      {4294967295u, 7, {
            "6AAAEAEAAAEAAAAAAAC",
            "5000505000500000005",
            "506AD0506A906AAAEA9",
            "5050505050005000500",
            "50505050506ABAAAFAC",
            "5050505050500000505",
            "50507AFAD07AAAEAD05",
            "5050505050500050505",
            "503A907AD03AC07AD05",
            "5000005050005050505",
            "7AAAAA903AAABABA905",
            "5000000000000000005",
            "3AAAAAAAAAAAAAAAAA9",
        }},
  };
  for (const Golden& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed) + " level " + std::to_string(c.level));
    const Session& s = Loaded(c.seed, c.level);
    EXPECT_EQ(s.game.WallRows, c.rows) << AsCode(s.game.WallRows);
  }
}


TEST_F(RandomMazes, LevelSeedsMixTheGameSeedAndTheLevelByFixedArithmetic) {
  // Pinned apart from the generator: a change to the mix changes every game's mazes.
  struct Case {
    std::uint32_t seed;
    int level;
    std::uint32_t mixed;
  };
  // Both ends of the seed range and of the levels are here. Seed 0 still gives levels 1 and 2
  // different numbers.
  const Case cases[] = {{0, 1, 33350994u}, {0, 2, 83415710u}, {20270103, 1, 1102045695u}, {4294967295u, 9999, 643790771u}};
  for (const Case& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed) + " level " + std::to_string(c.level));
    EXPECT_EQ(LevelSeed(c.seed, c.level), c.mixed);
  }
}

TEST_F(RandomMazes, SameSeedSameLevelsOtherSeedOrLevelOthers) {
  const Session& a = Loaded(7, 3);
  const Session& again = Loaded(7, 3);
  EXPECT_EQ(a.game.WallRows, again.game.WallRows);
  EXPECT_EQ(a.pictures.LevelImage.Pixels(), again.pictures.LevelImage.Pixels());
  EXPECT_NE(Loaded(8, 3).game.WallRows, a.game.WallRows);
  EXPECT_NE(Loaded(7, 4).game.WallRows, a.game.WallRows);
}

TEST_F(RandomMazes, LevelIsASoundMazeWithItsPillsAndThePictureOfItsTheme) {
  // Levels 1 and 11 share the first theme, 10 the last; 9999 is the last level there is.
  const int themes = levelart::LevelThemeCount();
  for (const int n : {1, 2, 10, 11, 9999}) {
    SCOPED_TRACE("level " + std::to_string(n));
    const Session& s = Loaded(20270103, n);
    EXPECT_TRUE(level::CheckLevel(s.game.WallRows).empty());
    EXPECT_EQ(s.game.PillsTotal, level::CountPills(s.game.WallRows));
    EXPECT_GT(s.game.PillsTotal, 100);
    // Drawn from the session's own rows, so what is tested is that Load uses the right rows and
    // theme, not how the renderer draws. With ten themes level 11 gives (11 - 1) % 10 = 0, the
    // first again, and 9999 gives 8.
    const platform::Bitmap expected = platform::ToBitmap(levelart::RenderLevelPicture(s.game.WallRows, (n - 1) % themes));
    // Just after a load the three bitmaps hold the same picture. The size is asserted apart
    // because a flat list of pixels does not tell width from height.
    for (const platform::Bitmap* b : {&s.pictures.LevelImage, &s.pictures.PlayfieldImage, &s.pictures.FrameImage}) {
      // The size and form of a decoded level picture: 640 x 447, 0x00RRGGBB.
      ASSERT_EQ(b->Width(), level::kPictureWidth);
      ASSERT_EQ(b->Height(), level::kPictureHeight);
      EXPECT_EQ(b->Pixels(), expected.Pixels());
    }
    // One flag gathered over the 640 x 447 = 286080 pixels gives a single failure instead of one
    // for each pixel.
    bool alpha = false;
    for (const platform::Pixel p : s.pictures.LevelImage.Pixels()) alpha = alpha || (p & 0xFF000000u) != 0;
    EXPECT_FALSE(alpha);
  }
}

TEST_F(RandomMazes, LevelsOutsideTheCountAreRefused) {
  RandomMazeLevels levels(1, audioDir_);
  EXPECT_EQ(levels.Count(), 9999);
  for (const int n : {0, -1, 10000}) {
    SCOPED_TRACE("level " + std::to_string(n));
    Session s(host_);
    // A mark that a load would overwrite: still 5 afterwards shows that the refused load left the
    // count alone.
    s.game.PillsTotal = 5;
    std::string error;
    EXPECT_FALSE(levels.Load(s, n, error));
    EXPECT_EQ(error, "Random maze " + std::to_string(n) + " of seed 1 cannot be made: the levels run from 1 to 9999");
    EXPECT_EQ(s.game.PillsTotal, 5);
    EXPECT_TRUE(s.pictures.LevelImage.Empty());
  }
}

TEST_F(RandomMazes, TunesAreTheGamesOwnInTurnSkippingWhatIsNotThere) {
  struct Case {
    const char* name;
    std::vector<int> levels;
    std::vector<std::string> tunes;
  };
  const Case all{"every tune there", {1, 2, 8, 9, 10, 18, 19}, {"tune1.mod", "tune2.mod", "tune8.mod", "worn_all.mod", "tune1.mod", "worn_all.mod", "tune1.mod"}};
  WriteAllTunes();
  for (std::size_t k = 0; k < all.levels.size(); ++k) {
    SCOPED_TRACE("level " + std::to_string(all.levels[k]));
    EXPECT_EQ(Loaded(3, all.levels[k]).game.MusicFile, all.tunes[k]);
  }
  // A tune gone, a link in a tune's place or a folder of its name: the next tune in turn.
  std::filesystem::remove(audioDir_ + "tune2.mod");
  // The plain file goes first: neither a link nor a folder can be made while a file of that name
  // stands there.
  std::filesystem::remove(audioDir_ + "tune3.mod");
  std::filesystem::create_symlink(audioDir_ + "tune1.mod", audioDir_ + "tune3.mod");
  std::filesystem::remove(audioDir_ + "tune4.mod");
  std::filesystem::create_directory(audioDir_ + "tune4.mod");
  RandomMazeLevels levels(3, audioDir_);
  // Level 2 starts at tune2.mod and passes the gap, the link and the folder; level 3 starts one
  // later and ends at the same place. Level 5 simply gets its own turn.
  EXPECT_EQ(levels.TuneFor(2), "tune5.mod");
  EXPECT_EQ(levels.TuneFor(3), "tune5.mod");
  EXPECT_EQ(levels.TuneFor(5), "tune5.mod");
  // The last tune gone: round to the first.
  std::filesystem::remove(audioDir_ + "worn_all.mod");
  // The source was built while this file still stood, so the folder is looked at when the tune is
  // asked for. Level 9 starts at the last place, index 8, and goes round to index 0.
  EXPECT_EQ(levels.TuneFor(9), "tune1.mod");
  // None there: the game's usual fallback, which then plays nothing.
  RandomMazeLevels silent(3, audioDir_ + "nothing/");
  EXPECT_EQ(silent.TuneFor(4), level::kFallbackMusic);
  EXPECT_EQ(Loaded(3, 1).game.MusicFile, "tune1.mod");
}

TEST_F(RandomMazes, ScheduleStraightensAndCloses) {
  struct Case {
    int level, loops, straightness;
  };
  // One loop fewer and 5 more straightness a level, each held at its limit: level 12 has 12 - 11 =
  // 1 loop and 30 + 11 * 5 = 85, level 15 reaches 100 and level 9999 stays there. Level 0 is
  // answered as level 1.
  const Case cases[] = {{1, 12, 30}, {2, 11, 35}, {12, 1, 85}, {13, 0, 90}, {15, 0, 100}, {9999, 0, 100}, {0, 12, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    const maze::MazeOptions o = LevelOptions(c.level);
    EXPECT_EQ(o.loops, c.loops);
    EXPECT_EQ(o.straightness, c.straightness);
    EXPECT_FALSE(o.symmetric);
  }
  // Starts as level 1's own options, so the first pass compares that level with itself and later
  // ones with the level before.
  maze::MazeOptions before = LevelOptions(1);
  for (int n = 1; n <= kRandomMazeLevelCount; ++n) {
    const maze::MazeOptions o = LevelOptions(n);
    ASSERT_EQ(maze::DescribeBadOptions(o), "") << "level " << n;
    ASSERT_LE(o.loops, before.loops) << "level " << n;
    ASSERT_GE(o.straightness, before.straightness) << "level " << n;
    before = o;
  }
}

}  // namespace
