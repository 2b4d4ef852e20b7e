// The stores' tests run with the config and data folders pointed at a private folder, so that
// nothing of the user's own settings or scores is read or touched.
//
// The same program is the other copy of the game in the tests of a shared score file:
//   keep_tests --record-scores PATH FIRST COUNT START_MS
//     waits until START_MS (milliseconds since the epoch), then records COUNT games scoring
//     FIRST, FIRST+1, ... in the table at PATH, each as a game's end does; exits 0 when every
//     one was saved.
//   keep_tests --die-holding-lock PATH
//     takes the table's lock and dies without letting go of it.

#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QLockFile>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/keep/high_score_book.h"

namespace {

int RecordScores(const char* path, int first, int count, qint64 startMs) {
  while (QDateTime::currentMSecsSinceEpoch() < startMs) QThread::usleep(200);
  munchy::game::keep::HighScoreBook book(QString::fromLocal8Bit(path));
  int failed = 0;
  for (int i = 0; i < count; ++i) {
    int row = -1;
    std::string message;
    const munchy::game::keep::ScoreEntry entry{first + i, 1, "copy" + std::to_string(first),
                                               munchy::game::keep::NowForScores()};
    if (!book.Record(entry, row, message)) {
      std::fprintf(stderr, "%s\n", message.c_str());
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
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
    return RecordScores(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoll(argv[5]));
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
