// The capped reads of platform/: a level file up to its size cap and never past it (a sparse file
// of a gigabyte, a pipe, /dev/zero), the start of a file of any size, and the readers of the game
// and the editor refusing a file over the cap with nothing replaced.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "level/level_file.h"
#include "platform/file_io.h"
#include "platform/level_files.h"
#include "tests/support/data_file_bytes.h"
#include "tests/support/temp_folder.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::testing;

namespace {

const std::string kTooLarge = "larger than 65536 bytes; a level file is under 400 bytes";

// A file of the given size whose bytes were never written: it holds no line feed at all.
void MakeSparse(const std::string& path, off_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, size), 0);
  ::close(fd);
}

TEST(ReadLevelFileBytes, TakesAFileUpToTheCapAndRefusesALargerOne) {
  TempFolder dir;
  const std::string level = DataFileBytes("m", FilledRows("F"));
  const std::string atCap = level + std::string(kLevelFileCap - level.size(), 'x');
  dir.Write("at_cap.dat", atCap);
  dir.Write("over_cap.dat", atCap + "y");
  dir.Write("small.dat", "abc");
  MakeSparse(dir.Path("gigabyte.dat"), off_t{1} << 30);
  std::filesystem::create_directory(dir.Path("folder.dat"));
  ASSERT_EQ(::mkfifo(dir.Path("pipe.dat").c_str(), 0644), 0);

  struct Case {
    std::string file;
    FileFault fault;
    size_t size;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {dir.Path("small.dat"), FileFault::None, 3, ""},
      {dir.Path("at_cap.dat"), FileFault::None, kLevelFileCap, ""},
      {dir.Path("over_cap.dat"), FileFault::TooLarge, 0, kTooLarge},
      {dir.Path("gigabyte.dat"), FileFault::TooLarge, 0, kTooLarge},
      // Only regular files are read: an endless device, or a pipe that nobody writes to,
      // would otherwise hold the program up.
      {"/dev/zero", FileFault::NotAFile, 0, "not a regular file"},
      {dir.Path("pipe.dat"), FileFault::NotAFile, 0, "not a regular file"},
      {dir.Path("missing.dat"), FileFault::Missing, 0, "No such file or directory"},
      {dir.Path("folder.dat"), FileFault::Folder, 0, "a folder, not a file"},
  };
  for (const Case& c : cases) {
    std::string bytes = "stale";
    std::string reason;
    EXPECT_EQ(ReadLevelFileBytes(c.file, bytes, reason), c.fault) << c.file;
    EXPECT_EQ(bytes.size(), c.size) << c.file;
    if (c.fault != FileFault::None) {
      EXPECT_EQ(reason, c.reason) << c.file;
    }
  }
}

// The start of a file, for a folder's list that needs a file's first lines only: a file of any
// size gives them at once, and what is not a regular file where it lies is refused as a capped
// read refuses it.
TEST(ReadFileStartNoLink, GivesTheFirstBytesOfAFileOfAnySize) {
  TempFolder dir;
  dir.Write("small.replay", "abc");
  dir.Write("large.replay", std::string(100, 'a') + std::string(100, 'b'));
  MakeSparse(dir.Path("sixteen.replay"), off_t{16} << 30);
  std::filesystem::create_symlink(dir.Path("small.replay"), dir.Path("link.replay"));
  ASSERT_EQ(::mkfifo(dir.Path("pipe.replay").c_str(), 0644), 0);
  struct Case {
    std::string file;
    FileFault fault;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {dir.Path("small.replay"), FileFault::None, "abc"},
      {dir.Path("large.replay"), FileFault::None, std::string(100, 'a')},
      {dir.Path("sixteen.replay"), FileFault::None, std::string(100, '\0')},
      {dir.Path("link.replay"), FileFault::NotAFile, ""},
      {dir.Path("pipe.replay"), FileFault::NotAFile, ""},
      {dir.Path("missing.replay"), FileFault::Missing, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string bytes = "stale", reason;
    EXPECT_EQ(ReadFileStartNoLink(c.file, 100, bytes, reason), c.fault) << reason;
    EXPECT_EQ(bytes, c.bytes);
  }
}

TEST(LoadLevelData, AFileOverTheCapFailsWithItsReasonAndReplacesNothing) {
  TempFolder dir;
  dir.Write("tune.mod", "module");
  // A good level followed by one line far too long to be a row.
  dir.Write("long.dat", DataFileBytes("tune.mod", FilledRows("FFFFFFFFFFFFFFFFFFF")) + std::string(kLevelFileCap, 'F'));
  MakeSparse(dir.Path("gigabyte.dat"), off_t{1} << 30);
  for (const char* name : {"long.dat", "gigabyte.dat"}) {
    std::string music = "before.mod";
    LevelRows rows = FilledRows("old");
    int pills = -7;
    std::string reason;
    EXPECT_FALSE(LoadLevelData(dir.Path(name), dir.Folder(), music, rows, pills, reason)) << name;
    EXPECT_EQ(reason, "the data file is " + kTooLarge) << name;
    EXPECT_EQ(music, "before.mod") << name;
    EXPECT_EQ(rows, FilledRows("old")) << name;
    EXPECT_EQ(pills, -7) << name;
  }
}

TEST(LoadLevelData, TheReasonSaysWhatWentWrong) {
  TempFolder dir;
  dir.Write("three.dat", "m\r\nF\r\nF\r\n");
  dir.Write("empty.dat", "");
  std::filesystem::create_directory(dir.Path("folder.dat"));
  struct Case {
    const char* file;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"missing.dat", "the data file is missing"},
      {"folder.dat", "the data file is not a file"},
      {"three.dat", "the data file has 3 of its 14 lines"},
      {"empty.dat", "the data file has 0 of its 14 lines"},
  };
  for (const Case& c : cases) {
    std::string music;
    LevelRows rows;
    int pills = 0;
    std::string reason;
    EXPECT_FALSE(LoadLevelData(dir.Path(c.file), dir.Folder(), music, rows, pills, reason)) << c.file;
    EXPECT_EQ(reason, c.reason) << c.file;
  }
}

TEST(ReadEditorDataFile, AFileOverTheCapIsRefusedAndTheDocumentKept) {
  TempFolder dir;
  MakeSparse(dir.Path("gigabyte.dat"), off_t{1} << 30);
  std::string music = "kept";
  LevelRows rows = FilledRows("kept");
  std::string error;
  EXPECT_FALSE(ReadEditorDataFile(dir.Path("gigabyte.dat"), music, rows, error));
  EXPECT_EQ(error, "Cannot read " + dir.Path("gigabyte.dat") + ": it is " + kTooLarge);
  EXPECT_EQ(music, "kept");
  EXPECT_EQ(rows, FilledRows("kept"));
}

}  // namespace
