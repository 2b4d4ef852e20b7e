// The window's score tables: a game's score goes to the table of what it was played on, the one
// level of --level to a table named by its files' hash, and a level whose files cannot be read
// to none.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "game/keep/high_score_book.h"
#include "game/replay/level_set_hash.h"
#include "game/rules/asset_folders.h"
#include "game/window/score_books.h"

using munchy::game::AssetFolders;
using munchy::game::keep::HighScoreBook;
using munchy::game::keep::ScoreEntry;
using munchy::game::ui::ScoreBooks;

namespace {

TEST(ScoreBooks, AScoreGoesToTheTableOfWhatTheGameWasPlayedOn) {
  QTemporaryDir dir;
  const std::string root = dir.path().toStdString() + "/";
  std::filesystem::create_directories(root + "levels");
  std::ofstream(root + "levels/maze.jpg") << "picture";
  std::ofstream(root + "levels/maze.dat") << "data";
  HighScoreBook own(dir.path() + "/highscores.txt");
  AssetFolders set;
  set.UseAppDir(root);
  AssetFolders level = set;
  level.SingleLevelPicture = root + "levels/maze.jpg";
  AssetFolders unreadable = set;
  unreadable.SingleLevelPicture = root + "levels/none.jpg";
  const std::string levelKey =
      ScoreBooks::kOneLevelKeyPrefix + munchy::game::replay::OneLevelHash(level).hash;

  struct Case {
    const char* name;
    AssetFolders folders;
    std::string setKey;
    std::optional<std::string> table;  // the key of the table that gets it; none: no table
  };
  const Case cases[] = {
      {"the game's own set", set, "", std::string()},
      {"another set", set, "castles", std::string("castles")},
      {"the one level of --level, whatever the set", level, "castles", levelKey},
      {"a level whose files cannot be read", unreadable, "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScoreBooks books(&own);
    books.PlayOn(c.folders, c.setKey);
    EXPECT_EQ(books.Played(), c.table);
    const std::size_t ownBefore = own.Table().Entries().size();
    EXPECT_EQ(books.Record(ScoreEntry{700, 2, "ann", "2027-01-01T00:00:00.000", "", std::nullopt}), "");
    if (!c.table) {
      EXPECT_EQ(own.Table().Entries().size(), ownBefore);
      continue;
    }
    HighScoreBook kept(c.table->empty() ? own.Path() : HighScoreBook::PathForSet(own.Path(), *c.table));
    ASSERT_FALSE(kept.Table().Entries().empty());
    EXPECT_EQ(kept.Table().Entries().front().score, 700);
    if (!c.table->empty()) {
      EXPECT_EQ(own.Table().Entries().size(), ownBefore) << "the own set's table took it too";
    }
  }
  // No store: no table, and nothing to say.
  ScoreBooks none(nullptr);
  none.PlayOn(set, "");
  EXPECT_EQ(none.For(none.Played()), nullptr);
  EXPECT_EQ(none.Record(ScoreEntry{1, 1, "ann", "2027-01-01T00:00:00.000", "", std::nullopt}), "");
}

}  // namespace
