// Replacing an installed set when the install is cut short between two of its steps (a crash,
// a kill), when the old set cannot be removed, and when two copies of the program install or
// tidy at once: the user's set stays whole and, by the next run at the latest, visible; what
// the cut-short install left beside it is put back or cleared, and never while another install
// is still writing it.

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "level/set_folder.h"
#include "levelpack/set_installer.h"
#include "platform/folder_lock.h"
#include "platform/folder_moves.h"
#include "set_archive_maker.h"
#include "temp_folder.h"

using namespace munchy::levelpack;
using munchy::testing::ArchiveEntry;
using munchy::testing::GoodSetEntries;
using munchy::testing::LevelDataBytes;
using munchy::testing::LevelPictureBytes;
using munchy::testing::MakeArchive;

namespace fs = std::filesystem;

namespace {

// Thrown by a fake call to stop an install where a crash would.
struct Crash {};

// The files of folder by name with their bytes.
std::map<std::string, std::string> FilesOf(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename().string()] = ReadBytes(entry.path().string());
  return files;
}

// The files an archive of these entries installs, by bare name.
std::map<std::string, std::string> FilesOf(const std::vector<ArchiveEntry>& entries) {
  std::map<std::string, std::string> files;
  for (const ArchiveEntry& entry : entries)
    if (entry.kind == ArchiveEntry::File) files[fs::path(entry.path).filename().string()] = entry.bytes;
  return files;
}

class SetReplaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldSet_ = GoodSetEntries("Caves", 1, "Old caves");
    newSet_ = GoodSetEntries("Caves", 3, "New caves");
    for (const auto& [name, bytes] : FilesOf(oldSet_)) sets_.Write("Caves/" + name, bytes);
    files_.Write("new.zip", MakeArchive(newSet_));
  }

  InstallResult Replace(const SetInstallCalls& calls = kRealSetInstallCalls) {
    return InstallSetArchive(files_.Path("new.zip"), sets_.Folder(), true, calls);
  }

  // The set in its place is one of the two, whole.
  void ExpectOneWholeSet(const std::map<std::string, std::string>& wanted) {
    ASSERT_TRUE(fs::is_directory(sets_.Path("Caves")));
    EXPECT_EQ(FilesOf(sets_.Path("Caves")), wanted);
  }

  std::vector<ArchiveEntry> oldSet_, newSet_;
  TempFolder sets_;
  TempFolder files_;
};

// Which call the fake stops at, and whether the file system swaps.
int gCalls = 0;
int gCrashAt = 0;
bool gSwaps = true;

bool Step() { return ++gCalls == gCrashAt; }

SetInstallCalls CrashingCalls() {
  SetInstallCalls calls = kRealSetInstallCalls;
  calls.exchange = [](const char* a, const char* b) {
    if (!gSwaps) {
      errno = EINVAL;
      return -1;
    }
    if (Step()) throw Crash{};
    const int rc = munchy::platform::ExchangePaths(a, b);
    if (Step()) throw Crash{};
    return rc;
  };
  calls.rename = [](const char* a, const char* b) {
    if (Step()) throw Crash{};
    const int rc = std::rename(a, b);
    if (Step()) throw Crash{};
    return rc;
  };
  calls.renameNoReplace = [](const char* a, const char* b) {
    if (Step()) throw Crash{};
    const int rc = munchy::platform::RenameNoReplace(a, b);
    if (Step()) throw Crash{};
    return rc;
  };
  return calls;
}

