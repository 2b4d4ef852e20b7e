/*
 * Tests the level file code from the names on disk to the parsed content. LoadLevelData is run
 * through Load(), which starts from recognisable old values, so that whatever a failed load leaves
 * alone can be seen. SplitLevelText and ParseLevelData are tested on bytes in memory, without
 * files, and the last test sends bytes through ParseEditorData and FormatEditorData and reads them
 * again. LevelRows holds 13 rows indexed from 0, while CellAt counts columns and rows from 1.
 */
#include "level/level_file.h"
#include "platform/level_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/data_file_bytes.h"
#include "tests/support/temp_folder.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::testing;

namespace {

const std::string kFixtures = LEVEL_FIXTURES;

// A ring round the grid with a corridor through the player's start: 68 maze cells.
const LevelRows kRing = {
    "6AAAAAAAAAAAAAAAAAC", "5000000000000000005", "5000000000000000005", "5000000000000000005",
    "5000000000000000005", "5000000000000000005", "5000000000000000005", "5000000000000000005",
    "7AAAAAAAAAAAAAAAAAD", "5000000000000000005", "5000000000000000005", "5000000000000000005",
    "3AAAAAAAAAAAAAAAAA9",
};
// Rows 1, 9 and 13 are full with 19 pills each, and the other ten rows hold one at either end: 57
// + 20 = 77.
constexpr int kRingPills = 19 * 3 + 2 * 10;

// A level counts when its picture and its data file are both there, and counting goes up from 1
// until one is missing. With grid1, grid2 and grid4 complete the result is 2, because level 4 lies
// behind the gap.
TEST(CountLevels, StopsAtTheFirstNumberWithAFileMissing) {
  struct Case {
    const char* what;
    std::vector<std::string> files;
    int count;
  };
  const std::vector<Case> cases = {
      {"empty folder", {}, 0},
      {"one level", {"grid1.jpg", "grid1.dat"}, 1},
      {"gap after 2", {"grid1.jpg", "grid1.dat", "grid2.jpg", "grid2.dat", "grid4.jpg", "grid4.dat"}, 2},
      {"picture without data", {"grid1.jpg", "grid1.dat", "grid2.jpg", "grid2.dat", "grid3.jpg"}, 2},
      {"data without picture", {"grid1.jpg", "grid1.dat", "grid2.dat"}, 1},
      {"level 1 missing", {"grid2.jpg", "grid2.dat"}, 0},
      {"leading zero is not level 1", {"grid01.jpg", "grid01.dat"}, 0},
      {"upper-case extension", {"grid1.JPG", "grid1.dat"}, 0},
      {"twelve levels", {"grid1.jpg", "grid1.dat", "grid2.jpg",  "grid2.dat",  "grid3.jpg",  "grid3.dat",
                         "grid4.jpg", "grid4.dat", "grid5.jpg",  "grid5.dat",  "grid6.jpg",  "grid6.dat",
                         "grid7.jpg", "grid7.dat", "grid8.jpg",  "grid8.dat",  "grid9.jpg",  "grid9.dat",
                         "grid10.jpg", "grid10.dat", "grid11.jpg", "grid11.dat", "grid12.jpg", "grid12.dat"},
       12},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    for (const std::string& name : c.files) dir.Write(name, "x");
    EXPECT_EQ(CountLevels(dir.Folder()), c.count) << c.what;
  }
}

TEST(CountLevels, AFolderIsNotALevelFile) {
  TempFolder dir;
  dir.Write("grid1.jpg", "x");
  std::filesystem::create_directory(dir.Path("grid1.dat"));
  EXPECT_EQ(CountLevels(dir.Folder()), 0);
  // A missing folder gives 0, as an empty one does, so the result alone cannot tell them apart.
  EXPECT_EQ(CountLevels(dir.Folder() + "no such folder/"), 0);
}

// The folder must bring its closing slash, since the name is joined on directly. The number has no
// leading zeros, which agrees with CountLevels passing over grid01.
TEST(LevelBase, NamesTheLevelInDecimal) {
  EXPECT_EQ(LevelBase("/game/levels/", 1), "/game/levels/grid1");
  EXPECT_EQ(LevelBase("/game/levels/", 12), "/game/levels/grid12");
}

TEST(CellAt, ReadsColumnsOneToNineteenAndZeroBeyondAShortRow) {
  LevelRows rows = FilledRows("0000000000000000000");
  rows[0] = "123456789ABCDEF0123FFFFFF";  // 25 characters
  rows[4] = "5A";
  rows[12] = "";
  struct Case {
    int column, row;
    char code;
  };
  // Column 19 of row 1 is the last 3; column 20 gives 0 although the string holds an F there. Row
  // 5 is two characters long, so its column 3 gives 0, and so do column 0 and rows 0 and 14, which
  // lie outside the grid.
  const std::vector<Case> cases = {
      {1, 1, '1'}, {10, 1, 'A'}, {19, 1, '3'}, {1, 5, '5'},  {2, 5, 'A'},  {3, 5, '0'},
      {19, 5, '0'}, {1, 13, '0'}, {0, 1, '0'}, {20, 1, '0'}, {1, 0, '0'}, {1, 14, '0'},
  };
  for (const Case& c : cases) EXPECT_EQ(CellAt(rows, c.column, c.row), c.code) << c.column << "," << c.row;
}

TEST(CountPills, CountsEveryCharacterButZeroInColumnsOneToNineteen) {
  struct Case {
    const char* what;
    LevelRows rows;
    int pills;
  };
  LevelRows odd = FilledRows("0000000000000000000");
  // The four characters in front are not codes, yet each counts as a pill because it is not 0. The
  // F stands in column 20 and does not count, so the total is 4.
  odd[0] = " G?x000000000000000F";
  LevelRows longRows = FilledRows("0000000000000000000FFFFFF");
  LevelRows shortRows = FilledRows("F");
  LevelRows empty{};
  const std::vector<Case> cases = {
      {"all zero", FilledRows("0000000000000000000"), 0},
      {"all maze", FilledRows("FFFFFFFFFFFFFFFFFFF"), 19 * 13},
      {"ring", kRing, kRingPills},
      {"characters that are not codes", odd, 4},
      {"columns after 19 do not count", longRows, 0},
      {"short rows count what they hold", shortRows, 13},
      {"empty rows", empty, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CountPills(c.rows), c.pills) << c.what;
}

// Slashes and backslashes are both refused wherever they stand, and so are the empty name and the
// names . and .. as a whole. Other names with leading dots pass. The name with a NUL is built with
// its length of 8, because a plain literal would end at the NUL and become the acceptable x.mod.
TEST(IsBareFileName, AcceptsOnlyANameInsideTheFolder) {
  struct Case {
    std::string name;
    bool bare;
  };
  const std::vector<Case> cases = {
      {"tune.mod", true},      {"worn_all.mod", true}, {"a b.xm", true},      {"...", true},
      {".hidden.it", true},    {"", false},            {".", false},          {"..", false},
      {"../x.mod", false},     {"/etc/passwd", false}, {"sub/x.mod", false},  {"a\\b.mod", false},
      {"..\\x.mod", false},    {"C:\\x.mod", false},   {"x.mod/", false},     {std::string("x.mod\0/y", 8), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsBareFileName(c.name), c.bare) << c.name;
}

// The game's level load, from a data file; the state starts from known values.
struct Loaded {
  bool ok;
  std::string music;
  LevelRows rows;
  int pills;
};
Loaded Load(const std::string& datPath, const std::string& audioDir) {
  // Counting cannot give -7, so finding it afterwards proves that the pill count was never set.
  // Music and rows likewise start with text that the tests look for after a failed load.
  Loaded l{false, "before.mod", FilledRows("old"), -7};
  l.ok = LoadLevelData(datPath, audioDir, l.music, l.rows, l.pills);
  return l;
}

TEST(LoadLevelData, MusicLineNamesAFileInTheAudioFolderOrFallsBack) {
  TempFolder root;
  root.Write("audio/tune.mod", "module");
  root.Write("audio/notes.txt", "not music");
  root.Write("audio/sub/x.mod", "module");
  root.Write("audio/a\\b.mod", "module");
  root.Write("audio/..\\x.mod", "module");
  root.Write("x.mod", "module beside the audio folder");
  const std::string audio = root.Folder() + "audio/";
  struct Case {
    std::string line;
    std::string music;
  };
  // A name that is not bare or finds no file is replaced by kFallbackMusic, and the load still
  // succeeds. Nothing is trimmed or folded: TUNE.MOD and tune.mod with a trailing space find no
  // file, and sub exists but is a folder. The NUL case needs its length of 17, or the literal
  // would shrink to tune.mod and be accepted.
  const std::vector<Case> cases = {
      {"tune.mod", "tune.mod"},
      {"notes.txt", "notes.txt"},  // an existing file is taken even if it is not music
      {"missing.mod", kFallbackMusic},
      {"", kFallbackMusic},
      {"TUNE.MOD", kFallbackMusic},
      {"tune.mod ", kFallbackMusic},
      {"sub", kFallbackMusic},
      // Each of these names a file that exists, but not as a plain name in the audio folder.
      {"../x.mod", kFallbackMusic},
      {"/etc/passwd", kFallbackMusic},
      {root.Folder() + "audio/tune.mod", kFallbackMusic},
      {"sub/x.mod", kFallbackMusic},
      {"..", kFallbackMusic},
      {".", kFallbackMusic},
      {"a\\b.mod", kFallbackMusic},
      {"..\\x.mod", kFallbackMusic},
      {std::string("tune.mod\0../x.mod", 17), kFallbackMusic},
  };
  for (const Case& c : cases) {
    std::string data = c.line + "\r\n";
    for (const std::string& row : kRing) data += row + "\r\n";
    root.Write("level.dat", data);
    Loaded l = Load(root.Path("level.dat"), audio);
    EXPECT_TRUE(l.ok) << c.line;
    EXPECT_EQ(l.music, c.music) << c.line;
  }
}

TEST(LoadLevelData, ReadsFilesThatLoadWhole) {
  struct Case {
    const char* file;
    std::string music;
    LevelRows rows;
    int pills;
  };
  // The game keeps all 25 characters of a long row, where the editor's read cuts it to 19. The
  // pill count ignores the surplus.
  LevelRows longRow = kRing;
  longRow[2] += "FFFFFF";
  LevelRows odd = kRing;
  // Columns 5 and 6 of row 9 held maze codes before and are still not 0, so the count stays at 77.
  odd[8][4] = 'G';
  odd[8][5] = ' ';
  const std::vector<Case> cases = {
      {"good.dat", "tune.mod", kRing, kRingPills},
      {"unix_line_ends.dat", "tune.mod", kRing, kRingPills},
      {"no_final_line_end.dat", "tune.mod", kRing, kRingPills},
      {"extra_lines.dat", "tune.mod", kRing, kRingPills},
      {"long_row.dat", "tune.mod", longRow, kRingPills},
      {"all_zero.dat", "tune.mod", FilledRows("0000000000000000000"), 0},
      {"pills_odd_codes.dat", "tune.mod", odd, kRingPills},
  };
  TempFolder audio;
  // Without this file the expected music of the cases would turn into the fallback.
  audio.Write("tune.mod", "module");
  for (const Case& c : cases) {
    Loaded l = Load(kFixtures + c.file, audio.Folder());
    EXPECT_TRUE(l.ok) << c.file;
    EXPECT_EQ(l.music, c.music) << c.file;
    EXPECT_EQ(l.rows, c.rows) << c.file;
    EXPECT_EQ(l.pills, c.pills) << c.file;
  }
}

TEST(LoadLevelData, AShortRowIsKeptAsItIsAndCountsOnlyWhatItHolds) {
  TempFolder audio;
  Loaded l = Load(kFixtures + "short_and_long_rows.dat", audio.Folder());
  ASSERT_TRUE(l.ok);
  EXPECT_EQ(l.music, kFallbackMusic);
  EXPECT_EQ(l.rows[2], "50000000000");
  EXPECT_EQ(l.rows[12], "3AAAAAAAAAAAAAAAAA9123456");
  // Row 3 stops after column 11 and loses the pill in its column 19: 77 - 1 = 76. The six
  // characters past column 19 in row 13 add none.
  EXPECT_EQ(l.pills, kRingPills - 1);
}

TEST(LoadLevelData, AFailedLoadKeepsWhatItHadReplacedAndNothingElse) {
  TempFolder audio;
  audio.Write("tune.mod", "module");
  struct Case {
    const char* what;
    std::string path;
    std::string music;
    int rowsReplaced;
  };
  // A failed load is not undone. With five_rows.dat the caller ends up with the new music, new
  // rows 1 to 5 and old rows 6 to 13, so a caller that needs the old level must keep a copy.
  const std::vector<Case> cases = {
      {"file ends after row 5", kFixtures + "five_rows.dat", "tune.mod", 5},
      {"empty file", kFixtures + "empty.dat", "before.mod", 0},
      {"missing file", kFixtures + "no such file.dat", "before.mod", 0},
      {"a folder", kFixtures, "before.mod", 0},
  };
  for (const Case& c : cases) {
    Loaded l = Load(c.path, audio.Folder());
    EXPECT_FALSE(l.ok) << c.what;
    EXPECT_EQ(l.music, c.music) << c.what;
    EXPECT_EQ(l.pills, -7) << c.what << ": the pill count is set only by a complete load";
    for (int r = 0; r < 13; ++r)
      EXPECT_EQ(l.rows[static_cast<size_t>(r)], r < c.rowsReplaced ? kRing[static_cast<size_t>(r)] : "old")
          << c.what << ", row " << r + 1;
  }
}

TEST(LoadLevelData, AFileEndingRightAfterItsMusicLineReplacesOnlyTheMusic) {
  TempFolder dir;
  dir.Write("tune.mod", "module");
  dir.Write("level.dat", "tune.mod\r\n");
  // One folder serves for both level and audio, so tune.mod is found and the music is replaced
  // even though no row follows.
  Loaded l = Load(dir.Path("level.dat"), dir.Folder());
  EXPECT_FALSE(l.ok);
  EXPECT_EQ(l.music, "tune.mod");
  EXPECT_EQ(l.rows, FilledRows("old"));
  EXPECT_EQ(l.pills, -7);
}

TEST(LoadLevelData, LineEnds) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string firstRow;
  };
  const std::string rest = [] {
    std::string s;
    // These twelve rows complete the 13 and end in a bare LF, so the CR LF case also shows that
    // line ends may be mixed in one file.
    for (int r = 1; r < 13; ++r) s += "0000000000000000000\n";
    return s;
  }();
  const std::vector<Case> cases = {
      {"CR LF", "m\r\nFFF\r\n" + rest, "FFF"},
      {"bare LF", "m\nFFF\n" + rest, "FFF"},
      {"a CR alone belongs to the line", "m\nFF\rF\n" + rest, "FF\rF"},
      {"blank line is an empty row", "m\n\n" + rest, ""},
      {"CR CR LF keeps one CR", "m\nFFF\r\r\n" + rest, "FFF\r"},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    dir.Write("level.dat", c.bytes);
    Loaded l = Load(dir.Path("level.dat"), dir.Folder());
    EXPECT_TRUE(l.ok) << c.what;
    EXPECT_EQ(l.rows[0], c.firstRow) << c.what;
    EXPECT_EQ(l.rows[12], "0000000000000000000") << c.what;
  }
}

TEST(DataFileNameFor, DropsTheLastThreeCharactersAndAppendsDat) {
  struct Case {
    std::string picture, data;
  };
  // Three characters go without a look for the dot: maze.jpeg loses peg and becomes maze.jdat. A
  // name of three characters or fewer leaves just dat.
  const std::vector<Case> cases = {
      {"/home/me/levels/grid4.jpg", "/home/me/levels/grid4.dat"},
      {"grid7.jpg", "grid7.dat"},
      {"maze.jpeg", "maze.jdat"},
      {"MAZE.JPG", "MAZE.dat"},
      {"abc", "dat"},
      {"ab", "dat"},
  };
  for (const Case& c : cases) EXPECT_EQ(DataFileNameFor(c.picture), c.data) << c.picture;
}

TEST(SplitLevelText, SplitsOnceAtCrLfBareLfOrTheEnd) {
  using End = LevelText::LineEnd;
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<LevelText::Line> lines;
  };
  // A line end closes a line and does not open another, so m LF F LF gives two lines and no bytes
  // give none. Just the CR directly before an LF belongs to the line end: F CR CR LF gives the
  // text F CR with the end CrLf.
  const std::vector<Case> cases = {
      {"nothing", "", {}},
      {"CR LF", "m\r\nF\r\n", {{"m", End::CrLf}, {"F", End::CrLf}}},
      {"bare LF", "m\nF\n", {{"m", End::Lf}, {"F", End::Lf}}},
      {"no final line end", "m\r\nF", {{"m", End::CrLf}, {"F", End::EndOfBytes}}},
      {"a CR alone belongs to the line", "F\rF\n", {{"F\rF", End::Lf}}},
      {"a CR at the very end belongs to the line", "F\r", {{"F\r", End::EndOfBytes}}},
      {"CR CR LF keeps one CR", "F\r\r\n", {{"F\r", End::CrLf}}},
      {"blank lines", "\n\r\n", {{"", End::Lf}, {"", End::CrLf}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LevelText text = SplitLevelText(c.bytes);
    // A wrong count must stop here, because the loop below uses one index for both lists.
    ASSERT_EQ(text.lines.size(), c.lines.size());
    for (size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(text.lines[i].text, c.lines[i].text) << "line " << i + 1;
      EXPECT_EQ(text.lines[i].end, c.lines[i].end) << "line " << i + 1;
    }
  }
}

TEST(SplitLevelText, MusicAndRowsAreTheFirstFourteenLines) {
  struct Case {
    const char* what;
    int lines;
    int rowsHeld;
  };
  // Lines after the 14th stay in lines but are not rows: 20 lines hold 13 rows. With no line at
  // all RowsHeld is 0, not -1.
  const std::vector<Case> cases = {{"empty", 0, 0}, {"music only", 1, 0}, {"five rows", 6, 5},
                                   {"whole", 14, 13}, {"extra lines", 20, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes;
    for (int i = 0; i < c.lines; ++i) bytes += "L" + std::to_string(i) + "\r\n";
    const LevelText text = SplitLevelText(bytes);
    EXPECT_EQ(static_cast<int>(text.lines.size()), c.lines);
    EXPECT_EQ(text.RowsHeld(), c.rowsHeld);
    EXPECT_EQ(text.Music(), c.lines > 0 ? "L0" : "");
    // L0 is the music, so row index r is line r + 1 and Row(0) is L1. With 6 lines, Row(5) to
    // Row(12) give an empty text, as do the indexes outside 0 to 12.
    for (int r = 0; r < 13; ++r) EXPECT_EQ(text.Row(r), r < c.rowsHeld ? "L" + std::to_string(r + 1) : "") << r;
    EXPECT_EQ(text.Row(-1), "");
    EXPECT_EQ(text.Row(13), "");
  }
}

TEST(ParseLevelData, AsksAboutTheMusicOnlyForABareName) {
  struct Case {
    std::string line;
    bool exists;
    std::string music;
  };
  const std::vector<Case> cases = {
      {"tune.mod", true, "tune.mod"},
      {"tune.mod", false, kFallbackMusic},
      {"", true, kFallbackMusic},
      {"../tune.mod", true, kFallbackMusic},
      {"/etc/passwd", true, kFallbackMusic},
      {"..", true, kFallbackMusic},
  };
  for (const Case& c : cases) {
    std::vector<std::string> asked;
    // Takes the place of a look into the audio folder and notes each name it is asked about.
    const MusicFileExists exists = [&](const std::string& name) {
      asked.push_back(name);
      return c.exists;
    };
    std::string music;
    LevelRows rows;
    int pills = 0;
    std::string reason;
    ASSERT_TRUE(ParseLevelData(DataFileBytes(c.line, FilledRows("F")), exists, music, rows, pills, reason)) << c.line;
    EXPECT_EQ(music, c.music) << c.line;
    EXPECT_EQ(pills, 13) << c.line;
    // A refused name must not reach the callback at all, even where the callback would answer yes.
    if (!IsBareFileName(c.line)) {
      EXPECT_TRUE(asked.empty()) << c.line;
    }
  }
}

TEST(ParseEditorData, WhatItReadsIsWrittenBackToTheSameBytesAndReadTheSame) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Where a CR ends the file, row 1 reads as 12 CR. Written with its line end it becomes 12 CR CR
  // LF, and the next reading takes off just the last CR and the LF, so the row is the same again.
  const std::vector<Case> cases = {
      {"as the editor writes", DataFileBytes("tune.mod", FilledRows("FFFFFFFFFFFFFFFFFFF"))},
      {"rows cut to 19", DataFileBytes("tune.mod", FilledRows(std::string(25, 'A')))},
      {"a CR that ends the file", "m\r\n12\r"},
      {"a CR before CR LF", "m\r\r\nF\r\r\n"},
      {"nothing at all", ""},
      {"bytes that are no codes", std::string("\0\xff m\n\x01\x02", 7)},
  };
  for (const Case& c : cases) {
    std::string music;
    LevelRows rows;
    ParseEditorData(c.bytes, music, rows);
    std::string written;
    std::string reason;
    ASSERT_TRUE(FormatEditorData(music, rows, written, reason)) << c.what << ": " << reason;
    std::string music2;
    LevelRows rows2;
    ParseEditorData(written, music2, rows2);
    // The second reading is compared with the first, because the bytes can differ: rows of 25
    // characters are written back with 19.
    EXPECT_EQ(music2, music) << c.what;
    EXPECT_EQ(rows2, rows) << c.what;
  }
}

}  // namespace
