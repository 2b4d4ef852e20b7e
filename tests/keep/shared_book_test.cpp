// The high score file shared by copies of the game running at once, and the files a stranger
// (or a crash) can leave at its place: every copy's scores are kept, a lock left by a dead
// copy is taken over, and a link, a pipe or an outsized table is reported and kept, never
// followed or read past its budget.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <fcntl.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <set>
#include <string>
#include <thread>

#include "game/keep/high_score_book.h"

using namespace munchy::game::keep;

namespace {

class SharedBookTest : public ::testing::Test {
 protected:
  QString Path() const { return dir.path() + "/highscores.txt"; }
  static QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  static void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  static std::multiset<int> Scores(const HighScoreTable& t) {
    std::multiset<int> out;
    for (const ScoreEntry& e : t.Entries()) out.insert(e.score);
    return out;
  }
  static ScoreEntry Game(int score, const std::string& when, const std::string& name = "ann") {
    return ScoreEntry{score, 2, name, when, "", {}};
  }

  QTemporaryDir dir;
};

// Two books on one file stand for two copies of the game, each with its own reading.
TEST_F(SharedBookTest, EachCopyKeepsWhatTheOtherRecordedMeanwhile) {
  struct Case {
    const char* name;
    std::vector<int> first, second;  // recorded by each copy, the first copy's one at a time
    std::multiset<int> kept;
  };
  const Case cases[] = {
      {"one each", {500}, {700}, {500, 700}},
      {"interleaved", {100, 300, 500}, {200, 400}, {100, 200, 300, 400, 500}},
      {"equal scores of both", {300}, {300}, {300, 300}},
      {"more than the table holds: the best ten",
       {10, 20, 30, 40, 50, 60},
       {15, 25, 35, 45, 55, 65},
       {25, 30, 35, 40, 45, 50, 55, 60, 65, 20}},
  };
  int clock = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(Path());
    HighScoreBook one(Path()), two(Path());
    // Both copies have read the table before either records.
    EXPECT_TRUE(one.Table().Entries().empty());
    EXPECT_TRUE(two.Table().Entries().empty());
    for (std::size_t i = 0; i < std::max(c.first.size(), c.second.size()); ++i) {
      int row = -1;
      std::string message;
      char when[32];
      if (i < c.first.size()) {
        std::snprintf(when, sizeof when, "2026-01-01T10:00:%02d.000", clock++);
        EXPECT_TRUE(one.Record(Game(c.first[i], when, "one"), row, message)) << message;
      }
      if (i < c.second.size()) {
        std::snprintf(when, sizeof when, "2026-01-01T10:00:%02d.000", clock++);
        EXPECT_TRUE(two.Record(Game(c.second[i], when, "two"), row, message)) << message;
      }
    }
    HighScoreBook later(Path());
    EXPECT_EQ(Scores(later.Table()), c.kept);
    EXPECT_EQ(Scores(one.Table()), c.kept) << "a copy's table shows the other's scores";
    EXPECT_EQ(later.Table().Entries().size(), c.kept.size()) << "nothing taken twice";
  }
}

TEST_F(SharedBookTest, TheRowIsTheGamesPlaceInTheMergedTable) {
  HighScoreBook one(Path()), two(Path());
  int row = -1;
  std::string message;
  ASSERT_TRUE(one.Record(Game(900, "2026-01-01T10:00:00.000"), row, message));
  EXPECT_EQ(row, 0);
  // The second copy has not seen the 900: its 500 goes below it all the same.
  ASSERT_TRUE(two.Record(Game(500, "2026-01-01T10:00:01.000"), row, message));
  EXPECT_EQ(row, 1);
  EXPECT_EQ(two.Table().Entries()[0].score, 900);
}

// Two real processes, each with the table read, recording at once, each game saved as it ends.
TEST_F(SharedBookTest, TwoProcessesRecordingAtOnceKeepEveryScore) {
  const QString self = QCoreApplication::applicationFilePath();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    QFile::remove(Path());
    QDir(dir.path() + "/READY").removeRecursively();
    QProcess a, b;
    a.start(self, {"--record-scores", Path(), "1000", "5", "2"});
    b.start(self, {"--record-scores", Path(), "2000", "5", "2"});
    ASSERT_TRUE(a.waitForFinished(60000));
    ASSERT_TRUE(b.waitForFinished(60000));
    EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
    HighScoreBook book(Path());
    EXPECT_EQ(Scores(book.Table()),
              (std::multiset<int>{1000, 1001, 1002, 1003, 1004, 2000, 2001, 2002, 2003, 2004}));
    EXPECT_EQ(book.TakeTrouble(), "");
    EXPECT_FALSE(QFileInfo::exists(Path() + ".lock")) << "the lock is let go";
  }
}

