// "MunED --check DIR": a whole set checked from a shell; its findings, which are errors, and the
// program's exit status.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "editor/document/set_check.h"
#include "tests/support/temp_folder.h"

using namespace munchy::editor;

namespace {

// Writes small set folders to disk from pairs of name and bytes, runs the set check over each, and
// compares the report with the exact text expected. Fixture and GoodLevel supply the level bytes,
// and LinesOf cuts the report into findings and a closing summary. The first two tests walk tables
// of cases, the second adding links, pipes and folders after the plain files. The third looks for
// control characters in the report, and the last runs the built program through a shell to see its
// exit status.
std::string Fixture(const std::string& name) { return ReadBytes(std::string(LEVEL_FIXTURES) + name); }

// A good level naming the tune "tune.mod", and the same with another tune.
std::string GoodLevel(const std::string& tune = "tune.mod") {
  // The tune is the first line of a data file, ended by CR LF, and everything from that CR LF on
  // is kept. So "tune.mod" plus the rest gives the same level under another tune. A fixture
  // without a CR LF would make find return npos, and substr would throw.
  const std::string good = Fixture("good.dat");
  return tune + good.substr(good.find("\r\n"));
}

// getline drops the newline that ends the text, so a report of three lines gives three entries and
// no empty one at the end. An empty text gives an empty vector, which callers must rule out before
// they take back().
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(SetCheck, FindsWhatKeepsASetFromPlayingWhole) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // name, bytes
    // 1 as soon as there is one error. Warnings alone leave it at 0, as in the case with four of
    // them.
    int status;
    // The order counts, since the whole list is compared at once. A finding about the folder
    // itself starts with ": ", because the folder's name is put straight in front of it.
    std::vector<std::string> findings;  // every line but the summary, after "DIR"
    std::string summary;                // the last line, after "DIR: "
    // The default lets a case leave out this last field. It is also the name the report shows when
    // set.txt gives none, hence the set "set" in some summaries.
    std::string folder = "set";         // beside the game's audio folder
  };
  // Names "tune.mod", so a case that uses it also writes that file into the set; without it a tune
  // warning would join the expected findings.
  const std::string good = GoodLevel();
  const std::string described = "name=Caves\nauthor=Ann\ntext=Dark.\n";
  // Levels count from 1 up to the first one that lacks a file. With levels 1 and 3 whole and only
  // the picture of 4, one level plays and 3 and 4 give one error each, however many files each
  // has.
  std::vector<Case> cases = {
      {"a clean set, its tune in its own folder",
       {{"set.txt", described}, {"grid1.jpg", "p"}, {"grid1.dat", good}, {"grid2.jpg", "p"}, {"grid2.dat", good},
        {"tune.mod", "m"}},
       0, {}, "the set \"Caves\" plays 2 levels; 0 errors, 0 warnings"},
      {"a clean set, its tune in the game's audio folder",
       {{"set.txt", described}, {"grid1.jpg", "p"}, {"grid1.dat", GoodLevel("shipped.mod")}},
       0, {}, "the set \"Caves\" plays 1 level; 0 errors, 0 warnings"},
      {"a gap: level 2 is missing, so 3 and 4 are never played",
       {{"set.txt", described}, {"grid1.jpg", "p"}, {"grid1.dat", good}, {"grid3.jpg", "p"}, {"grid3.dat", good},
        {"grid4.jpg", "p"}, {"tune.mod", "m"}},
       1,
       {"grid3.jpg and grid3.dat: never played: the game plays levels 1 to 1 and stops at level 2, as grid2.jpg "
        "and grid2.dat are missing",
        "grid4.jpg: never played: the game plays levels 1 to 1 and stops at level 2, as grid2.jpg and grid2.dat are "
        "missing; grid4.dat is missing too"},
       "the set \"Caves\" plays 1 level; 2 errors, 0 warnings"},
      {"a picture without its data file after the last level",
       {{"set.txt", described}, {"grid1.jpg", "p"}, {"grid1.dat", good}, {"grid2.jpg", "p"}, {"tune.mod", "m"}},
       1, {"grid2.jpg: the picture has no data file grid2.dat beside it, so level 2 is never played"},
       "the set \"Caves\" plays 1 level; 1 error, 0 warnings"},
      {"a data file without its picture, checked all the same",
       {{"set.txt", described}, {"grid1.dat", Fixture("dead_end.dat")}},
       1,
       {"grid1.dat: column 8, row 8: opens only down: a dead end, and a ghost never turns back",
        "grid1.dat: the data file has no picture grid1.jpg beside it, so level 1 is never played"},
       "the set \"Caves\" plays 0 levels; 2 errors, 0 warnings"},
      {"a level the checker fails",
       {{"set.txt", described}, {"grid1.jpg", "p"}, {"grid1.dat", GoodLevel("shipped.mod")}, {"grid2.jpg", "p"},
        {"grid2.dat", Fixture("dead_end.dat")}, {"tune.mod", "m"}},
       1, {"grid2.dat: column 8, row 8: opens only down: a dead end, and a ghost never turns back"},
       "the set \"Caves\" plays 2 levels; 1 error, 0 warnings"},
      {"warnings only: a tune nowhere, a tune outside, a one-way passage, no set.txt",
       {{"grid1.jpg", "p"}, {"grid1.dat", GoodLevel("gone.mod")}, {"grid2.jpg", "p"},
        {"grid2.dat", GoodLevel("../audio/shipped.mod")}, {"grid3.jpg", "p"}, {"grid3.dat", Fixture("one_way.dat")},
        {"tune.mod", "m"}},
       0,
       {"set.txt: there is no description file: the set is shown as \"set\", with no author (warning)",
        "grid1.dat: the tune \"gone.mod\" is neither in the set's folder nor in the game's audio folder "
        "(AUDIO/); the game plays worn_all.mod instead (warning)",
        "grid2.dat: the tune \"../audio/shipped.mod\" is not a plain file name, and the game looks for tunes only in "
        "the set's folder and its own audio folder; the game plays worn_all.mod instead (warning)",
        "grid3.dat: column 18, row 9: opens right, but the cell to its right does not open left: a one-way passage "
        "(warning)"},
       "the set \"set\" plays 3 levels; 0 errors, 4 warnings"},
      {"a broken description",
       {{"set.txt", "just words\n"}, {"grid1.jpg", "p"}, {"grid1.dat", good}, {"tune.mod", "m"}},
       0,
       {"set.txt: is not a set description (\"name=\", \"author=\" and \"text=\" lines, with a name): the set is "
        "shown as \"set\", with no author (warning)"},
       "the set \"set\" plays 1 level; 0 errors, 1 warning"},
      {"an empty folder",
       {{"set.txt", described}},
       1, {": the folder holds no level: a set starts with grid1.jpg and grid1.dat"},
       "the set \"Caves\" plays 0 levels; 1 error, 0 warnings"},
  };
  // The game's own levels lie beside its audio folder: they are the set "Gulpo", with no set.txt.
  cases.push_back({"the game's own levels",
                   {{"grid1.jpg", "p"}, {"grid1.dat", GoodLevel("shipped.mod")}},
                   0, {}, "the set \"Gulpo\" plays 1 level; 0 errors, 0 warnings", "levels"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each case, so that no file of an earlier case can fill a gap or supply a
    // tune in a later one.
    TempFolder folder;
    // Present in every case, so a level naming "shipped.mod" finds its tune here while one naming
    // "gone.mod" finds it nowhere.
    folder.Write("audio/shipped.mod", "m");
    // The .keep file must itself draw no finding, or the exact comparison below would fail.
    folder.Write(c.folder + "/.keep", "");
    for (const auto& [name, bytes] : c.files) folder.Write(c.folder + "/" + name, bytes);
    // The report writes the folder with a slash at its end even though the path handed to the
    // check is built without one here.
    const std::string dir = folder.Folder() + c.folder + "/";
    std::ostringstream out;
    EXPECT_EQ(CheckSetFolder(folder.Path(c.folder), folder.Folder() + "audio/", out), c.status) << out.str();
    std::vector<std::string> lines = LinesOf(out.str());
    // back() and pop_back() on an empty vector are undefined, so an empty report has to end the
    // test here.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), dir + ": " + c.summary);
    lines.pop_back();
    std::vector<std::string> expected;
    for (std::string finding : c.findings) {
      // The temporary folder's path is known only at run time, so the table holds the mark
      // "AUDIO/", six characters long, in its place. The search heeds case and leaves the tune
      // "../audio/shipped.mod" alone.
      if (const size_t at = finding.find("AUDIO/"); at != std::string::npos)
        finding.replace(at, 6, folder.Folder() + "audio/");
      expected.push_back(dir + finding);
    }
    EXPECT_EQ(lines, expected);
  }
}

