// The folder of recorded games: the newest twenty and every scored game kept, two copies of the
// game writing at once, links, pipes and folders among the replays, a write's leftovers, a write
// that fails on the way, and a damaged file listed with its reason.

#include "game/replay/replay_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "game/keep/high_score_table.h"
#include "tests/support/file_faults.h"

using namespace munchy::game;
using namespace munchy::game::replay;
using namespace munchy::game::keep;

namespace {

namespace fs = std::filesystem;

// The name of the n-th game of a day, in the store's form.
std::string NameOf(int n) {
  char name[64];
  std::snprintf(name, sizeof name, "2027-01-01T10-%02d-%02d.000Z-1-0000abcd.replay", n / 60, n % 60);
  return name;
}

// A game of ticks game timer events on a set, its first command the start at tick 0.
Replay Game(int score, int ticks, const std::string& setName = "Ring") {
  Replay r;
  r.program = "0.1";
  r.recordedAt = "2027-01-01T10:00:00Z";
  r.levels.setName = setName;
  r.levels.setHash = std::string(64, 'a');
  r.randomSeed = 42;
  r.outcome = ReplayOutcome{score, 1, 0, ticks};
  r.commands.push_back(RecordedCommand{0, {Command::Start}});
  for (int t = 0; t < ticks; ++t) r.commands.push_back(RecordedCommand{t, {Command::GameTimer}});
  return r;
}

class ReplayStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString Folder() const { return dir.path() + "/replays"; }
  std::string Path(const std::string& name) const { return Folder().toStdString() + "/" + name; }
  ReplayStore Store() const { return ReplayStore(Folder(), dir.path()); }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(Folder().toStdString(), ec)) names.insert(e.path().filename().string());
    return names;
  }
  void WriteTable(const std::string& file, const std::vector<std::string>& replays) const {
    HighScoreTable table;
    int score = 1000;
    for (const std::string& r : replays) table.Add(ScoreEntry{score--, 1, "ann", "2027-01-01T10:00:00.000", r, {}});
    std::ofstream(dir.path().toStdString() + "/" + file) << table.Serialise();
  }
  void Put(const std::string& name, const std::string& bytes) const {
    fs::create_directories(Folder().toStdString());
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }

  QTemporaryDir dir;
};

TEST_F(ReplayStoreTest, KeepsTheNewestTwentyAndEveryGameATableNames) {
  struct Case {
    const char* name;
    int games;
    std::vector<int> scored;  // games named by the tables
    std::set<int> kept;
  };
  std::set<int> newest20;
  for (int n = 10; n < 30; ++n) newest20.insert(n);
  std::set<int> withScored = newest20;
  withScored.insert({0, 3});
  const Case cases[] = {
      {"under twenty: all", 5, {}, {0, 1, 2, 3, 4}},
      {"thirty: the newest twenty", 30, {}, newest20},
      {"thirty, two old ones scored in two tables", 30, {0, 3}, withScored},
      {"a scored one among the newest costs no other", 30, {25}, newest20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Folder().toStdString());
    std::vector<std::string> scored;
    for (int n : c.scored) scored.push_back(NameOf(n));
    // The game's own table names the first, a set's table the rest.
    WriteTable("highscores.txt", std::vector<std::string>(scored.begin(), scored.begin() + std::min<std::size_t>(1, scored.size())));
    WriteTable("highscores-castles.txt",
               std::vector<std::string>(scored.begin() + std::min<std::size_t>(1, scored.size()), scored.end()));
    const ReplayStore store = Store();
    for (int n = 0; n < c.games; ++n) {
      std::string error;
      ASSERT_TRUE(store.Write(NameOf(n), Game(n, 3), error)) << error;
    }
    std::set<std::string> expected;
    for (int n : c.kept) expected.insert(NameOf(n));
    EXPECT_EQ(Names(), expected);
  }
}

// A game recorded at a time, as the store writes it.
Replay GameAt(const std::string& recordedAt) {
  Replay r = Game(1, 3);
  r.recordedAt = recordedAt;
  return r;
}

