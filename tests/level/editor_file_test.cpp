/*
 * Tests how the editor reads and saves a level data file, which is a music line followed by 13
 * rows. ReadEditorDataFile accepts short and incomplete files, and what WriteEditorDataFile saves
 * is compared byte for byte with DataFileBytes. Several save tests also list the folder, so that a
 * helper file left behind would show. Failures are provoked both with the calls that WriteFaults
 * supplies and with real obstacles on disk, and the old content must survive them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "level/level_file.h"
#include "platform/file_io.h"
#include "platform/level_files.h"
#include "tests/support/data_file_bytes.h"
#include "tests/support/temp_folder.h"
#include "tests/support/file_faults.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::testing;

namespace {

const std::string kFixtures = LEVEL_FIXTURES;
const std::string kZeroRow = "0000000000000000000";

// A level with maze cells along the border and across row 9; rows[0], rows[8] and rows[12] are
// rows 1, 9 and 13. Each row has exactly 19 characters, so the editor's reading has nothing to
// cut.
LevelRows Ring() {
  LevelRows rows = FilledRows("5000000000000000005");
  rows[0] = "6AAAAAAAAAAAAAAAAAC";
  rows[8] = "7AAAAAAAAAAAAAAAAAD";
  rows[12] = "3AAAAAAAAAAAAAAAAA9";
  return rows;
}

TEST(ReadEditorDataFile, KeepsTheFirstNineteenCharactersOfEachRow) {
  struct Case {
    const char* file;
    std::string music;
    LevelRows rows;
  };
  // Row 3 has 11 characters and is expected back unpadded, since filling up is the separate job of
  // PaddedRow. Rows of 25 characters are expected cut, so plain Ring() is the right result for
  // long_row.dat.
  LevelRows shortAndLong = Ring();
  shortAndLong[2] = "50000000000";
  LevelRows fiveRows = Ring();
  // A file that ends after row 5 still reads as a success, with rows 6 to 13 empty. The game's
  // LoadLevelData refuses the same file.
  for (size_t r = 5; r < 13; ++r) fiveRows[r] = "";
  const std::vector<Case> cases = {
      {"good.dat", "tune.mod", Ring()},
      {"unix_line_ends.dat", "tune.mod", Ring()},
      {"no_final_line_end.dat", "tune.mod", Ring()},
      {"extra_lines.dat", "tune.mod", Ring()},
      {"long_row.dat", "tune.mod", Ring()},
      {"short_and_long_rows.dat", "tune.mod", shortAndLong},
      {"five_rows.dat", "tune.mod", fiveRows},
      {"empty.dat", "", LevelRows{}},
  };
  for (const Case& c : cases) {
    // Music and rows start with other values, so a field that the read left untouched would fail
    // the comparison, for example the empty music of empty.dat.
    std::string music = "before";
    LevelRows rows = FilledRows("before");
    std::string error;
    EXPECT_TRUE(ReadEditorDataFile(kFixtures + c.file, music, rows, error)) << c.file << ": " << error;
    EXPECT_EQ(music, c.music) << c.file;
    EXPECT_EQ(rows, c.rows) << c.file;
  }
}

TEST(ReadEditorDataFile, TheMusicLineIsReadWhole) {
  TempFolder dir;
  const std::string music = "  my song (final) ../v2.xm  ";
  dir.Write("level.dat", DataFileBytes(music, Ring()));
  std::string got;
  LevelRows rows;
  std::string error;
  ASSERT_TRUE(ReadEditorDataFile(dir.Path("level.dat"), got, rows, error)) << error;
  EXPECT_EQ(got, music);
}

TEST(ReadEditorDataFile, AFileThatCannotBeReadLeavesTheDocumentAlone) {
  TempFolder dir;
  // A folder with a .dat name exists but cannot be read as a file, which is a different failure
  // from a missing path.
  std::filesystem::create_directory(dir.Path("folder.dat"));
  const std::vector<std::string> paths = {dir.Path("missing.dat"), dir.Path("folder.dat")};
  for (const std::string& path : paths) {
    std::string music = "kept";
    LevelRows rows = FilledRows("kept");
    std::string error;
    EXPECT_FALSE(ReadEditorDataFile(path, music, rows, error)) << path;
    EXPECT_FALSE(error.empty()) << path;
    EXPECT_EQ(music, "kept") << path;
    EXPECT_EQ(rows, FilledRows("kept")) << path;
  }
}

// Zeros are added on the right, so the held characters keep their columns: 5A becomes 5A and 17
// zeros. The 25-character row loses its last six.
TEST(PaddedRow, PadsWithZeroOrCutsToNineteen) {
  struct Case {
    std::string row, padded;
  };
  const std::vector<Case> cases = {
      {"", kZeroRow},
      {"5A", "5A00000000000000000"},
      {"3AAAAAAAAAAAAAAAAA9", "3AAAAAAAAAAAAAAAAA9"},
      {"3AAAAAAAAAAAAAAAAA9123456", "3AAAAAAAAAAAAAAAAA9"},
  };
  for (const Case& c : cases) EXPECT_EQ(PaddedRow(c.row), c.padded) << c.row;
}

TEST(WriteEditorDataFile, WritesTheMusicLineThenTheRowsAsHeldEachEndedByCrLf) {
  struct Case {
    const char* what;
    std::string music;
    LevelRows rows;
  };
  LevelRows shortRows = Ring();
  // Saving does not pad: row 5 goes out as the two characters 50 and a line end.
  shortRows[4] = "50";
  const std::vector<Case> cases = {
      {"new level", "", FilledRows(kZeroRow)},
      {"ring", "tune.mod", Ring()},
      {"short row as held", "tune.mod", shortRows},
      {"music with spaces", "my tune.xm", Ring()},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    std::string error;
    ASSERT_TRUE(WriteEditorDataFile(dir.Path("grid1.dat"), c.music, c.rows, error)) << c.what << ": " << error;
    EXPECT_EQ(ReadBytes(dir.Path("grid1.dat")), DataFileBytes(c.music, c.rows)) << c.what;
    EXPECT_EQ(dir.Names(), std::set<std::string>{"grid1.dat"}) << c.what;
  }
  // A full level is 275 bytes plus its music line.
  TempFolder dir;
  std::string error;
  // 13 rows of 19 characters with CR LF make 273 bytes, the music line's own CR LF makes 275, and
  // tune.mod adds 8: 283.
  ASSERT_TRUE(WriteEditorDataFile(dir.Path("grid1.dat"), "tune.mod", Ring(), error));
  EXPECT_EQ(std::filesystem::file_size(dir.Path("grid1.dat")), 275u + 8u);
}

TEST(WriteEditorDataFile, WhatIsWrittenReadsBackTheSame) {
  TempFolder dir;
  LevelRows rows = Ring();
  rows[3] = "5000000006C00000005";
  std::string error;
  ASSERT_TRUE(WriteEditorDataFile(dir.Path("a.dat"), "tune.mod", rows, error)) << error;
  std::string music;
  LevelRows back;
  ASSERT_TRUE(ReadEditorDataFile(dir.Path("a.dat"), music, back, error)) << error;
  EXPECT_EQ(music, "tune.mod");
  EXPECT_EQ(back, rows);
  // A long row read by the editor is written back as 19 characters.
  ASSERT_TRUE(ReadEditorDataFile(kFixtures + "long_row.dat", music, back, error)) << error;
  ASSERT_TRUE(WriteEditorDataFile(dir.Path("b.dat"), music, back, error)) << error;
  EXPECT_EQ(ReadBytes(dir.Path("b.dat")), DataFileBytes("tune.mod", Ring()));
}

TEST(WriteEditorDataFile, ReplacesAnOldFileWhole) {
  TempFolder dir;
  // 4000 bytes is longer than the 283 written, so an overwrite that did not shorten the file would
  // leave a tail of x.
  dir.Write("grid1.dat", std::string(4000, 'x'));
  ::chmod(dir.Path("grid1.dat").c_str(), 0640);
  std::string error;
  ASSERT_TRUE(WriteEditorDataFile(dir.Path("grid1.dat"), "tune.mod", Ring(), error)) << error;
  EXPECT_EQ(ReadBytes(dir.Path("grid1.dat")), DataFileBytes("tune.mod", Ring()));
  EXPECT_EQ(dir.Names(), std::set<std::string>{"grid1.dat"});
  struct stat st {};
  ASSERT_EQ(::stat(dir.Path("grid1.dat").c_str(), &st), 0);
  // The mask drops the file type bits of st_mode and leaves the permission bits to compare with
  // 0640.
  EXPECT_EQ(st.st_mode & 07777, 0640u) << "the saved file keeps the old file's permissions";
}

TEST(WriteEditorDataFile, SavingThroughALinkReplacesTheFileItPointsTo) {
  TempFolder dir;
  dir.Write("real.dat", "old");
  std::filesystem::create_symlink("real.dat", dir.Path("link.dat"));
  std::string error;
  ASSERT_TRUE(WriteEditorDataFile(dir.Path("link.dat"), "tune.mod", Ring(), error)) << error;
  // Renaming a new file onto link.dat itself would turn the link into a plain file and leave
  // real.dat old, so the save has to follow the link to its target.
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Path("link.dat")));
  EXPECT_EQ(ReadBytes(dir.Path("real.dat")), DataFileBytes("tune.mod", Ring()));
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"link.dat", "real.dat"}));
}

TEST(WriteEditorDataFile, AFailingSaveLeavesTheOldFileByteForByte) {
  // An old file with every byte value, so that any rewrite or truncation shows.
  std::string old;
  for (int i = 0; i < 256; ++i) old.push_back(static_cast<char>(i));
  old += DataFileBytes("old.mod", Ring());
  for (const WriteFault& fault : WriteFaults()) {
    SCOPED_TRACE(fault.step);
    TempFolder dir;
    dir.Write("grid1.dat", old);
    std::string error;
    EXPECT_FALSE(WriteEditorDataFile(dir.Path("grid1.dat"), "new.mod", FilledRows(kZeroRow), error, fault.calls));
    // The message must hold the path that was passed in, so that it tells which file was not
    // saved.
    EXPECT_NE(error.find(dir.Path("grid1.dat")), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(dir.Path("grid1.dat")), old);
    // The old file stands alone: whatever the save created before the failing step must be gone
    // again.
    EXPECT_EQ(dir.Names(), std::set<std::string>{"grid1.dat"});
  }
}

TEST(WriteEditorDataFile, AFailingFirstSaveLeavesNoFileAtAll) {
  for (const WriteFault& fault : WriteFaults()) {
    SCOPED_TRACE(fault.step);
    TempFolder dir;
    std::string error;
    EXPECT_FALSE(WriteEditorDataFile(dir.Path("grid1.dat"), "new.mod", Ring(), error, fault.calls));
    // With no old file to keep, not even a partly written grid1.dat may remain.
    EXPECT_TRUE(dir.Names().empty());
  }
}

TEST(WriteEditorDataFile, RealFailuresReportAndLeaveNothingBehind) {
  TempFolder dir;
  std::filesystem::create_directory(dir.Path("level.dat"));
  // The file inside makes the folder non-empty and shows afterwards that the folder was neither
  // replaced nor emptied.
  dir.Write("level.dat/inside", "kept");
  struct Case {
    const char* what;
    std::string path;
  };
  const std::vector<Case> cases = {
      {"folder missing", dir.Path("no such folder/grid1.dat")},
      {"target is a folder", dir.Path("level.dat")},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(WriteEditorDataFile(c.path, "tune.mod", Ring(), error)) << c.what;
    EXPECT_NE(error.find(c.path), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(dir.Names(), std::set<std::string>{"level.dat"}) << c.what;
    EXPECT_EQ(ReadBytes(dir.Path("level.dat/inside")), "kept") << c.what;
  }
}

TEST(WriteEditorDataFile, ALineBreakInsideALineIsRefusedAndTheOldFileKept) {
  LevelRows brokenRow = Ring();
  brokenRow[6] = "500000000\n000000005";
  struct Case {
    const char* what;
    std::string music;
    LevelRows rows;
  };
  // A written LF would be read back as a line end and shift the rows: the first music name would
  // return as new, with line.mod as row 1. The second would return as tune.mod, but followed by an
  // empty row 1.
  const std::vector<Case> cases = {
      {"music name", "new\nline.mod", Ring()},
      {"music name ending in a line break", "tune.mod\n", Ring()},
      {"row", "tune.mod", brokenRow},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    dir.Write("grid1.dat", "old bytes");
    std::string error;
    EXPECT_FALSE(WriteEditorDataFile(dir.Path("grid1.dat"), c.music, c.rows, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_EQ(ReadBytes(dir.Path("grid1.dat")), "old bytes") << c.what;
    EXPECT_EQ(dir.Names(), std::set<std::string>{"grid1.dat"}) << c.what;
  }
  // A carriage return alone reads back as it was written.
  TempFolder dir;
  std::string error, music;
  LevelRows back;
  // A CR ends a line only together with an LF right after it, so one in the middle of the name
  // needs no refusal.
  ASSERT_TRUE(WriteEditorDataFile(dir.Path("a.dat"), "odd\rname.mod", Ring(), error)) << error;
  ASSERT_TRUE(ReadEditorDataFile(dir.Path("a.dat"), music, back, error)) << error;
  EXPECT_EQ(music, "odd\rname.mod");
  EXPECT_EQ(back, Ring());
}

}  // namespace

// The installer's plain writes into a fresh folder: a new file only, never one that is there.
TEST(WriteNewFile, WritesANewFileAndNeverReplacesOne) {
  TempFolder folder;
  std::string error;
  ASSERT_TRUE(munchy::platform::WriteNewFile(folder.Path("a.dat"), "new", error)) << error;
  EXPECT_EQ(ReadBytes(folder.Path("a.dat")), "new");
  EXPECT_FALSE(munchy::platform::WriteNewFile(folder.Path("a.dat"), "other", error));
  // The message joins the path with the system's own text for a file that is already there.
  EXPECT_NE(error.find("Cannot write " + folder.Path("a.dat") + ": File exists"), std::string::npos) << error;
  EXPECT_EQ(ReadBytes(folder.Path("a.dat")), "new");
  EXPECT_TRUE(munchy::platform::FlushFileSystemOf(folder.Folder(), error)) << error;
  EXPECT_FALSE(munchy::platform::FlushFileSystemOf(folder.Path("none"), error));
}