// A set unpacked from a stranger's tarball: links (to the designer's private files, to a device)
// and a pipe among the set's names. The check reads through none of them, never waits on a pipe,
// and says what each one is.
TEST(SetCheck, SaysWhatIsNotARegularFileAndReadsNoLink) {
  namespace fs = std::filesystem;
  const std::string good = GoodLevel();
  const std::string described = "name=Caves\nauthor=Ann\ntext=Dark.\n";
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // name, bytes
    // Runs once the plain files are written and gets the set's folder with its closing slash. A
    // name made here must not be among the files too, as creating a link over an existing name
    // fails.
    std::function<void(const std::string& dir)> odd;           // makes the links and pipes
    int status;
    std::vector<std::string> findings;  // every line but the summary, after "DIR"
    std::string summary;
  };
  // Findings on odd entries come first, in order of name, and those on levels and tunes follow. In
  // the case with two links, set.txt is made first yet grid2.dat is reported first.
  const std::vector<Case> cases = {
      {"a tune that is a link to a private file",
       {{"set.txt", described}, {"grid1.jpg", "p"}, {"grid1.dat", GoodLevel("leak.mod")}},
       [](const std::string& dir) { fs::create_symlink("../private/secret.txt", dir + "leak.mod"); },
       0,
       {"leak.mod: is a symbolic link: MunED never reads through it, and an exported set leaves it out (warning)",
        "grid1.dat: the tune \"leak.mod\" in the set's folder is a symbolic link, which the game never plays; the "
        "game plays worn_all.mod instead (warning)"},
       "the set \"Caves\" plays 1 level; 0 errors, 2 warnings"},
      {"a data file that is a named pipe",
       {{"set.txt", described}, {"grid1.jpg", "p"}, {"grid1.dat", good}, {"grid2.jpg", "p"}, {"tune.mod", "m"}},
       [](const std::string& dir) { ASSERT_EQ(::mkfifo((dir + "grid2.dat").c_str(), 0600), 0); },
       1,
       {"grid2.dat: is a named pipe, not a regular file: the game never reads it, and an exported set leaves it "
        "out (warning)",
        "grid2.jpg: the picture's data file grid2.dat beside it is a named pipe, not a regular file, so level 2 is "
        "never played"},
       "the set \"Caves\" plays 1 level; 1 error, 1 warning"},
      {"a linked description and a data file linked to /dev/zero",
       {{"grid1.jpg", "p"}, {"grid1.dat", good}, {"grid2.jpg", "p"}, {"tune.mod", "m"}},
       [](const std::string& dir) {
         // A relative target is resolved from the folder that holds the link, so from set/ this
         // leads to the private folder beside it.
         fs::create_symlink("../private/secret.txt", dir + "set.txt");
         // Reading /dev/zero never reaches an end, so a check that followed this link would not
         // finish.
         fs::create_symlink("/dev/zero", dir + "grid2.dat");
       },
       1,
       {"grid2.dat: is a symbolic link: MunED never reads through it, and an exported set leaves it out (warning)",
        "set.txt: is a symbolic link: MunED never reads through it, and an exported set leaves it out (warning)",
        "grid2.jpg: the picture's data file grid2.dat beside it is a symbolic link, not a regular file, so level 2 "
        "is never played"},
       "the set \"set\" plays 1 level; 1 error, 2 warnings"},
      {"a data file linked to a good level is not read, and the game plays no level from it",
       {{"set.txt", described}, {"grid1.jpg", "p"}, {"grid1.dat", good}, {"grid2.jpg", "p"}, {"tune.mod", "m"}},
       [](const std::string& dir) { fs::create_symlink("../private/good.dat", dir + "grid2.dat"); },
       1,
       {"grid2.dat: is a symbolic link: MunED never reads through it, and an exported set leaves it out (warning)",
        "grid2.jpg: the picture's data file grid2.dat beside it is a symbolic link, not a regular file, so level 2 "
        "is never played"},
       "the set \"Caves\" plays 1 level; 1 error, 1 warning"},
      {"a linked picture ends the levels played, and the levels after it are never played",
       {{"set.txt", described}, {"grid1.jpg", "p"}, {"grid1.dat", good}, {"grid2.dat", good}, {"grid3.jpg", "p"},
        {"grid3.dat", good}, {"tune.mod", "m"}},
       [](const std::string& dir) { fs::create_symlink("../private/secret.txt", dir + "grid2.jpg"); },
       1,
       {"grid2.jpg: is a symbolic link: MunED never reads through it, and an exported set leaves it out (warning)",
        "grid2.dat: the data file's picture grid2.jpg beside it is a symbolic link, not a regular file, so level 2 "
        "is never played",
        "grid3.jpg and grid3.dat: never played: the game plays levels 1 to 1 and stops at level 2, as grid2.jpg is a "
        "symbolic link, not a regular file"},
       "the set \"Caves\" plays 1 level; 2 errors, 1 warning"},
      {"a folder named as a tune",
       {{"set.txt", described}, {"grid1.jpg", "p"}, {"grid1.dat", GoodLevel("deep.xm")}},
       [](const std::string& dir) { fs::create_directory(dir + "deep.xm"); },
       0,
       {"deep.xm: is a folder, not a regular file: the game never reads it, and an exported set leaves it out "
        "(warning)",
        "grid1.dat: the tune \"deep.xm\" in the set's folder is a folder, which the game never plays; the game "
        "plays worn_all.mod instead (warning)"},
       "the set \"Caves\" plays 1 level; 0 errors, 2 warnings"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    folder.Write("audio/shipped.mod", "m");
    // The capitals serve as a marker: no expected finding contains "PRIVATE", so finding it in the
    // report means that the file's contents were read and printed.
    folder.Write("private/secret.txt", "PRIVATE KEY");
    // A level that would pass if read, so the error in its case can come only from the link
    // itself.
    folder.Write("private/good.dat", good);
    folder.Write("set/.keep", "");
    for (const auto& [name, bytes] : c.files) folder.Write("set/" + name, bytes);
    const std::string dir = folder.Folder() + "set/";
    // An ASSERT that fails inside the function leaves only that function; the check below still
    // runs, and the failure stays recorded.
    c.odd(dir);
    std::ostringstream out;
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a check
    // that opened it would hang instead of failing.
    EXPECT_EQ(CheckSetFolder(folder.Path("set"), folder.Folder() + "audio/", out), c.status) << out.str();
    EXPECT_EQ(out.str().find("PRIVATE"), std::string::npos);
    std::vector<std::string> lines = LinesOf(out.str());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), dir + ": " + c.summary);
    lines.pop_back();
    std::vector<std::string> expected;
    for (const std::string& finding : c.findings) expected.push_back(dir + finding);
    EXPECT_EQ(lines, expected);
  }
}