// Another copy is between its reading and its writing when this one records: the record waits
// for it, then reads what it wrote.
TEST_F(SharedBookTest, ARecordWaitsForTheCopyThatHoldsTheLock) {
  HighScoreBook book(Path());
  EXPECT_TRUE(book.Table().Entries().empty());
  QProcess other;
  other.start(QCoreApplication::applicationFilePath(), {"--write-under-lock", Path(), "2000"});
  for (int i = 0; i < 3000 && !QFileInfo::exists(dir.path() + "/READY"); ++i) QThread::msleep(10);
  ASSERT_TRUE(QFileInfo::exists(dir.path() + "/READY")) << other.readAllStandardError().toStdString();
  int row = -1;
  std::string message;
  EXPECT_TRUE(book.Record(Game(1000, "2026-01-01T10:00:00.000"), row, message)) << message;
  ASSERT_TRUE(other.waitForFinished(30000));
  EXPECT_EQ(other.exitCode(), 0);
  EXPECT_EQ(row, 1) << "below the other copy's 2000";
  EXPECT_EQ(Scores(HighScoreBook(Path()).Table()), (std::multiset<int>{1000, 2000}));
}

TEST_F(SharedBookTest, ALockLeftByACopyThatDiedIsTakenOver) {
  QProcess dying;
  dying.start(QCoreApplication::applicationFilePath(), {"--die-holding-lock", Path()});
  ASSERT_TRUE(dying.waitForFinished(30000));
  ASSERT_EQ(dying.exitStatus(), QProcess::CrashExit);
  ASSERT_TRUE(QFileInfo::exists(Path() + ".lock")) << "the dead copy's lock is left";
  HighScoreBook book(Path());
  int row = -1;
  std::string message;
  EXPECT_TRUE(book.Record(Game(400, "2026-01-01T10:00:00.000"), row, message)) << message;
  EXPECT_EQ(message, "");
  EXPECT_EQ(HighScoreBook(Path()).Table().Entries().size(), 1u);
  EXPECT_FALSE(QFileInfo::exists(Path() + ".lock"));
}

// What stands at the table's place instead of a plain file is reported, not followed, and
// kept: the next score moves the thing itself aside, whatever it points at left alone.
TEST_F(SharedBookTest, ALinkAtTheTablesPlaceIsReportedAndKeptNotFollowed) {
  const QString elsewhere = dir.path() + "/elsewhere.txt";
  const QByteArray table = "Gulpo high scores 1\n900\t2\t2026-01-01T10:00:00.000\tmallory\n";
  struct Case {
    const char* name;
    bool targetThere;
  };
  for (const Case& c : {Case{"to a table", true}, Case{"dangling", false}}) {
    SCOPED_TRACE(c.name);
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    if (c.targetThere) Write(elsewhere, table);
    ASSERT_EQ(symlink(elsewhere.toLocal8Bit().constData(), Path().toLocal8Bit().constData()), 0);
    HighScoreBook book(Path());
    EXPECT_TRUE(book.Table().Entries().empty()) << "the link is not followed";
    EXPECT_NE(book.TakeTrouble().find("symbolic link"), std::string::npos);
    int row = -1;
    std::string message;
    ASSERT_TRUE(book.Record(Game(500, "2026-01-02T10:00:00.000"), row, message)) << message;
    EXPECT_TRUE(QFileInfo(Path() + ".bak").isSymLink()) << "the link itself is kept";
    EXPECT_FALSE(QFileInfo(Path()).isSymLink());
    EXPECT_EQ(Read(elsewhere), c.targetThere ? table : QByteArray("<missing>")) << "nothing written through it";
    ASSERT_EQ(HighScoreBook(Path()).Table().Entries().size(), 1u);
  }
}

TEST_F(SharedBookTest, APipeAtTheTablesPlaceIsNeverOpened) {
  ASSERT_EQ(mkfifo(Path().toLocal8Bit().constData(), 0600), 0);
  // Should the book open the pipe, it would wait for a writer: this one comes and unblocks it.
  std::atomic<bool> done{false}, opened{false};
  std::thread writer([&] {
    while (!done) {
      const int fd = ::open(Path().toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        opened = true;
        const char text[] = "Gulpo high scores 1\n";
        (void)!::write(fd, text, sizeof text - 1);
        ::close(fd);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  HighScoreBook book(Path());
  const bool empty = book.Table().Entries().empty();
  const std::string trouble = book.TakeTrouble();
  done = true;
  writer.join();
  EXPECT_TRUE(empty);
  EXPECT_FALSE(opened) << "the pipe was opened";
  EXPECT_NE(trouble.find("not a plain file"), std::string::npos) << trouble;
}

TEST_F(SharedBookTest, AnOutsizedTableIsRefusedBeforeItIsRead) {
  const QByteArray head = "Gulpo high scores 1\n";
  const QByteArray entry = "900\t2\t2026-01-01T10:00:00.000\tann\n";
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"past the file's budget", head + QByteArray(HighScoreBook::kMaxFileBytes, '\n'), "too large"},
      {"many short lines within it", head + entry + QByteArray(30000, '\n'), "more than 10 entries"},
      {"a name past the line's budget",
       head + "900\t2\t2026-01-01T10:00:00.000\t" + QByteArray(HighScoreTable::kMaxLineBytes, 'n') + "\n",
       "line 2 is longer than"},
      {"a name with an escape sequence", head + "900\t2\t2026-01-01T10:00:00.000\t\x1b[2Jann\n",
       "line 2 holds a control character"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(Path(), c.bytes);
    HighScoreBook book(Path());
    EXPECT_TRUE(book.Table().Entries().empty());
    const std::string trouble = book.TakeTrouble();
    EXPECT_NE(trouble.find(c.reason), std::string::npos) << trouble;
    EXPECT_EQ(Read(Path()), c.bytes) << "kept as it is";
  }
}

}  // namespace