TEST_F(SetReplaceTest, ReplaceCutShortLeavesOneWholeSetAndTheNextRunClearsTheRest) {
  struct Case {
    const char* what;
    bool swaps;
    int crashAt;  // before (odd) or after (even) the n-th rename the install makes
    bool visibleAtOnce;  // the set is in its place before the next run tidies
    bool newInPlace;     // the new set, not the old one, ends in its place
  };
  const std::vector<Case> cases = {
      {"swap: before the swap", true, 1, true, false},
      {"swap: after the swap, the old set not yet removed", true, 2, true, true},
      {"steps: before the old set moves aside", false, 1, true, false},
      {"steps: the old set aside, the new one not yet in", false, 2, false, false},
      {"steps: the new set in, the old one not yet removed", false, 4, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(sets_.Path("Caves"));
    for (const auto& [name, bytes] : FilesOf(oldSet_)) sets_.Write("Caves/" + name, bytes);
    gCalls = 0;
    gCrashAt = c.crashAt;
    gSwaps = c.swaps;
    EXPECT_THROW(Replace(CrashingCalls()), Crash);
    EXPECT_EQ(fs::is_directory(sets_.Path("Caves")), c.visibleAtOnce);
    EXPECT_GT(sets_.Names().size(), 1u) << "the cut-short install leaves its hidden folders";

    const TidyResult tidy = TidySetLeftovers(sets_.Folder());
    EXPECT_TRUE(tidy.problems.empty()) << tidy.problems.front();
    EXPECT_EQ(tidy.putBack, c.visibleAtOnce ? std::vector<std::string>{} : std::vector<std::string>{"Caves"});
    EXPECT_EQ(sets_.Names(), std::set<std::string>{"Caves"});
    ExpectOneWholeSet(FilesOf(c.newInPlace ? newSet_ : oldSet_));
  }
}

TEST_F(SetReplaceTest, AFailedPutBackSaysWhereTheSetIsAndTheNextRunPutsItBack) {
  static int noReplaceCalls = 0;
  noReplaceCalls = 0;
  SetInstallCalls calls = kRealSetInstallCalls;
  calls.exchange = [](const char*, const char*) {
    errno = EINVAL;
    return -1;
  };
  // Neither the new set goes in nor the old one back.
  calls.renameNoReplace = [](const char*, const char*) {
    ++noReplaceCalls;
    errno = EIO;
    return -1;
  };
  const InstallResult result = Replace(calls);
  EXPECT_EQ(result.outcome, InstallResult::Refused);
  EXPECT_EQ(noReplaceCalls, 2);
  EXPECT_EQ(result.error.find("was not changed"), std::string::npos) << result.error;
  const size_t at = result.error.find(sets_.Folder() + ".Caves.old-");
  ASSERT_NE(at, std::string::npos) << result.error;
  EXPECT_NE(result.error.find("puts it back when it next starts"), std::string::npos) << result.error;

  const TidyResult tidy = TidySetLeftovers(sets_.Folder());
  EXPECT_EQ(tidy.putBack, std::vector<std::string>{"Caves"});
  EXPECT_EQ(sets_.Names(), std::set<std::string>{"Caves"});
  ExpectOneWholeSet(FilesOf(oldSet_));
}

TEST_F(SetReplaceTest, AnOldSetThatCannotBeRemovedIsReported) {
  for (bool swaps : {true, false}) {
    SCOPED_TRACE(swaps ? "swap" : "steps");
    fs::remove_all(sets_.Path("Caves"));
    for (const auto& [name, bytes] : FilesOf(oldSet_)) sets_.Write("Caves/" + name, bytes);
    gSwaps = swaps;
    gCrashAt = 0;
    SetInstallCalls calls = CrashingCalls();
    calls.removeTree = [](const char*) {
      errno = EACCES;
      return -1;
    };
    const InstallResult result = Replace(calls);
    ASSERT_EQ(result.outcome, InstallResult::Installed) << result.error;
    EXPECT_NE(result.note.find("cannot remove the folder " + sets_.Folder() + ".Caves."), std::string::npos) << result.note;
    EXPECT_NE(result.note.find("Permission denied"), std::string::npos) << result.note;
    ExpectOneWholeSet(FilesOf(newSet_));
    // The next run clears it.
    const TidyResult tidy = TidySetLeftovers(sets_.Folder());
    EXPECT_TRUE(tidy.problems.empty());
    EXPECT_EQ(sets_.Names(), std::set<std::string>{"Caves"});
  }
}

TEST_F(SetReplaceTest, TidyingReportsWhatItCannotRemove) {
  sets_.Write(".Gone.new-abcd1234/grid1.dat", LevelDataBytes());
  SetInstallCalls calls = kRealSetInstallCalls;
  calls.removeTree = [](const char*) {
    errno = EBUSY;
    return -1;
  };
  const TidyResult tidy = TidySetLeftovers(sets_.Folder(), calls);
  ASSERT_EQ(tidy.problems.size(), 1u);
  EXPECT_EQ(tidy.problems[0], "cannot remove the folder " + sets_.Folder() + ".Gone.new-abcd1234 (Device or resource busy)");
}

TEST_F(SetReplaceTest, TidyingTouchesOnlyTheInstallersOwnLeftovers) {
  // A set moved aside whose place is free goes back; one whose place is taken, and a half
  // unpacked set, go.
  sets_.Write(".Lost.old-0a1b2c3d/grid1.jpg", LevelPictureBytes(2));
  sets_.Write(".Lost.old-0a1b2c3d/grid1.dat", LevelDataBytes());
  sets_.Write(".Caves.old-zzzzzzzz/grid1.dat", LevelDataBytes());
  sets_.Write(".Caves.new-00000000/grid1.dat", LevelDataBytes());
  // Not the installer's: a user's hidden folder, names of the wrong form, a file and links
  // named as leftovers (a link is never followed, nor removed).
  TempFolder elsewhere;
  elsewhere.Write("keep/grid1.dat", LevelDataBytes());
  sets_.Write(".config/x", "keep");
  sets_.Write(".Caves.new-short/x", "keep");
  sets_.Write(".Caves.new-ABCDEFGH/x", "keep");
  sets_.Write(". .new-abcdefgh/x", "keep");
  sets_.Write(".Caves.old-11111111", "a file");
  fs::create_directory_symlink(elsewhere.Path("keep"), sets_.Path(".Caves.new-22222222"));
  fs::create_directory_symlink(elsewhere.Path("keep"), sets_.Path(".Linked.old-33333333"));

  const TidyResult tidy = TidySetLeftovers(sets_.Folder());
  EXPECT_EQ(tidy.putBack, std::vector<std::string>{"Lost"});
  EXPECT_TRUE(tidy.problems.empty());
  EXPECT_EQ(sets_.Names(), (std::set<std::string>{"Caves", "Lost", ".config", ".Caves.new-short", ".Caves.new-ABCDEFGH",
                                                  ". .new-abcdefgh", ".Caves.old-11111111", ".Caves.new-22222222",
                                                  ".Linked.old-33333333"}));
  EXPECT_EQ(munchy::level::ListSetFolder(sets_.Path("Lost")).levels, 1);
  EXPECT_EQ(ReadBytes(elsewhere.Path("keep/grid1.dat")), LevelDataBytes());
  EXPECT_TRUE(fs::is_symlink(sets_.Path(".Linked.old-33333333")));
}

TEST_F(SetReplaceTest, ASetMovedAsideStaysWhenALinkOrFileTookItsPlace) {
  struct Case {
    const char* what;
    void (*make)(const std::string& place);
  };
  const std::vector<Case> cases = {
      {"a dangling link", [](const std::string& place) { fs::create_symlink("/nonexistent/set", place); }},
      {"a file", [](const std::string& place) { std::ofstream(place) << "notes"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sets_.Write(".Lost.old-0a1b2c3d/grid1.dat", LevelDataBytes());
    c.make(sets_.Path("Lost"));
    const TidyResult tidy = TidySetLeftovers(sets_.Folder());
    EXPECT_TRUE(tidy.putBack.empty());
    ASSERT_EQ(tidy.problems.size(), 1u);
    EXPECT_EQ(tidy.problems[0], "the level set \"Lost\" is in " + sets_.Folder() +
                                    ".Lost.old-0a1b2c3d, and something that is no level set is in its place");
    EXPECT_EQ(ReadBytes(sets_.Path(".Lost.old-0a1b2c3d/grid1.dat")), LevelDataBytes());
    fs::remove(sets_.Path("Lost"));
    fs::remove_all(sets_.Path(".Lost.old-0a1b2c3d"));
  }
}

TEST_F(SetReplaceTest, TidyingLeavesAnInstallUnderWayAlone) {
  sets_.Write(".Caves.new-abcdefgh/grid1.dat", LevelDataBytes());
  {
    // Another copy of the program is installing: it holds the folder's lock.
    const munchy::platform::FolderLock installing(sets_.Folder(), munchy::platform::FolderLock::Wait::No);
    ASSERT_TRUE(installing.Held());
    const TidyResult tidy = TidySetLeftovers(sets_.Folder());
    EXPECT_TRUE(tidy.putBack.empty() && tidy.problems.empty());
    EXPECT_EQ(sets_.Names(), (std::set<std::string>{"Caves", ".Caves.new-abcdefgh"}));
  }
  TidySetLeftovers(sets_.Folder());
  EXPECT_EQ(sets_.Names(), std::set<std::string>{"Caves"});
}

TEST_F(SetReplaceTest, InstallsAndStartUpsAtOnceNeverLoseASet) {
  // Two copies replace the set over and over while a third starts up again and again: every
  // install succeeds, and the set ends whole, one of the two, with nothing beside it.
  const std::vector<ArchiveEntry> otherSet = GoodSetEntries("Caves", 2, "Other caves");
  files_.Write("other.zip", MakeArchive(otherSet));
  constexpr int kRounds = 6;
  std::vector<InstallResult> results(2 * kRounds);
  std::atomic<bool> stop = false;
  std::thread starts([&] {
    while (!stop) {
      TidySetLeftovers(sets_.Folder());
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  std::thread first([&] {
    for (int i = 0; i < kRounds; ++i) results[i] = Replace();
  });
  std::thread second([&] {
    for (int i = 0; i < kRounds; ++i)
      results[kRounds + i] = InstallSetArchive(files_.Path("other.zip"), sets_.Folder(), true);
  });
  first.join();
  second.join();
  stop = true;
  starts.join();
  for (const InstallResult& result : results) {
    EXPECT_EQ(result.outcome, InstallResult::Installed) << result.error;
    EXPECT_EQ(result.note, "");
  }
  EXPECT_EQ(sets_.Names(), std::set<std::string>{"Caves"});
  const auto files = FilesOf(sets_.Path("Caves"));
  EXPECT_TRUE(files == FilesOf(newSet_) || files == FilesOf(otherSet)) << files.size() << " files";
}

}  // namespace
