// A game on a level set: the levels come from the set's folder, the tunes its levels name from
// that folder first and then the game's audio folder and never from anywhere else, a game may
// start on a later level (and is then not recorded), and the list of sets says which are clean.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "game/rules/command.h"
#include "game/rules/level_loading.h"
#include "game/rules/level_sets.h"
#include "game/rules/session.h"
#include "game/rules/transitions.h"
#include "game/rules/tune_lookup.h"
#include "game_fixture.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;

namespace {

namespace fs = std::filesystem;

class LevelSetPlay : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    fs::create_directories(PathOf("sets/castles"));
    WriteFile("audio/both.mod", "module");
    WriteFile("sets/castles/own.mod", "module");
    WriteFile("sets/castles/both.mod", "module");
    WriteSetLevel("castles", 1, "own.mod", kRingRows, 120);
    WriteSetLevel("castles", 2, "tune.mod", kRingRows, 200);
  }

  // Level n of the set in sets/SET/: a picture of the given grey and the data file.
  void WriteSetLevel(const std::string& set, int n, const std::string& music, const std::vector<std::string>& rows,
                     int grey = 40) {
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    picture.fill(QColor(grey, grey, grey / 2));
    const std::string base = "sets/" + set + "/grid" + std::to_string(n);
    ASSERT_TRUE(picture.save(QString::fromStdString(PathOf(base + ".jpg")), "JPG"));
    std::string data = music + "\r\n";
    for (const auto& row : rows) data += row + "\r\n";
    WriteFile(base + ".dat", data);
  }

  void PlaySet(const std::string& set, int firstLevel = 1) {
    folders.UseSet(PathOf("sets/" + set));
    CountLevelsOnDisk();
    game.FirstLevel = firstLevel;
  }

  // The red of the level picture's middle pixel: the grey WriteSetLevel painted, give or take
  // the JPEG's noise.
  int PictureRed() const { return static_cast<int>((pictures.LevelImage.GetPixel(320, 220) >> 16) & 0xFF); }

  void EatEveryPill() {
    const int level = game.Level;
    for (int r = 1; r <= kGridRows; ++r)
      for (int c = 1; c <= kGridColumns; ++c)
        if (game.State == stPlaying && game.Level == level && game.PillGrid[r][c] != ' ') EatPill(session, r, c);
    AnswerBoxes(session);
  }
};