// Names from a stranger's folder and description reach the terminal with their control
// characters written out: none can clear the screen or forge a line.
TEST(SetCheck, WritesOutControlCharactersOfNamesItPrints) {
  TempFolder folder;
  // The escape character followed by "[2J" clears a terminal's screen. The bracket also ends the
  // hexadecimal escape in the literal, which would otherwise take in any hex digits after it.
  const std::string evil = "ev\x1b[2Jil";
  folder.Write(evil + "/set.txt", "name=Caves\x1b]0;owned\x07\nauthor=Ann\n");
  folder.Write(evil + "/grid1.jpg", "p");
  folder.Write(evil + "/grid1.dat", Fixture("dead_end.dat"));
  std::ostringstream out;
  // The dead end in the level is an error, hence 1; it also gives a finding line in which the
  // folder's name is printed.
  EXPECT_EQ(CheckSetFolder(folder.Path(evil), folder.Folder() + "audio/", out), 1);
  // The doubled backslash stands for one real backslash: the report must show the four characters
  // \x1B, with the hex digit in capitals.
  const std::string dir = folder.Folder() + "ev\\x1B[2Jil/";
  EXPECT_EQ(out.str().find('\x1b'), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find('\x07'), std::string::npos) << out.str();
  const std::vector<std::string> lines = LinesOf(out.str());
  ASSERT_FALSE(lines.empty());
  // rfind with position 0 matches only at the very start, so this tests a prefix and leaves the
  // rest of the line open.
  EXPECT_EQ(lines.front().rfind(dir + "grid1.dat: column 8, row 8: opens only down", 0), 0u) << lines.front();
  EXPECT_EQ(lines.back().rfind(dir + ": the set \"Caves\\x1B]0;owned\\x07\" plays 1 level", 0), 0u) << lines.back();
}

