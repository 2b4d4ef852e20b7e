// The game's command line: help and version, --level with its picture and data file, --seed,
// --replay and --timedemo, and the misuse that ends the program with status 2 before any window
// opens.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <optional>
#include <string>

#include "game/window/command_line.h"

using namespace munchy::game::ui;

namespace {

// Fixture with a file for each state a level can be in: maze has a picture and a data file, lonely
// has no data file, shelf has a folder where its data file belongs, and folder.jpg is itself a
// folder. The files are empty, so the cases show a command line judged by the names and kinds of
// its files, not by their contents.
class CommandLine : public ::testing::Test {
 protected:
  QTemporaryDir dir;

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"maze.jpg", "maze.dat", "lonely.jpg", "shelf.jpg"}) Touch(name);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.jpg"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("shelf.dat"));
  }

  // Makes an empty file, which the QFile closes on leaving. A failed ASSERT only returns from
  // Touch; the caller goes on, with the test marked as failed.
  void Touch(const char* name) const {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }

  QString Path(const char* name) const { return dir.filePath(name); }
};

// An empty part is found in any text, even an empty one, so a case that expects nothing particular
// passes here. Where silence matters, the tests check for it separately.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(CommandLine, WhatEachCommandLineAsks) {
  // Relative to the directory the tests run in. The case that uses it expects the full path back,
  // so the reader has to make a level's path absolute.
  const QString relative = QDir::current().relativeFilePath(Path("maze.jpg"));
  // Outcome, status and picture are compared whole, the last two fields only as parts of the text,
  // so the wording around them may change.
  struct Case {
    const char* name;
    QStringList arguments;
    GameCommandLine::Outcome outcome;
    int exitCode;
    std::string levelPicture;
    std::string outHas;
    std::string errHas;
  };
  // A refused line has status 2. Help wins over a missing picture on the same line. The data file
  // is looked for beside the picture, under the same name with .dat: lonely.jpg asks for
  // lonely.dat. Options such as -platform end as Unknown when nothing else is wrong, but with
  // --bogus beside them the outcome is Exit and the message names bogus.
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
      // What the user typed is said back with its control characters escaped.
      {"an escape in a missing picture's name", {"--level", Path("evil\x1b[2J.jpg")}, GameCommandLine::Exit, 2, "", "",
       "evil\\x1B[2J.jpg\" does not exist"},
      {"an escape in a missing set's name", {"--levels", Path("se\x1bt")}, GameCommandLine::Exit, 2, "", "",
       "se\\x1Bt\" does not exist"},
      {"an escape in a stray argument", {"a\x1b]0;x\x07"}, GameCommandLine::Exit, 2, "", "",
       "unexpected argument \"a\\x1B]0;x\\x07\""},
      {"an escape in an unknown option", {"--bo\x1bgus"}, GameCommandLine::Exit, 2, "", "", "bo\\x1Bgus"},
      {"an escape in a zoom", {"--zoom", "2\x1b"}, GameCommandLine::Exit, 2, "", "", "not \"2\\x1B\""},
      {"an escape in a first level", {"--first-level", "\x1b"}, GameCommandLine::Exit, 2, "", "", "not \"\\x1B\""},
      // The file is looked at when it is played, not here.
      {"verify a replay", {"--verify-replay", "no such.replay"}, GameCommandLine::VerifyReplay, 0, "", "", ""},
      {"verify without a file", {"--verify-replay", ""}, GameCommandLine::Exit, 2, "", "", "needs a replay file"},
      // Where its levels lie when no set holds them: checked as a game's would be.
      {"verify on one level", {"--verify-replay", "a.replay", "--level", Path("maze.jpg")},
       GameCommandLine::VerifyReplay, 0, Path("maze.jpg").toStdString(), "", ""},
      {"verify on a level without its data file", {"--verify-replay", "a.replay", "--level", Path("lonely.jpg")},
       GameCommandLine::Exit, 2, "", "", "data file"},
      {"verify on a set that is no set", {"--verify-replay", "a.replay", "--levels", Path("folder.jpg")},
       GameCommandLine::Exit, 2, "", "", "holds no level"},
      {"verify on a level and a set", {"--verify-replay", "a.replay", "--level", Path("maze.jpg"), "--levels", dir.path()},
       GameCommandLine::Exit, 2, "", "", "cannot be given together"},
      {"verify from a level on", {"--verify-replay", "a.replay", "--first-level", "2"}, GameCommandLine::Exit, 2, "", "",
       "takes no --first-level"},
      {"verify and install", {"--verify-replay", "a.replay", "--install-levels", "x.zip"}, GameCommandLine::Exit, 2, "",
       "", "takes no --first-level or --install-levels"},
  };
  for (const Case& c : cases) {
    // The cases leave out the program's name; it goes in front here, as in argv.
    const GameCommandLine got = ReadGameCommandLine(QStringList{"Munchy"} + c.arguments);
    EXPECT_EQ(got.outcome, c.outcome) << c.name;
    EXPECT_EQ(got.exitCode, c.exitCode) << c.name;
    EXPECT_EQ(got.levelPicture, c.levelPicture) << c.name;
    if (c.outcome == GameCommandLine::VerifyReplay) {
      // Reads the second argument, so a case with this outcome has to begin with --verify-replay
      // and its file. The path comes back as typed: "no such.replay" is neither resolved nor
      // looked for.
      EXPECT_EQ(got.replay, c.arguments[1].toStdString()) << c.name;
    }
    EXPECT_TRUE(Contains(got.out, c.outHas)) << c.name << ": " << got.out;
    EXPECT_TRUE(Contains(got.err, c.errHas)) << c.name << ": " << got.err;
    // Checked in each case, not just in those with an escape typed in. The escaped form is made of
    // plain characters: byte 1B comes out as a backslash, x, 1 and B.
    EXPECT_FALSE(Contains(got.err, "\x1b") || Contains(got.err, "\x07")) << c.name << ": a raw control character";
    // Help and version go to standard output alone; complaints to standard error alone.
    if (c.exitCode != 0) {
      EXPECT_TRUE(got.out.empty()) << c.name;
    }
    // Status 0 alone would also take in Play and VerifyReplay; together with Exit it leaves help
    // and version.
    if (c.outcome == GameCommandLine::Exit && c.exitCode == 0) {
      EXPECT_TRUE(got.err.empty()) << c.name;
    }
  }
}

