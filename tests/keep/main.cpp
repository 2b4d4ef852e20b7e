// The stores' tests run with the config and data folders pointed at a private folder, so that
// nothing of the user's own settings or scores is read or touched.
//
// The same program is the other copy of the game in the tests of a shared score file:
//   keep_tests --record-scores PATH FIRST COUNT COPIES
//     notes itself in the folder READY beside PATH and waits there for COPIES copies in all,
//     then records COUNT games scoring FIRST, FIRST+1, ... a few milliseconds apart in the table
//     at PATH, each as a game's end does; exits 0 when every one was saved.
//   keep_tests --write-under-lock PATH SCORE
//     takes the table's lock, makes the file READY beside PATH, and a moment later writes a
//     table of one game scoring SCORE to PATH, as a copy that read the table before; then
//     lets go.
//   keep_tests --die-holding-lock PATH
//     takes the table's lock and dies without letting go of it.

#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/keep/high_score_book.h"

namespace {

int RecordScores(const char* path, int first, int count, int copies) {
  const QString table = QString::fromLocal8Bit(path);
  const QString ready = QFileInfo(table).absolutePath() + "/READY";
  QDir().mkpath(ready);
  QFile(ready + "/" + QString::number(first)).open(QIODevice::WriteOnly);
  const qint64 giveUp = QDateTime::currentMSecsSinceEpoch() + 30000;
  while (QDir(ready).entryList(QDir::Files).size() < copies)
    if (QDateTime::currentMSecsSinceEpoch() > giveUp) return 3;
  munchy::game::keep::HighScoreBook book(table);
  // Each copy has read the table before the other writes, as two games being played.
  book.Table();
  QThread::msleep(20);
  int failed = 0;
  for (int i = 0; i < count; ++i) {
    int row = -1;
    std::string message;
    const munchy::game::keep::ScoreEntry entry{first + i, 1, "copy" + std::to_string(first),
                                               munchy::game::keep::NowForScores(), "", {}};
    if (!book.Record(entry, row, message)) {
      std::fprintf(stderr, "%s\n", message.c_str());
      ++failed;
    }
    QThread::msleep(5);
  }
  return failed == 0 ? 0 : 1;
}

int WriteUnderLock(const char* path, int score) {
  const QString table = QString::fromLocal8Bit(path);
  QLockFile lock(table + ".lock");
  if (!lock.tryLock(10000)) return 1;
  QFile(QFileInfo(table).absolutePath() + "/READY").open(QIODevice::WriteOnly);
  QThread::msleep(300);
  munchy::game::keep::HighScoreTable mine;
  mine.Add({score, 1, "other", munchy::game::keep::NowForScores(), "", {}});
  QSaveFile file(table);
  const std::string text = mine.Serialise();
  if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0 ||
      !file.commit())
    return 2;
  return 0;
}

int DieHoldingLock(const char* path) {
  QLockFile lock(QString::fromLocal8Bit(path) + ".lock");
  if (!lock.tryLock(0)) return 1;
  raise(SIGKILL);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && std::strcmp(argv[1], "--record-scores") == 0) {
    QCoreApplication app(argc, argv);
    return RecordScores(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
  }
  if (argc == 4 && std::strcmp(argv[1], "--write-under-lock") == 0) {
    QCoreApplication app(argc, argv);
    return WriteUnderLock(argv[2], std::atoi(argv[3]));
  }
  if (argc == 3 && std::strcmp(argv[1], "--die-holding-lock") == 0) {
    QCoreApplication app(argc, argv);
    return DieHoldingLock(argv[2]);
  }
  char pattern[] = "/tmp/munchy-keep-tests-XXXXXX";
  const std::string home = mkdtemp(pattern);
  setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("Gulpo");
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::system(("rm -rf '" + home + "'").c_str());
  return result;
}
