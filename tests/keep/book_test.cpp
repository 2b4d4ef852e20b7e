// The high score file: read on use, written atomically, a broken or unreadable file reported
// once and kept until the next score, which moves it aside to .bak (or .bak-2, .bak-3, ...
// when an older one is there: no backup is ever written over).

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <string>

#include "game/keep/high_score_book.h"
#include "tests/support/file_faults.h"

using namespace munchy::game::keep;

namespace {

// Runs HighScoreBook against real files in a temporary folder made anew for each test. A typical
// test plants bytes with Write, lets a book read them through Table or TakeTrouble, calls Record,
// and then compares the returned flag, row and message with what Read finds on disk. A second book
// on the same path plays the part of a later run. Trouble with a file reaches the player by one of
// two ways, TakeTrouble or the message from Record, and several tests check that telling it one
// way silences the other.
class ScoreBookTest : public ::testing::Test {
 protected:
  QString Path() const { return dir.path() + "/scores/highscores.txt"; }
  // WriteOnly truncates, so a second call replaces the earlier bytes. The file is closed when f
  // goes out of scope, so a book made afterwards sees all of them. A failed ASSERT leaves only
  // this helper, not the test that called it.
  void Write(const QByteArray& bytes) const {
    QDir().mkpath(dir.path() + "/scores");
    QFile f(Path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // A file that cannot be opened gives "<missing>", which keeps it apart from an empty file in the
  // comparisons.
  static QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  static ScoreEntry Game(int score, const std::string& when) { return ScoreEntry{score, 3, "ann", when, "", {}}; }

  QTemporaryDir dir;
};

TEST_F(ScoreBookTest, DefaultPathIsInTheDataFolder) {
  EXPECT_EQ(HighScoreBook::DefaultPath(),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/highscores.txt");
  // The check above asks Qt on both sides and would pass under any application name; this one pins
  // the folder.
  EXPECT_TRUE(HighScoreBook::DefaultPath().endsWith("/Gulpo/highscores.txt"));
}

TEST_F(ScoreBookTest, MissingFileIsAnEmptyTableAndTheFirstScoreMakesFolderAndFile) {
  HighScoreBook book(Path());
  EXPECT_TRUE(book.Table().Entries().empty());
  EXPECT_EQ(book.TakeTrouble(), "");
  EXPECT_FALSE(QFileInfo::exists(Path())) << "reading writes nothing";
  // Neither a real row nor the -1 that means "not in the table", so the check for 0 proves that
  // Record set it.
  int row = -2;
  std::string message;
  ASSERT_TRUE(book.Record(Game(1200, "2026-01-01T10:00:00.000"), row, message));
  EXPECT_EQ(row, 0);
  EXPECT_EQ(message, "");
  // A second run reads what the first wrote.
  HighScoreBook again(Path());
  ASSERT_EQ(again.Table().Entries().size(), 1u);
  EXPECT_EQ(again.Table().Entries()[0].score, 1200);
  EXPECT_EQ(again.Table().Entries()[0].level, 3);
}

TEST_F(ScoreBookTest, ScoreThatMissesTheTableLeavesTheFileAlone) {
  HighScoreTable full;
  // The index becomes the last digit of the milliseconds, .000 to .009, giving ten equal scores
  // with distinct times.
  for (int i = 0; i < 10; ++i) full.Add(Game(1000, "2026-01-01T10:00:00.00" + std::to_string(i)));
  const std::string text = full.Serialise();
  Write(QByteArray::fromStdString(text));
  HighScoreBook book(Path());
  int row = 0;
  std::string message;
  // A tie with a later time does not get in: 1000 against ten older 1000s gives row -1. Record
  // still returns true, because having nothing to save is no failure.
  EXPECT_TRUE(book.Record(Game(1000, "2026-02-01T10:00:00.000"), row, message));
  EXPECT_EQ(row, -1);
  EXPECT_EQ(Read(Path()).toStdString(), text);
}

struct BrokenCase {
  const char* name;
  QByteArray bytes;
  const char* reason;
};

TEST_F(ScoreBookTest, BrokenFileReportedOnceKeptUntilTheNextScoreThenMovedToBak) {
  const BrokenCase cases[] = {
      {"not ours", "hello\n", "not a high scores file"},
      {"bad line", "Gulpo high scores 1\n12\tx\n", "line 2 is not a score entry"},
      {"too large", QByteArray(100 * 1024, 'x'), "too large"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one folder. A backup left by the previous case would push this one to .bak-2
    // and fail the check on .bak.
    QFile::remove(Path() + ".bak");
    Write(c.bytes);
    HighScoreBook book(Path());
    EXPECT_TRUE(book.Table().Entries().empty());
    const std::string trouble = book.TakeTrouble();
    EXPECT_NE(trouble.find(Path().toStdString()), std::string::npos) << trouble;
    EXPECT_NE(trouble.find(c.reason), std::string::npos) << trouble;
    EXPECT_EQ(book.TakeTrouble(), "") << "reported once";
    EXPECT_EQ(Read(Path()), c.bytes) << "looking at the table changes nothing";

    int row = -1;
    std::string message;
    ASSERT_TRUE(book.Record(Game(500, "2026-01-01T10:00:00.000"), row, message));
    EXPECT_EQ(message, "") << "already reported";
    EXPECT_EQ(row, 0);
    EXPECT_EQ(Read(Path() + ".bak"), c.bytes) << "the broken file's bytes are kept";
    HighScoreBook again(Path());
    ASSERT_EQ(again.Table().Entries().size(), 1u);
    EXPECT_EQ(again.TakeTrouble(), "");
  }
}

TEST_F(ScoreBookTest, BrokenFileNotYetReportedIsNamedWhenTheScoreReplacesIt) {
  Write("garbage");
  Write("garbage");
  QDir().mkpath(dir.path() + "/scores");
  QFile old(Path() + ".bak");
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("an older backup");
  old.close();
  HighScoreBook book(Path());
  int row = -1;
  std::string message;
  // Neither Table nor TakeTrouble was called first, so Record itself must find the broken file and
  // tell of it. It returns true with a message that is not empty: the message alone does not mean
  // the save failed.
  ASSERT_TRUE(book.Record(Game(500, "2026-01-01T10:00:00.000"), row, message));
  EXPECT_NE(message.find("not a high scores file"), std::string::npos) << message;
  EXPECT_NE(message.find(Path().toStdString() + ".bak-2"), std::string::npos) << message;
  EXPECT_EQ(Read(Path() + ".bak-2"), "garbage");
  EXPECT_EQ(Read(Path() + ".bak"), "an older backup") << "the older backup is the user's: never deleted";
  EXPECT_EQ(book.TakeTrouble(), "");
}

// The table breaks again and again in one run: each broken file is told of and kept under a
// name no other backup has.
TEST_F(ScoreBookTest, EveryBrokenFileIsKeptUnderANumberOfItsOwn) {
  struct Case {
    QByteArray bytes;
    QString keptAs;
  };
  const Case cases[] = {
      {"first garbage", Path() + ".bak"},
      {"second garbage", Path() + ".bak-2"},
      {"third garbage", Path() + ".bak-3"},
  };
  // One book serves all the rounds, so it has to notice each time that the good file it just wrote
  // was replaced by garbage.
  HighScoreBook book(Path());
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.toStdString());
    Write(c.bytes);
    const std::string trouble = book.TakeTrouble();
    // The closing full stop matters: without it, a search for ".bak" would also match ".bak-2".
    EXPECT_NE(trouble.find("then kept as " + c.keptAs.toStdString() + "."), std::string::npos) << trouble;
    int row = -1;
    std::string message;
    ASSERT_TRUE(book.Record(Game(100 + n, "2026-01-01T10:00:0" + std::to_string(n) + ".000"), row, message));
    ++n;
    EXPECT_EQ(message, "") << "told already";
    EXPECT_EQ(Read(c.keptAs), c.bytes);
  }
  for (const Case& c : cases) EXPECT_EQ(Read(c.keptAs), c.bytes) << "still there";
  // The garbage holds no entries, so all three scores can only come from the book's own memory.
  EXPECT_EQ(book.Table().Entries().size(), 3u) << "the games of this run stay in its table";
}

TEST_F(ScoreBookTest, UnreadableFileIsReportedAndKept) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  Write("Gulpo high scores 1\n900\t2\t2026-01-01T10:00:00.000\tann\n");
  // Reading is refused, yet the file can still be renamed, since that depends on the folder's
  // permissions.
  QFile::setPermissions(Path(), QFileDevice::WriteOwner);
  HighScoreBook book(Path());
  EXPECT_TRUE(book.Table().Entries().empty());
  EXPECT_NE(book.TakeTrouble().find("cannot be read"), std::string::npos);
  int row = -1;
  std::string message;
  ASSERT_TRUE(book.Record(Game(500, "2026-01-02T10:00:00.000"), row, message));
  // The moved file keeps its mode, so without this Read would return "<missing>".
  QFile::setPermissions(Path() + ".bak", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(Read(Path() + ".bak"), "Gulpo high scores 1\n900\t2\t2026-01-01T10:00:00.000\tann\n");
}

TEST_F(ScoreBookTest, FailedWriteKeepsTheOldFileWholeAndSaysWhy) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into every folder";
  HighScoreBook first(Path());
  int row = -1;
  std::string message;
  ASSERT_TRUE(first.Record(Game(700, "2026-01-01T10:00:00.000"), row, message));
  const QByteArray before = Read(Path());
  // The folder takes no new file: the atomic write cannot even start its temporary file.
  const QString folder = dir.path() + "/scores";
  // With read and search rights left, the book can still load the 700 entry, which is why two
  // entries are expected at the end.
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  HighScoreBook book(Path());
  // The result is stored rather than asserted, so the folder's rights are restored before any
  // check can end the test.
  const bool saved = book.Record(Game(800, "2026-01-02T10:00:00.000"), row, message);
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_FALSE(saved);
  EXPECT_NE(message.find("cannot be saved"), std::string::npos) << message;
  EXPECT_NE(message.find(Path().toStdString()), std::string::npos) << message;
  EXPECT_EQ(Read(Path()), before);
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"highscores.txt"}) << "no temporary file left";
  // The table in hand still has the game.
  ASSERT_EQ(book.Table().Entries().size(), 2u);
  EXPECT_EQ(book.Table().Entries()[0].score, 800);
}

