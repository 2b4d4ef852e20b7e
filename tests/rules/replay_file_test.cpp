// The replay file: a written replay reads back as the same value, and a damaged, hostile or
// newer file is refused with a reason that says what is wrong, never read half.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/rules/replay_file.h"

using namespace munchy::game;
using munchy::level::dirLeft;
using munchy::level::dirUp;

namespace {

// Builds replays in memory, writes them with FormatReplay and reads them back with ParseReplay,
// expecting either an equal value or a refusal with a fitting reason. SetGame supplies the valid
// replay that the tests start from, and WithLine damages its text in one place, so each refusal
// can be traced to a single change. Recorded fills in the tick counts, which must agree with the
// ticks stated in the outcome. The hash is 64 lowercase hexadecimal digits, the form the reader
// demands.
const std::string kHash(64, 'a');

// Commands as a session records them: each with the game ticks before it and its dialog.
std::vector<RecordedCommand> Recorded(const std::vector<std::pair<Command, std::int32_t>>& commands) {
  std::vector<RecordedCommand> out;
  std::int64_t ticks = 0;
  for (const auto& [command, dialog] : commands) {
    // Stored before the count goes up, so a game tick carries the number of ticks before it:
    // Start, tick, tick, Direction get 0, 0, 1, 2.
    out.push_back({ticks, command, dialog});
    if (command.kind == Command::GameTimer) ++ticks;
  }
  return out;
}

Replay SetGame() {
  Replay r;
  r.program = "0.1";
  r.recordedAt = "2026-12-17T08:30:00Z";
  // Spaces, a comma and letters outside ASCII must all survive the way through the text.
  r.levels.setName = "Ten Levels, ünïcode and spaces";
  r.levels.setHash = kHash;
  // The largest 32-bit value; one more is refused further down.
  r.randomSeed = 4294967295u;
  r.firstLevel = 2;
  r.levelCount = 10;
  // Tests below depend on this order: the two ticks in a row become the "tick 2" that they
  // replace, and the third tick stands alone after the turn.
  r.commands = Recorded({{{Command::Start}, 0},
                         {{Command::GameTimer}, 0},
                         {{Command::GameTimer}, 0},
                         {{Command::Direction, dirUp}, 0},
                         {{Command::GameTimer}, 0},
                         {{Command::PowerTimer}, 0},
                         {{Command::Pause}, 0},
                         {{Command::Pause}, 0},
                         {{Command::Direction, dirLeft}, 0},
                         {{Command::Leave}, 0},
                         {{Command::HighScores}, 0},
                         {{Command::About}, 0},
                         {{Command::End}, 0}});
  // The outcome must state 3 ticks, as many as there are GameTimer commands above.
  r.outcome = {1230, 3, 0, 3};
  return r;
}

// The text of SetGame with one line put in place of another.
std::string WithLine(const std::string& from, const std::string& to) {
  // Replaces the first match only, and any piece of text will do: "pause\n" occurs twice and just
  // the first is changed.
  std::string text = FormatReplay(SetGame());
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST(ReplayFile, ReadsBackWhatItWrote) {
  Replay maze = SetGame();
  maze.levels = {ReplayLevels::Kind::Maze, "", "", 0};
  Replay alone = SetGame();
  alone.commands.resize(1);
  alone.outcome.ticks = 0;
  // A tick that opens two dialogs, the power timer firing under each and the game timer under
  // the second; then ticks as before.
  Replay dialogs = SetGame();
  dialogs.commands = Recorded({{{Command::Start}, 0},
                               {{Command::GameTimer}, 0},
                               {{Command::PowerTimer}, 1},
                               {{Command::PowerTimer}, 2},
                               {{Command::GameTimer}, 2},
                               {{Command::GameTimer}, 2},
                               {{Command::GameTimer}, 0},
                               {{Command::GameTimer}, 0}});
  dialogs.outcome.ticks = 5;
  Replay slower = SetGame();
  slower.gameSpeed = 70;
  Replay slowest = maze;
  slowest.gameSpeed = kSlowestGameSpeed;
  const struct {
    const char* name;
    Replay replay;
  } cases[] = {{"a set", SetGame()}, {"random mazes of seed 0", maze}, {"a start and nothing more", alone},
                     {"commands that came under dialogs", dialogs}, {"a game at 70 %", slower},
                     {"random mazes at 50 %", slowest}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ReplayRead read = ParseReplay(FormatReplay(c.replay));
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(*read.replay, c.replay);
  }
}

// A game at the original speed is written as every replay was before games had a speed, so that
// those files and the replays written now are one form; a slower one says its speed in one line
// before the commands, and a file without that line reads as the original speed.
TEST(ReplayFile, OnlyAGameBelowTheOriginalSpeedSaysItsSpeed) {
  const std::string original = FormatReplay(SetGame());
  EXPECT_EQ(original.find("speed"), std::string::npos) << original;
  EXPECT_NE(original.find("outcome 1230 3 0 3\ncommands\n"), std::string::npos) << original;
  Replay slower = SetGame();
  slower.gameSpeed = 85;
  const std::string text = FormatReplay(slower);
  EXPECT_EQ(text, WithLine("commands\n", "speed 85\ncommands\n"));
  const ReplayRead read = ParseReplay(original);
  ASSERT_TRUE(read.replay) << read.error;
  EXPECT_EQ(read.replay->gameSpeed, kFullGameSpeed);
  // Said outright, the original speed reads as itself.
  const ReplayRead full = ParseReplay(WithLine("commands\n", "speed 100\ncommands\n"));
  ASSERT_TRUE(full.replay) << full.error;
  EXPECT_EQ(*full.replay, SetGame());
}

TEST(ReplayFile, TicksInARowTakeOneLine) {
  Replay r = SetGame();
  r.commands = Recorded(std::vector<std::pair<Command, std::int32_t>>(3000, {{Command::GameTimer}, 0}));
  r.outcome.ticks = 3000;
  const std::string text = FormatReplay(r);
  EXPECT_NE(text.find("\ntick 3000\n"), std::string::npos) << text;
  // The whole file, header included, stays under 400 bytes; a line for each of the 3000 ticks
  // could not.
  EXPECT_LT(text.size(), 400u);
}

TEST(ReplayFile, RefusesDamagedAndHostileFiles) {
  const std::string good = FormatReplay(SetGame());
  const struct {
    const char* name;
    std::string text;
    const char* reason;  // a part of the error
  } cases[] = {
      {"empty", "", "not a Gulpo replay"},
      {"another file", "GIF89a", "not a Gulpo replay"},
      {"a newer form", WithLine("Gulpo replay 1", "Gulpo replay 2"), "newer Gulpo: replay form 2"},
      {"a form past int", WithLine("Gulpo replay 1", "Gulpo replay 99999999999"), "no version"},
      {"cut short", good.substr(0, good.size() - 12), "cut short"},
      {"cut inside the header", good.substr(0, 40), "line 3"},
      {"text after the end", good + "start\n", "after \"replay end\""},
      {"a direction out of range", WithLine("dir up", "dir 17"), "up, right, down or left"},
      {"an unknown command", WithLine("pause\n", "jump\n"), "line 14: not a command"},
      {"a negative tick run", WithLine("tick 2", "tick -2"), "tick N"},
      {"a tick run of zero", WithLine("tick 2", "tick 0"), "tick N"},
      {"a tick run past the budget", WithLine("tick 2", "tick 1000001"), "tick N"},
      {"ticks that add up past the budget",
       WithLine("tick 2", "tick 1000000\ntick 1000000"), "more than 1000000 game ticks"},
      {"ticks that disagree with the outcome", WithLine("tick 2", "tick 5"), "holds 6 game ticks, its outcome says 3"},
      {"a short hash", WithLine(kHash, "abc"), "64 lowercase hexadecimal digits"},
      {"a hash in capitals", WithLine(kHash, std::string(64, 'A')), "64 lowercase"},
      {"a name with an escape sequence", WithLine("Ten Levels", "\x1b[2JTen"), "control character"},
      {"a name with a C1 control", WithLine("Ten Levels", "\xc2\x9bTen"), "control character"},
      {"a name that is not UTF-8", WithLine("Ten Levels", "\xff\xfeTen"), "not UTF-8"},
      {"a seed past 32 bits", WithLine("random 4294967295", "random 4294967296"), "random SEED"},
      {"a seed with a sign", WithLine("random 4294967295", "random +5"), "random SEED"},
      {"a first level past the count", WithLine("levels 2 10", "levels 11 10"), "levels FIRST COUNT"},
      {"a date of words", WithLine("2026-12-17T08:30:00Z", "yesterday"), "recorded"},
      {"a command under a dialog first", WithLine("start\n", "during 1 start\n"), "before any command"},
      {"a dialog past the budget", WithLine("pause\n", "during 100 pause\n"), "during K"},
      {"a dialog of none", WithLine("pause\n", "during 0 pause\n"), "during K"},
      {"a line too long", WithLine("pause\n", std::string(600, 'p') + "\n"), "longer than 512 bytes"},
      {"a speed below the slowest", WithLine("commands\n", "speed 49\ncommands\n"), "line 8: expected \"speed PERCENT\", a whole number from 50 to 100"},
      {"a speed past the original", WithLine("commands\n", "speed 101\ncommands\n"), "speed PERCENT"},
      {"a speed with a percent sign", WithLine("commands\n", "speed 70%\ncommands\n"), "speed PERCENT"},
      {"a speed with a leading zero", WithLine("commands\n", "speed 070\ncommands\n"), "speed PERCENT"},
      {"a speed of nothing", WithLine("commands\n", "speed \ncommands\n"), "speed PERCENT"},
      {"two speed lines", WithLine("commands\n", "speed 70\nspeed 70\ncommands\n"), "line 9: expected \"commands\""},
      {"a speed among the commands", WithLine("pause\n", "speed 70\n"), "not a command"},
      {"too large", std::string(kReplayMaxBytes + 1, '\n'), "larger than 4 MiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ReplayRead read = ParseReplay(c.text);
    EXPECT_FALSE(read.replay);
    EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
  }
}

// A replay's text with these command lines (each ended by a line feed) and an outcome of ticks.
std::string WithCommands(const std::string& lines, std::int64_t ticks) {
  Replay r = SetGame();
  r.commands.clear();
  r.outcome.ticks = ticks;
  std::string text = FormatReplay(r);
  const std::size_t at = text.find("replay end\n");
  return text.insert(at, lines);
}

std::string Repeated(const std::string& line, int times) {
  std::string lines;
  for (int i = 0; i < times; ++i) lines += line;
  return lines;
}

// What the game window never writes is refused as the file is read, with the line and why: a
// stranger's file of thousands of starts, or of starts under the about box, would otherwise load
// a level for each when it is played. The window begins a replay at every Game > Start and ends
// it with the game; while a box is open only the player leaving the window (and, were they
// running, the timers' events) reaches the game, and only so many times.
TEST(ReplayFile, RefusesWhatNoGameRecords) {
  const int most = static_cast<int>(kReplayMaxCommandsUnderDialogs);
  const struct {
    const char* name;
    std::string text;
    const char* reason;  // a part of the error
  } cases[] = {
      {"no command at all", WithCommands("", 0), "line 9: no command: a game's replay begins with Game > Start"},
      {"a tick first", WithCommands("tick 3\nstart\n", 3), "line 9: the first command is \"tick\", not \"start\""},
      {"a way first", WithCommands("dir up\nstart\n", 0), "line 9: the first command is \"dir\""},
      {"a second start", WithCommands("start\ntick 5\nend\nstart\n", 5), "line 12: a second \"start\""},
      {"thousands of starts", WithCommands(Repeated("start\n", 100'000), 0), "line 10: a second \"start\""},
      {"starts under the about box", WithCommands("start\nabout\n" + Repeated("during 1 start\n", 2000), 0),
       "line 11: \"start\" under a dialog: while a box is open the game takes no key and no menu item"},
      {"a way under a dialog", WithCommands("start\ntick 1\nduring 1 dir left\n", 1), "line 11: \"dir\" under a dialog"},
      {"Game > End under a dialog", WithCommands("start\ntick 1\nduring 2 end\n", 1), "\"end\" under a dialog"},
      {"Game > Pause under a dialog", WithCommands("start\nscores\nduring 1 pause\n", 0), "\"pause\" under a dialog"},
      {"the about box under a dialog", WithCommands("start\nabout\nduring 1 about\n", 0), "\"about\" under a dialog"},
      {"the scores under a dialog", WithCommands("start\nabout\nduring 1 scores\n", 0), "\"scores\" under a dialog"},
      {"too many leavings under one command",
       WithCommands("start\nabout\n" + Repeated("during 1 leave\n", most + 1), 0),
       "more than 64 commands under the dialogs of one command"},
      {"a tick run past the dialogs' budget", WithCommands("start\ntick 1\nduring 1 tick 65\n", 66),
       "line 11: more than 64 commands under the dialogs of one command"},
      {"the budget over two dialogs of one command",
       WithCommands("start\ntick 1\nduring 1 tick 40\nduring 2 power\nduring 2 tick 24\n", 65), "line 13: more than 64"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ReplayRead read = ParseReplay(c.text);
    EXPECT_FALSE(read.replay);
    EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
  }

  // What the window can record reads: the budget under each command is its own.
  const struct {
    const char* name;
    std::string text;
  } good[] = {
      {"the budget's worth under one command", WithCommands("start\nabout\n" + Repeated("during 1 leave\n", most), 0)},
      {"the budget's worth under each of two commands",
       WithCommands("start\ntick 1\nduring 1 tick 63\nduring 1 leave\nscores\n" + Repeated("during 1 leave\n", most), 64)},
      {"the timers' events and leaving under a dialog",
       WithCommands("start\ntick 1\nduring 1 tick 2\nduring 1 power\nduring 2 leave\ntick 1\n", 4)},
  };
  for (const auto& g : good) {
    SCOPED_TRACE(g.name);
    const ReplayRead read = ParseReplay(g.text);
    EXPECT_TRUE(read.replay) << read.error;
  }
}

TEST(ReplayFile, ReadsLinesEndedTheWindowsWay) {
  std::string text = FormatReplay(SetGame());
  std::string crlf;
  // Puts a carriage return before each line feed. The result must equal the original, so none may
  // stay behind at the end of a field such as the set's name.
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const ReplayRead read = ParseReplay(crlf);
  ASSERT_TRUE(read.replay) << read.error;
  EXPECT_EQ(*read.replay, SetGame());
}

}  // namespace