// The program: a folder among the arguments is checked as a set, and a gap fails the run.
TEST(SetCheck, ProgramChecksASetFolder) {
  // Neither folder has a set.txt, so each is shown under its folder's name and the clean one still
  // has one warning.
  TempFolder folder;
  folder.Write("clean/grid1.jpg", "p");
  folder.Write("clean/grid1.dat", GoodLevel("tune.mod"));
  folder.Write("clean/tune.mod", "m");
  folder.Write("gap/grid1.jpg", "p");
  folder.Write("gap/grid1.dat", GoodLevel("tune.mod"));
  folder.Write("gap/tune.mod", "m");
  folder.Write("gap/grid3.jpg", "p");
  folder.Write("gap/grid3.dat", GoodLevel("tune.mod"));
  struct Case {
    std::string args;
    int status;
    std::string expected;  // part of the output
  };
  // The third case passes the data file of level 1 from the folder with the gap, not the folder:
  // the level alone is good, so the run gives 0. In the fourth, one failing folder is enough to
  // make the whole run give 1.
  const std::vector<Case> cases = {
      {folder.Path("clean"), 0, "clean/: the set \"clean\" plays 1 level; 0 errors, 1 warning"},
      {folder.Path("gap"), 1, "gap/grid3.jpg and grid3.dat: never played"},
      {folder.Path("clean") + " " + folder.Path("gap") + "/grid1.dat", 0, "clean/: the set"},
      {folder.Path("clean") + " " + folder.Path("gap"), 1, "gap/: the set \"gap\" plays 1 level; 1 error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // The display variables are removed, so the check has to work without a desktop. popen reads
    // standard output only, so error output is joined to it. The shell splits the arguments at
    // spaces, which turns two paths in one string into two arguments.
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + std::string(RUN_DIR) + "MunED --check " + c.args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    // Called after the output is read to its end, so the program is not cut off while writing. The
    // result is a wait status, not an exit code, and WEXITSTATUS has meaning only once WIFEXITED
    // holds.
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status) << output;
    EXPECT_NE(output.find(c.expected), std::string::npos) << output;
  }
}

}  // namespace