TEST_F(CommandLine, ReplayAndTimedemoNameAFileThatExists) {
  // The shared set-up makes no replay. Like the level files this one is empty, which is enough:
  // the path is checked here, not the recording.
  Touch("game.replay");
  struct Case {
    const char* name;
    QStringList arguments;
    int exitCode;
    std::string replay;
    // Both options put their file in the same field, and this flag tells which was given. A
    // refused --timedemo leaves the flag false and the path empty.
    bool timedemo;
    std::string errHas;
  };
  const std::string replay = Path("game.replay").toStdString();
  const Case cases[] = {
      {"replay", {"--replay", Path("game.replay")}, 0, replay, false, ""},
      {"timedemo with a zoom", {"--timedemo", Path("game.replay"), "--zoom", "3"}, 0, replay, true, ""},
      {"missing replay", {"--replay", Path("none.replay")}, 2, "", false, "the replay"},
      {"missing timedemo", {"--timedemo", Path("none.replay")}, 2, "", false, "does not exist"},
      {"replay is a folder", {"--replay", Path("folder.jpg")}, 2, "", false, "is not a file"},
      {"empty replay", {"--replay", ""}, 2, "", false, "needs the path"},
      {"both", {"--replay", Path("game.replay"), "--timedemo", Path("game.replay")}, 2, "", false, "together"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GameCommandLine got = ReadGameCommandLine(QStringList{"Munchy"} + c.arguments);
    EXPECT_EQ(got.exitCode, c.exitCode);
    // The status settles the outcome because no case here asks for verification or uses the
    // application's own options; with those, 0 could also mean VerifyReplay and 2 Unknown.
    EXPECT_EQ(got.outcome, c.exitCode == 0 ? GameCommandLine::Play : GameCommandLine::Exit);
    EXPECT_EQ(got.replay, c.replay);
    EXPECT_EQ(got.timedemo, c.timedemo);
    EXPECT_TRUE(Contains(got.err, c.errHas)) << got.err;
  }
}

// --speed: a whole number of percent from 50 to 100 in digits only, for this run; anything else
// ends the program with the misuse status before a window opens, the text said escaped.
TEST_F(CommandLine, SpeedIsAWholeNumberOfPercentFrom50To100InDigitsOnly) {
  struct Case {
    const char* name;
    QStringList arguments;
    int exitCode;
    // 0 stands for no speed taken from the line, whether none was given or it was refused. It lies
    // outside 50 to 100, so it cannot be mistaken for a chosen speed.
    int speed;
    std::string errHas;
  };
  const std::string says = "Munchy: --speed takes a whole number from 50 to 100, not ";
  // Digits are read in base ten: 070 is 70, where an octal reading would give 56 and pass the
  // range check unnoticed. Both limits are accepted and their neighbours 49 and 101 are not. A
  // sign or a space is refused even beside a good 70, and 99999999999, too large for 32 bits, is
  // refused and quoted back in full.
  const Case cases[] = {
      {"none: the remembered speed", {}, 0, 0, ""},
      {"the original", {"--speed", "100"}, 0, 100, ""},
      {"the slowest", {"--speed", "50"}, 0, 50, ""},
      {"one of the menu's", {"--speed=70"}, 0, 70, ""},
      {"none of the menu's", {"--speed", "63"}, 0, 63, ""},
      {"a leading zero", {"--speed", "070"}, 0, 70, ""},
      {"just below the slowest", {"--speed", "49"}, 2, 0, says + "\"49\""},
      {"just past the original", {"--speed", "101"}, 2, 0, says + "\"101\""},
      {"a percent sign", {"--speed", "70%"}, 2, 0, says + "\"70%\""},
      {"a space first", {"--speed", " 70"}, 2, 0, says + "\" 70\""},
      {"a space after", {"--speed", "70 "}, 2, 0, says + "\"70 \""},
      {"a plus", {"--speed", "+70"}, 2, 0, says + "\"+70\""},
      {"a minus", {"--speed=-70"}, 2, 0, says + "\"-70\""},
      {"empty", {"--speed", ""}, 2, 0, says + "\"\""},
      {"a word", {"--speed", "abc"}, 2, 0, says + "\"abc\""},
      {"a fraction", {"--speed", "70.5"}, 2, 0, says + "\"70.5\""},
      {"far past", {"--speed", "99999999999"}, 2, 0, "not \"99999999999\""},
      {"Arabic-Indic digits", {"--speed", QString::fromUtf8("\xD9\xA7\xD9\xA0")}, 2, 0, "--speed takes"},
      {"a terminal escape, printed escaped", {"--speed", "7\x1b[2J"}, 2, 0, "not \"7\\x1B[2J\""},
      {"without a value", {"--speed"}, 2, 0, "Missing value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GameCommandLine got = ReadGameCommandLine(QStringList{"Munchy"} + c.arguments);
    EXPECT_EQ(got.exitCode, c.exitCode);
    EXPECT_EQ(got.outcome, c.exitCode == 0 ? GameCommandLine::Play : GameCommandLine::Exit);
    // Checked on refused lines too, so a bad value such as 49 must leave no trace in the result.
    EXPECT_EQ(got.gameSpeed, c.speed);
    EXPECT_TRUE(Contains(got.err, c.errHas)) << got.err;
    EXPECT_EQ(got.err.find('\x1b'), std::string::npos) << "a raw escape on standard error";
  }
}

TEST_F(CommandLine, SeedOfTheRandomMazesIsAWholeNumberOf32Bits) {
  struct Case {
    const char* name;
    QStringList arguments;
    int exitCode;
    // Optional because 0 is a seed like the rest, so no number is left over to mean that none was
    // given.
    std::optional<std::uint32_t> seed;
    std::string errHas;
  };
  // 4294967295 is the largest value of 32 bits; one more would wrap to 0, itself a valid seed, so
  // it has to be refused rather than cut down. 99999999999999999999 is past 64 bits as well. 0x10
  // is not read as 16, and leading zeros change nothing: 0000000007 is 7.
  const Case cases[] = {
      {"none", {}, 0, std::nullopt, ""},
      {"0", {"--seed", "0"}, 0, 0u, ""},
      {"the day's form", {"--seed=20270103"}, 0, 20270103u, ""},
      {"the largest", {"--seed", "4294967295"}, 0, 4294967295u, ""},
      {"leading zeros", {"--seed", "0000000007"}, 0, 7u, ""},
      {"one past the largest", {"--seed", "4294967296"}, 2, std::nullopt,
       "--seed takes a whole number from 0 to 4294967295, not \"4294967296\""},
      {"far past", {"--seed", "99999999999999999999"}, 2, std::nullopt, "not \"99999999999999999999\""},
      {"negative", {"--seed", "-1"}, 2, std::nullopt, "not \"-1\""},
      {"a plus", {"--seed", "+5"}, 2, std::nullopt, "not \"+5\""},
      {"spaced", {"--seed", " 5"}, 2, std::nullopt, "not \" 5\""},
      {"hexadecimal", {"--seed", "0x10"}, 2, std::nullopt, "not \"0x10\""},
      {"a fraction", {"--seed", "1.5"}, 2, std::nullopt, "not \"1.5\""},
      {"Arabic-Indic digits", {"--seed", QString::fromUtf8("\xD9\xA3")}, 2, std::nullopt, "--seed takes"},
      {"empty", {"--seed", ""}, 2, std::nullopt, "not \"\""},
      {"a terminal escape, printed escaped", {"--seed", "1\x1b[2J"}, 2, std::nullopt, "not \"1\\x1B[2J\""},
      {"without a value", {"--seed"}, 2, std::nullopt, "Missing value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GameCommandLine got = ReadGameCommandLine(QStringList{"Munchy"} + c.arguments);
    EXPECT_EQ(got.exitCode, c.exitCode);
    EXPECT_EQ(got.outcome, c.exitCode == 0 ? GameCommandLine::Play : GameCommandLine::Exit);
    // An optional without a value equals only another without one, so a refused seed must leave
    // none set, not 0.
    EXPECT_EQ(got.mazeSeed, c.seed);
    EXPECT_TRUE(Contains(got.err, c.errHas)) << got.err;
    EXPECT_EQ(got.err.find('\x1b'), std::string::npos) << "a raw escape on standard error";
  }
}

}  // namespace
