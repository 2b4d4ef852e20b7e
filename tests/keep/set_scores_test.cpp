// Each level set keeps its own high score table: the game's own set its old file, every user
// set a file of its own beside it, named from the set's folder so that no name reaches
// elsewhere or meets another set's file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <iterator>
#include <QTemporaryDir>
#include <string>

#include "game/keep/choice_store.h"
#include "game/keep/high_score_book.h"
#include "tests/support/options_file.h"

using namespace munchy::game::keep;
using munchy::testing::OptionsFileName;

namespace {

// Pins down how a level set's key becomes a score file path, and that scores and the chosen key
// survive being read back by a new object. The empty key stands for the game's own set, both in
// PathForSet and in ChoiceStore. The path tests only compare strings, while the later ones record
// or save through one object and read through another.
TEST(SetScores, EachSetHasAFileOfItsOwnBesideTheGameOwn) {
  const QString gulpo = "/data/Gulpo/highscores.txt";
  struct Case {
    const char* name;
    // Raw bytes, escaped one at a time: the two bytes C3 A9 come out as %C3%A9.
    std::string key;
    QString path;
  };
  const Case cases[] = {
      {"the game's own set keeps its file", "", gulpo},
      {"plain name", "castles", "/data/Gulpo/highscores-castles.txt"},
      {"letters, digits, - _ .", "My_Set-2.b", "/data/Gulpo/highscores-My_Set-2.b.txt"},
      {"space", "big maze", "/data/Gulpo/highscores-big%20maze.txt"},
      {"percent itself is escaped", "50%", "/data/Gulpo/highscores-50%25.txt"},
      {"a name like the game's own", "Gulpo", "/data/Gulpo/highscores-Gulpo.txt"},
      {"separator and dots", "../x", "/data/Gulpo/highscores-..%2Fx.txt"},
      {"backslash", "a\\b", "/data/Gulpo/highscores-a%5Cb.txt"},
      {"UTF-8 bytes", "\xC3\xA9t\xC3\xA9", "/data/Gulpo/highscores-%C3%A9t%C3%A9.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = HighScoreBook::PathForSet(gulpo, c.key);
    EXPECT_EQ(path, c.path);
    // For "../x" the dots stay but the slash becomes %2F, so the whole key remains one file name.
    // A slash let through would change this folder.
    EXPECT_EQ(QFileInfo(path).absolutePath(), "/data/Gulpo") << "always beside the game's own file";
  }
}

TEST(SetScores, NamesThatDifferGiveFilesThatDiffer) {
  // Escaping must not fold two keys together: "a b" and "a%20b" are two sets.
  const std::string keys[] = {"a b", "a%20b", "a_b", "a-b", "A b", "a.b", ""};
  // Equal paths collapse in the set, so a single collision makes the count fall short of the keys.
  // "a%20b" becomes a%2520b, which keeps it apart from "a b", written a%20b.
  QSet<QString> paths;
  for (const std::string& key : keys) paths.insert(HighScoreBook::PathForSet("/d/highscores.txt", key));
  EXPECT_EQ(paths.size(), static_cast<qsizetype>(std::size(keys)));
}

TEST(SetScores, ASetScoreLeavesTheOtherTablesAlone) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString gulpo = dir.path() + "/highscores.txt";
  int row = -1;
  std::string message;
  HighScoreBook own(gulpo);
  ASSERT_TRUE(own.Record(ScoreEntry{500, 2, "ann", "2026-01-01T10:00:00.000", "", {}}, row, message)) << message;
  HighScoreBook castles(HighScoreBook::PathForSet(gulpo, "castles"));
  ASSERT_TRUE(castles.Record(ScoreEntry{900, 4, "bob", "2026-01-02T10:00:00.000", "", {}}, row, message)) << message;

  // A fresh book has to take its entries from the file, not from what own holds in memory. The
  // size is asserted because the next line indexes entry 0.
  ASSERT_EQ(HighScoreBook(gulpo).Table().Entries().size(), 1u);
  EXPECT_EQ(HighScoreBook(gulpo).Table().Entries()[0].score, 500);
  HighScoreBook castlesAgain(HighScoreBook::PathForSet(gulpo, "castles"));
  ASSERT_EQ(castlesAgain.Table().Entries().size(), 1u);
  EXPECT_EQ(castlesAgain.Table().Entries()[0].score, 900);
  // A set with no scores yet starts empty instead of falling back to the game's own table.
  EXPECT_TRUE(HighScoreBook(HighScoreBook::PathForSet(gulpo, "caves")).Table().Entries().empty());
}

TEST(ChoiceStore, TheChosenSetIsKept) {
  ChoiceStore store;
  QFile::remove(OptionsFileName());
  EXPECT_EQ(store.LevelSet(), "") << "the game's own set until one is chosen";
  // The empty key comes last, so it has to replace "big maze": a player can go back to the game's
  // own set.
  for (const QString key : {"castles", "big maze", ""}) {
    SCOPED_TRACE(key.toStdString());
    store.SaveLevelSet(key);
    EXPECT_EQ(ChoiceStore().LevelSet(), key);
  }
  store.Save(SoundChoices{false, true});
  EXPECT_EQ(ChoiceStore().LevelSet(), "") << "the sound choices leave it alone";
  QFile::remove(OptionsFileName());
}

}  // namespace
