// The game's command line: help and version, --level with its picture and data file, and the
// misuse that ends the program with status 2 before any window opens.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "game/window/command_line.h"

using namespace munchy::game::ui;

namespace {

// Gives each test a new temporary folder, removed with the fixture, with one picture for each way
// a level can turn out: maze.jpg has its maze.dat, lonely.jpg has no data file, folder.jpg is
// itself a folder, and shelf.jpg has a folder where its data file should be.
class CommandLine : public ::testing::Test {
 protected:
  QTemporaryDir dir;

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // The files stay empty. The cases still expect maze.jpg to be accepted, so reading the command
    // line must not depend on what the files hold.
    for (const char* name : {"maze.jpg", "maze.dat", "lonely.jpg", "shelf.jpg"}) Touch(name);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.jpg"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("shelf.dat"));
  }

  // A failed assertion here leaves only Touch, not SetUp, whose loop goes on; the failure still
  // keeps the test body from running.
  void Touch(const char* name) const {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }

  QString Path(const char* name) const { return dir.filePath(name); }
};

// An empty part is found in every text, so a case that leaves outHas or errHas empty asks nothing
// of that stream here.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(CommandLine, WhatEachCommandLineAsks) {
  // Leads to maze.jpg from the current directory. Its case expects the full path back, so a
  // relative argument has to be resolved.
  const QString relative = QDir::current().relativeFilePath(Path("maze.jpg"));
  // exitCode is the status expected of the program, and levelPicture the full path handed on, or
  // empty. outHas and errHas are parts of the two texts, not the whole of them.
  struct Case {
    const char* name;
    QStringList arguments;
    GameCommandLine::Outcome outcome;
    int exitCode;
    std::string levelPicture;
    std::string outHas;
    std::string errHas;
  };
  // Some cases fix which rule wins when several apply. --help ends with status 0 even beside a
  // picture that does not exist. Options of the application itself give Unknown, but one bogus
  // option among them gives Exit. The data file is the picture's name with .dat, so lonely.jpg is
  // refused over lonely.dat. --verify-replay is refused together with --level, --first-level or
  // --install-levels.
  const Case cases[] = {
      {"nothing", {}, GameCommandLine::Play, 0, "", "", ""},
      {"level", {"--level", Path("maze.jpg")}, GameCommandLine::Play, 0, Path("maze.jpg").toStdString(), "", ""},
      {"level with =", {"--level=" + Path("maze.jpg")}, GameCommandLine::Play, 0, Path("maze.jpg").toStdString(), "",
       ""},
      {"relative level", {"--level", relative}, GameCommandLine::Play, 0, Path("maze.jpg").toStdString(), "", ""},
      {"help", {"--help"}, GameCommandLine::Exit, 0, "", "--level <picture>", ""},
      {"short help", {"-h"}, GameCommandLine::Exit, 0, "", "--version", ""},
      {"help beside a level", {"--level", Path("nothing.jpg"), "--help"}, GameCommandLine::Exit, 0, "", "--level",
       ""},
      {"version", {"--version"}, GameCommandLine::Exit, 0, "", std::string("Munchy ") + MUNCHY_VERSION + "\n", ""},
      {"missing picture", {"--level", Path("nothing.jpg")}, GameCommandLine::Exit, 2, "", "",
       "picture \"" + Path("nothing.jpg").toStdString() + "\" does not exist"},
      {"missing data file", {"--level", Path("lonely.jpg")}, GameCommandLine::Exit, 2, "", "",
       "data file \"" + Path("lonely.dat").toStdString() + "\" does not exist"},
      {"picture is a folder", {"--level", Path("folder.jpg")}, GameCommandLine::Exit, 2, "", "", "is not a file"},
      {"data file is a folder", {"--level", Path("shelf.jpg")}, GameCommandLine::Exit, 2, "", "",
       "data file \"" + Path("shelf.dat").toStdString() + "\" is not a file"},
      {"level without a value", {"--level"}, GameCommandLine::Exit, 2, "", "", "Missing value"},
      {"empty level", {"--level", ""}, GameCommandLine::Exit, 2, "", "", "needs the path"},
      {"stray argument", {Path("maze.jpg")}, GameCommandLine::Exit, 2, "", "", "unexpected argument"},
      {"unknown option", {"--bogus"}, GameCommandLine::Exit, 2, "", "", "bogus"},
      {"unknown beside the application's", {"-platform", "offscreen", "--bogus"}, GameCommandLine::Exit, 2, "", "",
       "bogus"},
      {"the application's own options", {"-platform", "offscreen", "-style=fusion"}, GameCommandLine::Unknown, 2, "",
       "", "platform"},
      // The file is looked at when it is played, not here.
      {"verify a replay", {"--verify-replay", "no such.replay"}, GameCommandLine::VerifyReplay, 0, "", "", ""},
      {"verify without a file", {"--verify-replay", ""}, GameCommandLine::Exit, 2, "", "", "needs a replay file"},
      {"verify on other levels", {"--verify-replay", "a.replay", "--level", Path("maze.jpg")}, GameCommandLine::Exit, 2,
       "", "", "takes no --level"},
      {"verify from a level on", {"--verify-replay", "a.replay", "--first-level", "2"}, GameCommandLine::Exit, 2, "", "",
       "takes no --level"},
      {"verify and install", {"--verify-replay", "a.replay", "--install-levels", "x.zip"}, GameCommandLine::Exit, 2, "",
       "", "takes no --level"},
  };
  for (const Case& c : cases) {
    // The program's name goes first, as in argv, so the case's own arguments start at index 1 of
    // the list.
    const GameCommandLine got = ReadGameCommandLine(QStringList{"Munchy"} + c.arguments);
    EXPECT_EQ(got.outcome, c.outcome) << c.name;
    EXPECT_EQ(got.exitCode, c.exitCode) << c.name;
    // Also checked for refused command lines, where it must be empty: a picture that was turned
    // down is not handed on.
    EXPECT_EQ(got.levelPicture, c.levelPicture) << c.name;
    // Only these cases are sure to have a second argument; the "nothing" case has none, and index
    // 1 would be out of range.
    if (c.outcome == GameCommandLine::VerifyReplay) {
      EXPECT_EQ(got.replayFile, c.arguments[1].toStdString()) << c.name;
    }
    EXPECT_TRUE(Contains(got.out, c.outHas)) << c.name << ": " << got.out;
    EXPECT_TRUE(Contains(got.err, c.errHas)) << c.name << ": " << got.err;
    // Help and version go to standard output alone; complaints to standard error alone.
    if (c.exitCode != 0) {
      // Holds for Unknown as well, which carries status 2 like the refusals.
      EXPECT_TRUE(got.out.empty()) << c.name;
    }
    // Narrowed to help and version; a command line that goes on to play or verify is not held to
    // an empty error text here.
    if (c.outcome == GameCommandLine::Exit && c.exitCode == 0) {
      EXPECT_TRUE(got.err.empty()) << c.name;
    }
  }
}

}  // namespace