TEST_F(LevelSetPlay, TunesComeFromTheSetFirstThenTheAudioFolderAndNowhereElse) {
  fs::create_directories(PathOf("sets/castles/sub"));
  WriteFile("sets/castles/sub/deep.mod", "module");
  WriteFile("outside.mod", "module");
  fs::create_symlink(PathOf("outside.mod"), PathOf("sets/castles/link.mod"));
  fs::create_directory(PathOf("sets/castles/folder.mod"));
  struct Case {
    const char* name;
    std::string setDir;
    std::string tune;
    std::string path;
  };
  const std::string set = PathOf("sets/castles/");
  const Case cases[] = {
      {"only in the set", set, "own.mod", set + "own.mod"},
      {"in both: the set's", set, "both.mod", set + "both.mod"},
      {"only in the audio folder", set, "tune.mod", PathOf("audio/tune.mod")},
      {"in neither", set, "none.mod", ""},
      {"below the set's folder", set, "sub/deep.mod", ""},
      {"up and out", set, "../../outside.mod", ""},
      {"up into the audio folder", set, "../../audio/tune.mod", ""},
      {"an absolute path", set, PathOf("outside.mod"), ""},
      {"dot", set, ".", ""},
      {"dot dot", set, "..", ""},
      {"empty", set, "", ""},
      {"a link leading out of the set", set, "link.mod", ""},
      {"a folder", set, "folder.mod", ""},
      {"the game's own levels: the audio folder only", "", "own.mod", ""},
      {"the game's own levels: a tune there", "", "both.mod", PathOf("audio/both.mod")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folders.UseSet(c.setDir);
    EXPECT_EQ(TunePath(folders, c.tune), c.path);
  }
}

TEST_F(LevelSetPlay, ASetPlaysItsLevelsWithItsOwnTunesThroughToTheEnd) {
  PlaySet("castles");
  EXPECT_EQ(folders.LevelsDir, PathOf("sets/castles/"));
  EXPECT_EQ(game.LevelCount, 2);
  StartPlaying();
  EXPECT_NEAR(PictureRed(), 120, 6) << "level 1 of the set, not of the game's levels";
  EXPECT_EQ(game.MusicFile, "own.mod");
  EXPECT_EQ(audio.Loaded[sound.CurrentSong], PathOf("sets/castles/own.mod"));

  EatEveryPill();
  ASSERT_EQ(game.Level, 2);
  ASSERT_EQ(game.State, stPlaying);
  EXPECT_NEAR(PictureRed(), 200, 6);
  EXPECT_EQ(game.MusicFile, "tune.mod");
  EXPECT_EQ(audio.Loaded[sound.CurrentSong], PathOf("audio/tune.mod")) << "not in the set: the game's own";

  EatEveryPill();
  EXPECT_EQ(game.State, stIdle);
  EXPECT_EQ(host.Lines("Dialog 3"), std::vector<std::string>{"Dialog 3"}) << "the game is complete";
  EXPECT_EQ(host.Lines("Score "), std::vector<std::string>{"Score 6000 level 2"});
}

TEST_F(LevelSetPlay, AMusicLineReachingOutOfTheSetGetsTheFallbackTune) {
  for (const std::string& line : {std::string("../../audio/tune.mod"), std::string("sub/own.mod"), PathOf("audio/tune.mod")}) {
    SCOPED_TRACE(line);
    WriteSetLevel("castles", 1, line, kRingRows, 120);
    PlaySet("castles");
    std::string error;
    ASSERT_TRUE(LoadLevel(session, 1, error)) << error;
    EXPECT_EQ(game.MusicFile, kFallbackMusic);
  }
}

TEST_F(LevelSetPlay, AGameFromALaterLevelStartsThereAndIsNotRecorded) {
  struct Case {
    const char* name;
    int firstLevel;
    int levelAtStart;
    std::vector<std::string> scores;
  };
  const Case cases[] = {
      {"from level 1: recorded", 1, 1, {"Score 6000 level 2"}},
      {"from level 2: not recorded", 2, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.Log.clear();
    PlaySet("castles", c.firstLevel);
    StartPlaying();
    EXPECT_EQ(game.Level, c.levelAtStart);
    EXPECT_EQ(game.FirstLevel, c.firstLevel);
    while (game.State == stPlaying) EatEveryPill();
    EXPECT_EQ(host.Lines("Score "), c.scores);
  }
  // A lost last life is no more recorded than a completed game.
  host.Log.clear();
  PlaySet("castles", 2);
  StartPlaying();
  for (int i = 0; i < 3; ++i) {
    LoseLife(session);
    AnswerBoxes(session);
  }
  EXPECT_EQ(game.State, stIdle);
  EXPECT_TRUE(host.Lines("Score ").empty());
}

TEST_F(LevelSetPlay, ASetWhoseLevelCannotLoadSaysSoOnceAndGoesBackToTheTitle) {
  WriteFile("sets/castles/grid2.dat", "own.mod\r\n6AAAAAAC00000000000\r\n");
  PlaySet("castles");
  StartPlaying();
  EatEveryPill();
  EXPECT_EQ(game.State, stIdle);
  ASSERT_EQ(host.Errors.size(), 1u);
  EXPECT_NE(host.Errors[0].find("Level 2 cannot be loaded from " + PathOf("sets/castles/grid2.jpg")), std::string::npos)
      << host.Errors[0];
  // The game stays usable: the next start plays the set from level 1.
  StartPlaying();
  EXPECT_EQ(game.Level, 1);
}

// A set from a stranger whose files are links to files outside its folder, here a level of
// another set and a private note: the list of sets counts no linked level, names the set by its
// folder when its description is a link, and a game never loads a level through a link, even
// one counted before the link was laid.
TEST_F(LevelSetPlay, ALinkInASetsFolderIsNeitherCountedNorRead) {
  fs::create_directories(PathOf("private"));
  WriteFile("private/notes.txt", "name=Bank PIN 1234\nauthor=Me\n");
  fs::create_directories(PathOf("sets/other"));
  WriteSetLevel("other", 1, "own.mod", kRingRows, 60);
  struct Case {
    const char* what;
    const char* link;    // the file of sets/castles/ that becomes a link
    const char* target;  // where it leads
    int levels;
    std::string name;
    std::string loadError;  // what loading level 2 says; "" when it loads
  };
  const Case cases[] = {
      {"a linked picture", "grid2.jpg", "sets/other/grid1.jpg", 1, "Castles",
       "the picture is a symbolic link, not followed"},
      {"a linked data file", "grid2.dat", "sets/other/grid1.dat", 1, "Castles",
       "the data file is a symbolic link, not followed"},
      {"a linked description", "set.txt", "private/notes.txt", 2, "castles", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteSetLevel("castles", 2, "tune.mod", kRingRows, 200);
    WriteFile("sets/castles/set.txt", "name=Castles\n");
    PlaySet("castles");
    ASSERT_EQ(game.LevelCount, 2);
    fs::remove(PathOf("sets/castles/") + c.link);
    fs::create_symlink(PathOf(c.target), PathOf("sets/castles/") + c.link);

    // What the set dialog lists.
    const std::vector<LevelSetEntry> sets = ListLevelSets(PathOf("levels"), PathOf("sets/"));
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[1].key, "castles");
    EXPECT_EQ(sets[1].levels, c.levels);
    EXPECT_TRUE(sets[1].clean) << sets[1].error;
    EXPECT_EQ(sets[1].description.name, c.name);
    EXPECT_EQ(sets[1].description.author, "");
    EXPECT_EQ(ReadSetDescription(PathOf("sets/castles")).name, c.name);

    // What a game on the set counts and loads, the count taken before the link was laid.
    std::string error;
    const bool loaded = LoadLevel(session, 2, error);
    EXPECT_EQ(loaded, c.loadError.empty()) << error;
    if (!c.loadError.empty()) {
      EXPECT_NE(error.find("Level 2 cannot be loaded from " + PathOf("sets/castles/grid2.jpg")), std::string::npos)
          << error;
      EXPECT_NE(error.find(c.loadError), std::string::npos) << error;
    }
    PlaySet("castles");
    EXPECT_EQ(game.LevelCount, c.levels);
    fs::remove(PathOf("sets/castles/") + c.link);
  }
}

// A set's folder that is itself a link, one the user made in the sets folder, is a set like any
// other: listed, counted and played through the link.
TEST_F(LevelSetPlay, ALinkedSetFolderIsListedAndPlayed) {
  WriteFile("sets/castles/set.txt", "name=Castles\n");
  fs::create_directories(PathOf("mine"));
  fs::rename(PathOf("sets/castles"), PathOf("mine/castles"));
  fs::create_directory_symlink(PathOf("mine/castles"), PathOf("sets/linked"));
  const std::vector<LevelSetEntry> sets = ListLevelSets(PathOf("levels"), PathOf("sets/"));
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[1].key, "linked");
  EXPECT_EQ(sets[1].description.name, "Castles");
  EXPECT_EQ(sets[1].levels, 2);
  EXPECT_TRUE(sets[1].clean) << sets[1].error;
  PlaySet("linked");
  EXPECT_EQ(game.LevelCount, 2);
  StartPlaying();
  EXPECT_NEAR(PictureRed(), 120, 6);
  EXPECT_EQ(audio.Loaded[sound.CurrentSong], PathOf("sets/linked/own.mod"));
}

TEST_F(LevelSetPlay, TheListOfSetsSaysWhichAreCleanAndHowManyLevelsEachHas) {
  WriteFile("sets/castles/set.txt", "name=Castles\nauthor=Ann\ntext=Two towers.\n");
  // A set whose second level breaks the checker's rules.
  fs::create_directories(PathOf("sets/cracked"));
  WriteSetLevel("cracked", 1, "own.mod", kRingRows);
  std::vector<std::string> broken = kRingRows;
  broken[4] = "5000000500000Z00000";
  WriteSetLevel("cracked", 2, "own.mod", broken);
  // A set whose picture is no picture, one with no level at all, one with too few lines.
  fs::create_directories(PathOf("sets/blank"));
  WriteSetLevel("blank", 1, "own.mod", kRingRows);
  WriteFile("sets/blank/grid1.jpg", "not a JPEG");
  fs::create_directories(PathOf("sets/empty"));
  WriteFile("sets/empty/set.txt", "name=Nothing yet\n");
  fs::create_directories(PathOf("sets/short"));
  WriteSetLevel("short", 1, "own.mod", {"6AAAAAAC00000000000"});
  // Not sets: a hidden folder and a plain file.
  fs::create_directories(PathOf("sets/.hidden"));
  WriteSetLevel(".hidden", 1, "own.mod", kRingRows);
  WriteFile("sets/notes.txt", "hello");

  const std::vector<LevelSetEntry> sets = ListLevelSets(PathOf("levels"), PathOf("sets/"));
  struct Want {
    std::string key, name, author;
    int levels;
    bool clean;
    std::string error;
  };
  const std::vector<Want> wanted = {
      {"", "Gulpo", "", 1, true, ""},
      {"blank", "blank", "", 1, false, "level 1: the picture cannot be loaded"},
      {"castles", "Castles", "Ann", 2, true, ""},
      {"cracked", "cracked", "", 2, false, "level 2: column 14, row 5: \"Z\" is not a cell code"},
      {"empty", "Nothing yet", "", 0, false, "no level"},
      {"short", "short", "", 1, false, "level 1: the data file has 2 of its 14 lines"},
  };
  ASSERT_EQ(sets.size(), wanted.size());
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    const Want& w = wanted[i];
    SCOPED_TRACE(w.name);
    EXPECT_EQ(sets[i].key, w.key);
    EXPECT_EQ(sets[i].dir, w.key.empty() ? PathOf("levels/") : PathOf("sets/" + w.key + "/"));
    EXPECT_EQ(sets[i].description.name, w.name);
    EXPECT_EQ(sets[i].description.author, w.author);
    EXPECT_EQ(sets[i].levels, w.levels);
    EXPECT_EQ(sets[i].clean, w.clean);
    EXPECT_EQ(sets[i].error.rfind(w.error, 0), 0u) << sets[i].error;
  }
  EXPECT_EQ(sets[2].description.text, "Two towers.");

  // Without a user sets folder only the game's own set is listed.
  for (const std::string& none : {std::string(), PathOf("nowhere/")}) {
    SCOPED_TRACE(none);
    const std::vector<LevelSetEntry> own = ListLevelSets(PathOf("levels"), none);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].description.name, "Gulpo");
  }
}

}  // namespace