TEST_F(ScoreBookTest, WriteThatCannotStartSaysWhyAndKeepsTheGameInHand) {
  // A file name no file system takes: the atomic write fails before anything is touched.
  const QString path = dir.path() + "/" + QString(300, 'h');
  HighScoreBook book(path);
  int row = -1;
  std::string message;
  EXPECT_FALSE(book.Record(Game(800, "2026-01-02T10:00:00.000"), row, message));
  // The row is the place in the table in hand, and is set even when the save fails.
  EXPECT_EQ(row, 0);
  EXPECT_NE(message.find("Your score cannot be saved in " + path.toStdString()), std::string::npos) << message;
  ASSERT_EQ(book.Table().Entries().size(), 1u);
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << "no temporary file left";
}

// A full disk refuses the lock file before anything else: the system's reason is said, and the
// game stays in the table in hand.
TEST_F(ScoreBookTest, ALockFileThatCannotBeWrittenIsRefusedWithTheSystemsReason) {
  QDir().mkpath(dir.path() + "/scores");
  HighScoreBook book(Path());
  int row = -1;
  std::string message;
  {
    // The limit lasts only for this block, so the checks below run without it.
    const munchy::platform::ScopedFileSizeLimit full(0);
    EXPECT_FALSE(book.Record(Game(800, "2026-01-02T10:00:00.000"), row, message));
  }
  const std::string path = Path().toStdString();
  // Writing past a file size limit fails with EFBIG, so that is the system text expected here.
  EXPECT_EQ(message, "Your score cannot be saved in " + path + ": its lock file " + path + ".lock cannot be made (" +
                         std::strerror(EFBIG) + ").");
  EXPECT_EQ(row, 0);
  EXPECT_TRUE(QDir(dir.path() + "/scores").entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A table edited by hand past the writer's limits: each entry it left out or cut is said once on
// standard error however often the table is read, and the next score writes the table back
// within the limits.
TEST_F(ScoreBookTest, AnEntryPastTheWritersLimitsIsSaidOnceAndWrittenBackWithin) {
  Write("Gulpo high scores 1\n"
        "900\t2\t2026-01-01T10:00:00.000\t" + QByteArray(200, 'W') + "\n"
        "800\t2147483647\t2026-01-01T10:00:00.000\tbob\n"
        "700\t2\tnot a date at all\tcyd\n"
        "600\t2\t2026-01-01T10:00:00.000\tdee\n");
  HighScoreBook book(Path());
  testing::internal::CaptureStderr();
  // Of the four entries, 900 and 600 remain. The second read falls inside the same capture, so a
  // repeated warning would show up in the text.
  EXPECT_EQ(book.Table().Entries().size(), 2u);
  EXPECT_EQ(book.Table().Entries().size(), 2u);
  const std::string said = testing::internal::GetCapturedStderr();
  const std::string file = "Munchy: " + Path().toStdString() + ": ";
  // The warning quotes just the first 40 characters of the name, while the table keeps 64.
  EXPECT_EQ(said, file + "line 2: the name \"" + std::string(40, 'W') +
                      "...\" is longer than 64 bytes; it is cut to 64.\n" + file +
                      "line 3: the level 2147483647 is not one from 1 to 9999; the entry is left out.\n" + file +
                      "line 4: \"not a date at all\" is not a date; the entry is left out.\n");
  int row = -1;
  std::string message;
  ASSERT_TRUE(book.Record(Game(650, "2026-01-02T10:00:00.000"), row, message)) << message;
  // The new 650 lands between 900 and 600; the entries of 800 and 700 that were left out are gone
  // from the file too.
  EXPECT_EQ(Read(Path()).toStdString(),
            "Gulpo high scores 1\n900\t2\t2026-01-01T10:00:00.000\t" + std::string(64, 'W') +
                "\n650\t3\t2026-01-02T10:00:00.000\tann\n600\t2\t2026-01-01T10:00:00.000\tdee\n");
}

// The name depends on the account running the test, so only its not being empty can be checked.
TEST(PlayerLoginName, IsNeverEmpty) { EXPECT_FALSE(PlayerLoginName().empty()); }

}  // namespace
