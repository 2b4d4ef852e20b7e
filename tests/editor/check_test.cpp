// "MunED --check": the checker over data files, and the program run with no display.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "editor/document/editor_command_line.h"
#include "level/level_file.h"
#include "tests/support/temp_folder.h"

using namespace munchy::level;
using namespace munchy::editor;

namespace {

// No separator is added, so LEVEL_FIXTURES has to end with a slash. The tests search the output
// for this same string, so the checker must print a path just as it was given.
std::string Fixture(const std::string& name) { return std::string(LEVEL_FIXTURES) + name; }

TEST(EditorCheck, PrintsOneLineAProblemAndFailsOnlyOnErrors) {
  struct Case {
    const char* file;
    int status;
    // A case may name fewer lines than it counts: not_a_code.dat names one of its 3, and lineCount
    // still catches a line too many or too few.
    std::vector<std::string> lines;  // some of the lines, word for word, after the file name
    size_t lineCount;
  };
  const std::vector<Case> cases = {
      {"good.dat", 0, {}, 0},
      {"one_way.dat", 0,
       {"column 18, row 9: opens right, but the cell to its right does not open left: a one-way passage (warning)"},
       1},
      {"long_row.dat", 0, {"row 3: the row holds 25 characters; those after the 19th are ignored (warning)"}, 1},
      {"dead_end.dat", 1, {"column 8, row 8: opens only down: a dead end, and a ghost never turns back"}, 1},
      {"not_a_code.dat", 1, {"column 5, row 9: \"G\" is not a cell code (0 to 9 or A to F)"}, 3},
      {"five_rows.dat", 1, {"the file ends after row 5; a level has 13 rows"}, 1},
      {"empty.dat", 1, {"the file is empty; it needs a music line and 13 rows"}, 1},
      {"no_such_file.dat", 1, {"the file does not exist"}, 1},
  };
  for (const Case& c : cases) {
    // A new stream for each file keeps one file's lines out of the next one's count.
    std::ostringstream out;
    const int status = CheckDataFiles({Fixture(c.file)}, out);
    EXPECT_EQ(status, c.status) << c.file << "\n" << out.str();
    const std::string text = out.str();
    // Counting newlines means a file without problems must print nothing at all, as good.dat does
    // with 0.
    EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')), c.lineCount) << text;
    for (const std::string& line : c.lines)
      EXPECT_NE(text.find(Fixture(c.file) + ": " + line + "\n"), std::string::npos) << text;
  }
}

TEST(EditorCheck, OneBadFileAmongGoodOnesFailsTheRun) {
  TempFolder folder;
  // The file x inside makes "a folder.dat" a directory, though its name ends like a data file's.
  folder.Write("a folder.dat/x", "");
  std::ostringstream out;
  // The folder stands between two files that pass, so the one_way.dat line below proves that the
  // check goes on after a failure, while the status stays 1.
  EXPECT_EQ(CheckDataFiles({Fixture("good.dat"), folder.Path("a folder.dat"), Fixture("one_way.dat")}, out), 1);
  EXPECT_NE(out.str().find(folder.Path("a folder.dat") + ": a folder, not a level data file\n"), std::string::npos);
  EXPECT_NE(out.str().find(Fixture("one_way.dat") + ": column 18"), std::string::npos);
}

// A pipe or a huge file in a level's place is refused at once, never waited on or read whole.
TEST(EditorCheck, RefusesPipesAndHugeFilesWithoutReadingThem) {
  TempFolder folder;
  // Nothing ever writes to this pipe, so an ordinary blocking open for reading would hang the test
  // instead of failing it.
  ASSERT_EQ(::mkfifo(folder.Path("pipe.dat").c_str(), 0644), 0);
  // One byte over the cap is the smallest size that has to be refused.
  folder.Write("huge.dat", std::string(kLevelFileCap + 1, 'F'));
  std::ostringstream out;
  EXPECT_EQ(CheckDataFiles({folder.Path("pipe.dat"), folder.Path("huge.dat")}, out), 1);
  EXPECT_NE(out.str().find(folder.Path("pipe.dat") + ": not a regular file\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find(folder.Path("huge.dat") + ": the file is larger than 65536 bytes"), std::string::npos)
      << out.str();
}

// The program itself, with no display and no platform chosen: it must not need one.
TEST(EditorCheck, ProgramChecksWithoutADisplay) {
  struct Case {
    std::string args;
    int status;
    std::string expected;  // part of the output
  };
  const std::vector<Case> cases = {
      {"--check " + Fixture("good.dat") + " " + Fixture("one_way.dat"), 0, "one_way.dat: column 18, row 9"},
      {"--check " + Fixture("dead_end.dat"), 1, "dead_end.dat: column 8, row 8: opens only down"},
      {"--check", 2, "needs at least one level data file"},
      {"--version", 0, "MunED"},
      {"--help", 0, "--check"},
      {"--bogus --check", 1, "Unknown option"},
  };
  for (const Case& c : cases) {
    // The variables are unset for the child alone. popen captures only standard output, so 2>&1
    // brings in messages written to standard error.
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + std::string(RUN_DIR) + "MunED " + c.args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    // The output is read to its end first, so the program cannot block on a full pipe while pclose
    // waits for it.
    const int status = pclose(pipe);
    // WEXITSTATUS has a meaning only after a normal exit; a program ended by a signal stops the
    // test here.
    ASSERT_TRUE(WIFEXITED(status)) << c.args;
    EXPECT_EQ(WEXITSTATUS(status), c.status) << c.args << "\n" << output;
    EXPECT_NE(output.find(c.expected), std::string::npos) << c.args << "\n" << output;
  }
}

}  // namespace