// Newest means recorded last, and the game just written is the newest of all: files named to
// sort after the store's own (a friend's replays copied in), replays that say they were recorded
// after now (a clock set ahead), or that do not say, never take its place; and only the store's
// own replays are ever removed.
TEST_F(ReplayStoreTest, TheGameJustWrittenIsKeptWhateverTheFolderHeldBefore) {
  // Twenty files of each kind, put there before the games are played: the games below are all
  // recorded in the past and on one day, in the order they are written.
  auto put = [&](const std::string& kind, int n) {
    char name[96];
    if (kind == "a friend's copies") {
      std::snprintf(name, sizeof name, "friend-%02d.replay", n);
      Put(name, FormatReplay(GameAt("2026-12-31T10:00:00Z")));
    } else if (kind == "recorded with the clock set ahead") {
      std::snprintf(name, sizeof name, "2999-01-01T10-00-%02d.000Z-7-000001-0000abcd.replay", n);
      Put(name, FormatReplay(GameAt("2999-01-01T10:00:00Z")));
    } else if (kind == "named as if in the future, recorded long ago") {
      std::snprintf(name, sizeof name, "2999-01-01T10-00-%02d.000Z-7-000001-0000abcd.replay", n);
      Put(name, FormatReplay(GameAt("2020-01-01T10:00:00Z")));
    } else {  // "damaged, with the store's names"
      std::snprintf(name, sizeof name, "2999-01-01T10-00-%02d.000Z-7-000001-0000abcd.replay", n);
      Put(name, "Gulpo replay 1\nprogram 0.1\nrecorded whenever\n");
    }
    return std::string(name);
  };
  struct Case {
    const char* kind;
    bool staysAll;  // a person's files: never removed; else the store's own, gone once twenty games are in
  };
  const Case cases[] = {
      {"a friend's copies", true},
      {"recorded with the clock set ahead", false},
      {"named as if in the future, recorded long ago", false},
      {"damaged, with the store's names", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    fs::remove_all(Folder().toStdString());
    std::set<std::string> before;
    for (int n = 0; n < static_cast<int>(ReplayStore::kKeptGames); ++n) before.insert(put(c.kind, n));
    const ReplayStore store = Store();
    std::set<std::string> games;
    for (int n = 0; n < 25; ++n) {
      char recorded[32];
      std::snprintf(recorded, sizeof recorded, "2026-06-01T10:%02d:00Z", n);
      std::string error;
      ASSERT_TRUE(store.Write(NameOf(n), GameAt(recorded), error)) << error;
      EXPECT_TRUE(fs::exists(Path(NameOf(n)))) << "game " << n << " was removed as it was written";
      games.insert(NameOf(n));
    }
    std::set<std::string> newest;
    for (int n = 5; n < 25; ++n) newest.insert(NameOf(n));
    std::set<std::string> expected = newest;
    if (c.staysAll) expected.insert(before.begin(), before.end());
    EXPECT_EQ(Names(), expected);
  }
}

// The replays' own times order them, not their names: the ones recorded last stay.
TEST_F(ReplayStoreTest, TheNewestAreThoseRecordedLast) {
  const ReplayStore store = Store();
  // Thirty games whose names run one way and their recorded times the other.
  for (int n = 0; n < 30; ++n) {
    char recorded[32];
    std::snprintf(recorded, sizeof recorded, "2026-06-01T10:%02d:00Z", 59 - n);
    Put(NameOf(n), FormatReplay(GameAt(recorded)));
  }
  std::string error;
  ASSERT_TRUE(store.Write(NameOf(100), GameAt("2026-06-01T09:00:00Z"), error)) << error;
  std::set<std::string> expected{NameOf(100)};
  for (int n = 0; n < static_cast<int>(ReplayStore::kKeptGames) - 1; ++n) expected.insert(NameOf(n));
  EXPECT_EQ(Names(), expected) << "the game just written and the nineteen recorded last";
}

// However many other entries the folder holds, the list names the store's own replays and a
// write prunes them; a folder of more of its own replays than a write weighs is pruned a part at
// a time, nothing removed unread.
TEST_F(ReplayStoreTest, ItsOwnReplaysAreListedAndPrunedAmongAnyNumberOfOtherEntries) {
  fs::create_directories(Folder().toStdString());
  for (int n = 0; n < 30000; ++n) std::ofstream(Path("note-" + std::to_string(n) + ".txt"));
  for (int n = 0; n < 25; ++n) Put(NameOf(n), FormatReplay(GameAt("2026-06-01T10:00:00Z")));
  Put("friend.replay", FormatReplay(GameAt("2026-06-01T10:00:00Z")));
  const ReplayStore store = Store();
  std::vector<std::string> listed = store.ListNames();
  std::vector<std::string> expected;
  for (int n = 24; n >= 0; --n) expected.push_back(NameOf(n));
  expected.push_back("friend.replay");
  EXPECT_EQ(listed, expected) << "its own newest first, then a person's";

  std::string error;
  ASSERT_TRUE(store.Write(NameOf(100), GameAt("2026-06-01T11:00:00Z"), error)) << error;
  listed = store.ListNames();
  expected.assign({NameOf(100)});
  for (int n = 24; n > 5; --n) expected.push_back(NameOf(n));
  expected.push_back("friend.replay");
  EXPECT_EQ(listed, expected) << "pruned to twenty";
  EXPECT_EQ(Names().size(), 30000u + ReplayStore::kKeptGames + 1) << "the other entries left as they were";

  // More of its own than one write weighs: the newest by name are weighed, the rest wait.
  fs::remove_all(Folder().toStdString());
  const int many = static_cast<int>(ReplayStore::kMaxWeighed) + 100;
  for (int n = 0; n < many; ++n) Put(NameOf(n), FormatReplay(GameAt("2026-06-01T10:00:00Z")));
  ASSERT_TRUE(store.Write(NameOf(many), GameAt("2026-06-01T11:00:00Z"), error)) << error;
  EXPECT_EQ(Names().size(), 100u + ReplayStore::kKeptGames) << "the hundred oldest by name are not read yet";
  for (int n = 0; n < 100; ++n) EXPECT_TRUE(fs::exists(Path(NameOf(n)))) << n;
  ASSERT_TRUE(store.Write(NameOf(many + 1), GameAt("2026-06-01T11:00:01Z"), error)) << error;
  EXPECT_EQ(Names().size(), ReplayStore::kKeptGames);
  EXPECT_EQ(store.ListNames().front(), NameOf(many + 1));
}

// Two stores on one folder stand for two copies of the game, each finishing games at once.
TEST_F(ReplayStoreTest, TwoCopiesWritingAtOnceLoseNoNewGameAndLeaveNothingHalfDone) {
  const ReplayStore first = Store(), second = Store();
  std::vector<std::string> names[2];
  for (int copy = 0; copy < 2; ++copy)
    for (int n = 0; n < 15; ++n) names[copy].push_back(NameOf(copy * 100 + n));
  std::atomic<int> failures{0};
  auto play = [&](const ReplayStore& store, const std::vector<std::string>& mine) {
    for (const std::string& name : mine) {
      std::string error;
      if (!store.Write(name, Game(1, 50), error)) ++failures;
    }
  };
  std::thread a(play, std::cref(first), std::cref(names[0]));
  std::thread b(play, std::cref(second), std::cref(names[1]));
  a.join();
  b.join();
  EXPECT_EQ(failures, 0);
  const std::set<std::string> left = Names();
  // Whatever order they came in, the twenty newest names stand, and nothing else.
  std::vector<std::string> all(names[0]);
  all.insert(all.end(), names[1].begin(), names[1].end());
  std::sort(all.begin(), all.end(), std::greater<>());
  const std::set<std::string> newest(all.begin(), all.begin() + ReplayStore::kKeptGames);
  EXPECT_EQ(left, newest);
  for (const std::string& name : left) EXPECT_TRUE(first.Read(name).error.empty()) << name;
}

TEST_F(ReplayStoreTest, NamesOfTwoCopiesSortByTimeAndNeverMeet) {
  std::set<std::string> seen;
  std::string last;
  for (int i = 0; i < 200; ++i) {
    const std::string name = ReplayStore::NewName();
    EXPECT_TRUE(ReplayStore::IsReplayName(name)) << name;
    EXPECT_GE(name, last);
    EXPECT_TRUE(seen.insert(name).second) << name;
    last = name;
  }
  EXPECT_NE(last.find("-" + std::to_string(::getpid()) + "-"), std::string::npos) << last;
}

TEST_F(ReplayStoreTest, ALinkAPipeOrAFolderUnderAReplaysNameIsListedAsWhatItIsAndNeverRead) {
  std::string error;
  const ReplayStore store = Store();
  ASSERT_TRUE(store.Write(NameOf(1), Game(100, 5), error)) << error;
  const std::string outside = dir.path().toStdString() + "/outside.replay";
  std::ofstream(outside) << FormatReplay(Game(999, 5));
  struct Case {
    const char* name;
    int n;
    std::function<void(const std::string&)> make;
    const char* error;
  };
  const Case cases[] = {
      {"a link to a good replay", 2, [&](const std::string& p) { fs::create_symlink(outside, p); }, "symbolic link"},
      {"a named pipe", 3, [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
      {"a folder", 4, [](const std::string& p) { fs::create_directory(p); }, "folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make(Path(NameOf(c.n)));
    const ReplaySummary read = store.Read(NameOf(c.n));
    EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    EXPECT_EQ(read.replay.outcome.score, 0) << "nothing of it read";
    EXPECT_EQ(store.PathOf(NameOf(c.n)), "") << "not offered to watch";
  }
  const std::vector<std::string> listed = store.ListNames();
  EXPECT_EQ(listed, (std::vector<std::string>{NameOf(4), NameOf(3), NameOf(2), NameOf(1)})) << "newest first";
  // Pruning counts and removes only the replays it wrote: the others stay as they were.
  for (int n = 10; n < 40; ++n) ASSERT_TRUE(store.Write(NameOf(n), Game(1, 1), error)) << error;
  EXPECT_TRUE(fs::is_symlink(Path(NameOf(2))));
  EXPECT_EQ(fs::symlink_status(Path(NameOf(3))).type(), fs::file_type::fifo);
  EXPECT_TRUE(fs::is_directory(Path(NameOf(4))));
  EXPECT_FALSE(fs::exists(Path(NameOf(1))));
  EXPECT_TRUE(fs::exists(outside));
}

TEST_F(ReplayStoreTest, ALeftoverOfAWriteCutShortGoesAtTheNextStartButNotWhileACopyWrites) {
  const std::string leftover = "." + NameOf(1) + ".tmpab12cd34";
  const std::string notOurs = ".other.tmpab12cd34";
  Put(leftover, "Gulpo replay 1\nprogram");
  Put(notOurs, "x");
  Put(NameOf(2), FormatReplay(Game(5, 5)));
  std::vector<std::string> problems;
  {
    // Another copy holds the lock: it may be writing that very file.
    QLockFile other(Folder() + "/replays.lock");
    ASSERT_TRUE(other.tryLock(0));
    ReplayStore impatient = Store();
    const auto started = std::chrono::steady_clock::now();
    impatient.TidyLeftovers(problems);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(ReplayStore::kLockWaitMs - 100));
    EXPECT_EQ(problems.size(), 1u);
    EXPECT_TRUE(Names().count(leftover));
  }
  problems.clear();
  Store().TidyLeftovers(problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(Names(), (std::set<std::string>{notOurs, NameOf(2)}));
}

TEST_F(ReplayStoreTest, AWriteThatFailsOnTheWayLeavesNothing) {
  for (const munchy::platform::WriteFault& fault : munchy::platform::WriteFaults()) {
    SCOPED_TRACE(fault.step);
    fs::remove_all(Folder().toStdString());
    fs::create_directories(Folder().toStdString());
    std::string error;
    EXPECT_FALSE(ReplayStore(Folder(), dir.path(), fault.calls).Write(NameOf(1), Game(10, 2000), error));
    EXPECT_NE(error.find(NameOf(1)), std::string::npos) << error;
    EXPECT_EQ(Names(), std::set<std::string>{}) << "no replay, no temporary file, no lock";
  }
}

// A full disk refuses the lock file before anything else: the system's reason is said.
TEST_F(ReplayStoreTest, ALockFileThatCannotBeWrittenIsRefusedWithTheSystemsReason) {
  fs::create_directories(Folder().toStdString());
  std::string error;
  {
    const munchy::platform::ScopedFileSizeLimit full(0);
    EXPECT_FALSE(Store().Write(NameOf(1), Game(10, 20), error));
  }
  EXPECT_EQ(error, "nothing can be written in " + Folder().toStdString() +
                       ": its lock file replays.lock cannot be made (" + std::strerror(EFBIG) + ")");
  EXPECT_EQ(Names(), std::set<std::string>{}) << "no replay, no lock";
}

TEST_F(ReplayStoreTest, AFolderThatCannotBeMadeOrAGameTheFormCannotHoldIsRefusedWithItsReason) {
  std::ofstream(Folder().toStdString()) << "a file where the folder goes";
  std::string error;
  EXPECT_FALSE(Store().Write(NameOf(1), Game(1, 1), error));
  EXPECT_NE(error.find("cannot be made"), std::string::npos) << error;
  fs::remove(Folder().toStdString());
  // An outcome that does not match its commands would not read back: it is never written.
  Replay wrong = Game(1, 5);
  wrong.outcome.ticks = 4;
  EXPECT_FALSE(Store().Write(NameOf(2), wrong, error));
  EXPECT_NE(error.find("cannot be written as a replay"), std::string::npos) << error;
  EXPECT_EQ(Names(), std::set<std::string>{});
}

TEST_F(ReplayStoreTest, ADamagedReplayIsListedWithItsReason) {
  const std::string whole = FormatReplay(Game(300, 20));
  struct Case {
    const char* name;
    std::string bytes;
    const char* error;  // "" for a good one
  };
  // The same game as the last form 1 build wrote it: a player's kept replay lists as it did.
  std::string formOne = whole;
  formOne.replace(0, 15, "Gulpo replay 1\n");
  const Case cases[] = {
      {"whole", whole, ""},
      {"whole, in the first form", formOne, ""},
      {"cut short", whole.substr(0, whole.size() - 12), "cut short"},
      {"not a replay", "hello\n", "replay"},
      {"too large", std::string(kReplayMaxBytes + 1, 'x'), "larger than"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put(NameOf(++n), c.bytes);
    const ReplaySummary read = Store().Read(NameOf(n));
    if (*c.error == '\0') {
      EXPECT_EQ(read.error, "");
      EXPECT_EQ(read.replay.outcome.score, 300);
      EXPECT_TRUE(read.replay.commands.empty()) << "the list keeps no commands";
      EXPECT_EQ(read.path, Path(NameOf(n)));
    } else {
      EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    }
  }
}

TEST_F(ReplayStoreTest, OnlyItsOwnNamesAreReplays) {
  const std::pair<std::string, bool> cases[] = {
      {NameOf(1), true},
      {ReplayStore::NewName(), true},
      {"../" + NameOf(1), false},
      {"." + NameOf(1), false},
      {NameOf(1) + ".tmpabcdefgh", false},
      {"a b.replay", false},
      {".replay", false},
      {std::string(200, 'a') + ".replay", false},
  };
  for (const auto& [name, ok] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ReplayStore::IsReplayName(name), ok);
    std::string error;
    if (!ok) {
      EXPECT_FALSE(Store().Write(name, Game(1, 1), error));
    }
  }
}

// The replays the store writes and removes are those of its own names; a replay's name of any
// other form is a person's: listed and read, never written over or pruned.
TEST_F(ReplayStoreTest, ItsOwnNamesAreThoseItMakes) {
  const std::pair<std::string, bool> cases[] = {
      {ReplayStore::NewName(), true},
      {"2027-01-03T22-55-16.123Z-4242-000001-1a2b3c4d.replay", true},
      {"2027-01-03T22-55-16.123Z-4242-1a2b3c4d.replay", true},  // made before names were counted
      {"friend-01.replay", false},
      {"2027-01-03.replay", false},
      {"2027-01-03T22-55-16.123Z.replay", false},
      {"2027-01-03T22-55-16.123Z-4242-000001-1A2B3C4D.replay", false},
      {"2027-01-03T22-55-16.123Z-4242-00001-1a2b3c4d.replay", false},
      {"2027-01-03T22-55-16.123Z-4242-000001-1a2b3c4d-x.replay", false},
      {"2027-01-03T22-55-16.123Z--000001-1a2b3c4d.replay", false},
      {"2027-01-03T22-55-16.123Z-4242-000001-1a2b3c4.replay", false},
      {"2027-01-03 22-55-16.123Z-4242-000001-1a2b3c4d.replay", false},
      {"x2027-01-03T22-55-16.123Z-4242-000001-1a2b3c4d.replay", false},
  };
  for (const auto& [name, own] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ReplayStore::IsOwnName(name), own);
    std::string error;
    fs::remove_all(Folder().toStdString());
    EXPECT_EQ(Store().Write(name, Game(1, 1), error), own) << error;
  }
}

}  // namespace
