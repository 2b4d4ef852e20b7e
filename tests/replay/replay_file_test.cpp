// The replay file: a written replay reads back as the same value; a damaged, hostile or newer
// file is refused with a reason that says what is wrong, never read half; and a file of the first
// form reads into the same commands, its boxes' answers put where its game answered them.

#include "game/replay/replay_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using namespace munchy::game;
using namespace munchy::game::replay;
using munchy::level::dirLeft;
using munchy::level::dirUp;

namespace {

const std::string kHash(64, 'a');

// Commands as a session records them: each with the game ticks before it.
std::vector<RecordedCommand> Recorded(const std::vector<Command>& commands) {
  std::vector<RecordedCommand> out;
  std::int64_t ticks = 0;
  for (const Command& command : commands) {
    out.push_back({ticks, command});
    if (command.kind == Command::GameTimer) ++ticks;
  }
  return out;
}

const Command kTick{Command::GameTimer};
const Command kLeave{Command::Leave};

Replay SetGame() {
  Replay r;
  r.program = "0.1";
  r.recordedAt = "2026-12-17T08:30:00Z";
  r.levels.setName = "Ten Levels, ünïcode and spaces";
  r.levels.setHash = kHash;
  r.randomSeed = 4294967295u;
  r.firstLevel = 2;
  r.levelCount = 10;
  r.commands = Recorded({{Command::Start},
                         kTick,
                         kTick,
                         {Command::Direction, dirUp},
                         kTick,
                         {Command::PowerTimer},
                         {Command::Pause},
                         {Command::Pause},
                         {Command::Direction, dirLeft},
                         kLeave,
                         {Command::HighScores},
                         Command::AnswerTo(Box::HighScores),
                         {Command::About},
                         kLeave,
                         Command::AnswerTo(Box::About),
                         {Command::End}});
  r.outcome = {1230, 3, 0, 3};
  return r;
}

// The text of SetGame with one line put in place of another.
std::string WithLine(const std::string& from, const std::string& to) {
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
  // Every box answered, the player leaving the window under one, an error after a level's box,
  // and a box still open at the end (the window closed under it).
  Replay boxes = SetGame();
  boxes.commands = Recorded({{Command::Start},
                             kTick,
                             kLeave,
                             kLeave,
                             Command::AnswerTo(Box::LifeLost),
                             kTick,
                             Command::AnswerTo(Box::LevelComplete),
                             Command::AnswerTo(Box::Error),
                             kTick,
                             Command::AnswerTo(Box::GameOver),
                             Command::AnswerTo(Box::Error),
                             kTick,
                             Command::AnswerTo(Box::GameComplete),
                             {Command::About}});
  boxes.outcome.ticks = 4;
  Replay slower = SetGame();
  slower.gameSpeed = 70;
  Replay slowest = maze;
  slowest.gameSpeed = kSlowestGameSpeed;
  const struct {
    const char* name;
    Replay replay;
  } cases[] = {{"a set", SetGame()},
               {"random mazes of seed 0", maze},
               {"a start and nothing more", alone},
               {"the boxes' answers", boxes},
               {"a game at 70 %", slower},
               {"random mazes at 50 %", slowest}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = FormatReplay(c.replay);
    EXPECT_EQ(text.substr(0, 15), "Gulpo replay 2\n");
    EXPECT_EQ(text.find("during"), std::string::npos);
    const ReplayRead read = ParseReplay(text);
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(*read.replay, c.replay);
  }
  EXPECT_NE(FormatReplay(boxes).find("\ntick 1\nleave\nleave\nanswer life\ntick 1\nanswer level\nanswer error\n"),
            std::string::npos)
      << FormatReplay(boxes);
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
  r.commands = Recorded(std::vector<Command>(3000, kTick));
  r.outcome.ticks = 3000;
  const std::string text = FormatReplay(r);
  EXPECT_NE(text.find("\ntick 3000\n"), std::string::npos) << text;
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
      {"a newer form", WithLine("Gulpo replay 2", "Gulpo replay 3"),
       "newer Gulpo: replay form 3, this one reads forms 1 to 2"},
      {"a form past int", WithLine("Gulpo replay 2", "Gulpo replay 99999999999"), "no version"},
      {"cut short", good.substr(0, good.size() - 12), "cut short"},
      {"cut inside the header", good.substr(0, 40), "line 3"},
      {"text after the end", good + "start\n", "after \"replay end\""},
      {"a direction out of range", WithLine("dir up", "dir 17"), "up, right, down or left"},
      {"an unknown command", WithLine("pause\n", "jump\n"), "line 14: not a command"},
      {"a box that is none", WithLine("answer about", "answer door"),
       "life, over, level, complete, error, about or scores"},
      {"an answer to no box", WithLine("answer about", "answer"), "not a command"},
      {"a dialog of the first form", WithLine("leave\n", "during 1 leave\n"), "not a command"},
      {"a negative tick run", WithLine("tick 2", "tick -2"), "tick N"},
      {"a tick run of zero", WithLine("tick 2", "tick 0"), "tick N"},
      {"a tick run past the budget", WithLine("tick 2", "tick 1000001"), "tick N"},
      {"ticks that add up past the budget", WithLine("tick 2", "tick 1000000\ntick 1000000"),
       "more than 1000000 game ticks"},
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
      {"a line too long", WithLine("pause\n", std::string(600, 'p') + "\n"), "longer than 512 bytes"},
      {"a speed below the slowest", WithLine("commands\n", "speed 49\ncommands\n"),
       "line 8: expected \"speed PERCENT\", a whole number from 50 to 100"},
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

// A replay's text of the form version with these command lines (each ended by a line feed) and
// an outcome of ticks.
std::string WithCommands(const std::string& lines, std::int64_t ticks, int version = kReplayFormatVersion) {
  Replay r = SetGame();
  r.commands.clear();
  r.outcome.ticks = ticks;
  std::string text = FormatReplay(r);
  text.replace(0, 15, "Gulpo replay " + std::to_string(version) + "\n");
  const std::size_t at = text.find("replay end\n");
  return text.insert(at, lines);
}

std::string Repeated(const std::string& line, int times) {
  std::string lines;
  for (int i = 0; i < times; ++i) lines += line;
  return lines;
}

struct Refused {
  const char* name;
  std::string text;
  const char* reason;  // a part of the error
};
struct Read {
  const char* name;
  std::string text;
};

void ExpectRefused(const std::vector<Refused>& cases) {
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    const ReplayRead read = ParseReplay(c.text);
    EXPECT_FALSE(read.replay);
    EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
  }
}

void ExpectRead(const std::vector<Read>& cases) {
  for (const Read& c : cases) {
    SCOPED_TRACE(c.name);
    const ReplayRead read = ParseReplay(c.text);
    EXPECT_TRUE(read.replay) << read.error;
  }
}

const int kMost = static_cast<int>(kReplayMaxCommandsUnderBox);

// What the game window never writes is refused as the file is read, with the line and why: a
// stranger's file of thousands of starts, or of keys under the about box, would otherwise make
// the game work for each when it is played. The window begins a replay at every Game > Start
// and ends it with the game; while a box is open only its answer and the player leaving the
// window (and, were they running, the timers' events) reach the game, and only so many times;
// an answer comes only after a command that may have shown its box.
TEST(ReplayFile, RefusesWhatNoGameRecords) {
  ExpectRefused({
      {"no command at all", WithCommands("", 0), "line 9: no command: a game's replay begins with Game > Start"},
      {"a tick first", WithCommands("tick 3\nstart\n", 3), "line 9: the first command is \"tick\", not \"start\""},
      {"a way first", WithCommands("dir up\nstart\n", 0), "line 9: the first command is \"dir\""},
      {"an answer first", WithCommands("answer about\nstart\n", 0), "line 9: the first command is \"answer\""},
      {"a second start", WithCommands("start\ntick 5\nend\nstart\n", 5), "line 12: a second \"start\""},
      {"thousands of starts", WithCommands(Repeated("start\n", 100'000), 0), "line 10: a second \"start\""},
      {"starts under the about box", WithCommands("start\nabout\n" + Repeated("start\n", 2000), 0),
       "line 11: a second \"start\""},
      {"a way under the about box", WithCommands("start\nabout\ndir left\n", 0),
       "line 11: \"dir left\" under a box: while a box is open the game takes no key and no menu item"},
      {"Game > End under the table", WithCommands("start\nscores\nleave\nend\n", 0), "line 12: \"end\" under a box"},
      {"Game > Pause under the table", WithCommands("start\nscores\npause\n", 0), "\"pause\" under a box"},
      {"the about box under the table", WithCommands("start\nscores\nabout\n", 0), "\"about\" under a box"},
      {"the table under the about box", WithCommands("start\nabout\nscores\n", 0), "\"scores\" under a box"},
      {"an answer with no box shown", WithCommands("start\nanswer about\n", 0),
       "line 10: \"answer about\" with no such box open: no command before it shows one"},
      {"an answer after a key", WithCommands("start\ntick 1\ndir up\nanswer life\n", 1),
       "line 12: \"answer life\" with no"},
      {"an answer to another box", WithCommands("start\nabout\nanswer scores\n", 0), "\"answer scores\" with no"},
      {"a box answered twice", WithCommands("start\ntick 1\nanswer life\nanswer life\n", 1),
       "line 12: \"answer life\""},
      {"an error after a lost life", WithCommands("start\ntick 1\nanswer life\nanswer error\n", 1), "\"answer error\""},
      {"a lost life after a second of power", WithCommands("start\ntick 1\npower\nanswer life\n", 1),
       "\"answer life\""},
      {"too many leavings under the about box", WithCommands("start\nabout\n" + Repeated("leave\n", kMost + 1), 0),
       "line 75: more than 64 commands under one box"},
      {"too many leavings under a tick's box",
       WithCommands("start\ntick 1\n" + Repeated("leave\n", kMost + 1) + "answer life\n", 1),
       "line 76: more than 64 commands under one box"},
      {"a tick run past a box's budget", WithCommands("start\nabout\ntick 65\n", 65),
       "line 11: more than 64 commands under one box"},
  });
  ExpectRead({
      {"the budget's worth under a tick's box",
       WithCommands("start\ntick 1\n" + Repeated("leave\n", kMost) + "answer life\n", 1)},
      {"the budget's worth under each of two boxes",
       WithCommands("start\nscores\n" + Repeated("leave\n", kMost) + "answer scores\nabout\n" +
                        Repeated("leave\n", kMost) + "answer about\n",
                    0)},
      {"leaving after a tick that showed no box, as often as the player does",
       WithCommands("start\ntick 1\n" + Repeated("leave\n", 500) + "tick 1\n", 2)},
      {"an error after a level and after a game over",
       WithCommands("start\ntick 1\nanswer level\nleave\nanswer error\ntick 1\nanswer over\nanswer error\n", 2)},
      {"an error at the start", WithCommands("start\nleave\nanswer error\n", 0)},
      {"a game completed", WithCommands("start\ntick 3\nanswer complete\n", 3)},
      {"the timers' events under the about box, which go another way when played",
       WithCommands("start\nabout\ntick 2\npower\nleave\nanswer about\n", 2)},
      {"a box still open at the end (the window closed under it)", WithCommands("start\ntick 2\nabout\nleave\n", 2)},
  });
}

// The first form: a command that came while a dialog of the command before it was open says
// "during K". What the window never wrote then is refused as it was: a start anywhere but first,
// a key or menu item under a dialog, more than 64 commands under one command's dialogs; and so is
// what no game played then: a dialog after a command that opens none or more dialogs than it
// opens (a tick two at most: its box, then an error or the score's), dialogs out of order.
TEST(ReplayFile, RefusesWhatNoGameRecordedInTheFirstForm) {
  ExpectRefused({
      {"a tick first", WithCommands("tick 3\nstart\n", 3, 1), "line 9: the first command is \"tick\", not \"start\""},
      {"a second start", WithCommands("start\ntick 5\nend\nstart\n", 5, 1), "line 12: a second \"start\""},
      {"a command under a dialog first", WithCommands("during 1 start\n", 0, 1),
       "line 9: a command under a dialog before any"},
      {"a dialog past the budget", WithCommands("start\nabout\nduring 100 leave\n", 0, 1), "during K"},
      {"a dialog of none", WithCommands("start\nabout\nduring 0 leave\n", 0, 1), "during K"},
      {"an answer, which the first form has no line for", WithCommands("start\nabout\nanswer about\n", 0, 1),
       "line 11: not a command"},
      {"starts under the about box", WithCommands("start\nabout\n" + Repeated("during 1 start\n", 2000), 0, 1),
       "line 11: \"start\" under a dialog: while a box is open the game takes no key and no menu item"},
      {"a way under a dialog", WithCommands("start\ntick 1\nduring 1 dir left\n", 1, 1),
       "line 11: \"dir\" under a dialog"},
      {"Game > End under a dialog", WithCommands("start\ntick 1\nduring 2 end\n", 1, 1), "\"end\" under a dialog"},
      {"Game > Pause under a dialog", WithCommands("start\nscores\nduring 1 pause\n", 0, 1),
       "\"pause\" under a dialog"},
      {"the about box under a dialog", WithCommands("start\nabout\nduring 1 about\n", 0, 1),
       "\"about\" under a dialog"},
      {"too many leavings under one command",
       WithCommands("start\nabout\n" + Repeated("during 1 leave\n", kMost + 1), 0, 1),
       "more than 64 commands under the dialogs of one command"},
      {"a tick run past the dialogs' budget", WithCommands("start\ntick 1\nduring 1 tick 65\n", 66, 1),
       "line 11: more than 64 commands under the dialogs of one command"},
      {"the budget over two dialogs of one command",
       WithCommands("start\ntick 1\nduring 1 tick 40\nduring 2 power\nduring 2 tick 24\n", 65, 1),
       "line 13: more than 64"},
      {"a dialog after a key", WithCommands("start\ndir up\nduring 1 leave\n", 0, 1),
       "line 11: \"during 1\" after \"dir\", which opens no dialog"},
      {"a dialog after leaving", WithCommands("start\nleave\nduring 1 leave\n", 0, 1),
       "after \"leave\", which opens no dialog"},
      {"a second dialog of the about box", WithCommands("start\nabout\nduring 2 leave\n", 0, 1),
       "\"during 2\" after \"about\", which opens at most 1"},
      {"a third dialog of a tick", WithCommands("start\ntick 1\nduring 3 leave\n", 1, 1),
       "after \"tick\", which opens at most 2"},
      {"dialogs out of order", WithCommands("start\ntick 1\nduring 2 leave\nduring 1 leave\n", 1, 1),
       "line 12: \"during 1\" after \"during 2\": a command's dialogs open one after another"},
  });
  ExpectRead({
      {"the budget's worth under one command",
       WithCommands("start\nabout\n" + Repeated("during 1 leave\n", kMost), 0, 1)},
      {"the budget's worth under each of two commands",
       WithCommands("start\ntick 1\nduring 1 tick 63\nduring 1 leave\nscores\n" + Repeated("during 1 leave\n", kMost),
                    64, 1)},
      {"the timers' events and leaving under a dialog",
       WithCommands("start\ntick 1\nduring 1 tick 2\nduring 1 power\nduring 2 leave\ntick 1\n", 4, 1)},
  });
}

// The first form's boxes were answered as the command that showed them returned (the window
// showed them modally): read, each answer comes where that was. A dialog's answer follows the
// last command under it; the about box and the table, which always show, are answered after
// their command; a tick's boxes (a lost life, a level, the game's end, and an error after them)
// are answered whichever the game shows then (Box::None), after each tick and once more at the end.
TEST(ReplayFile, TheFirstFormReadsIntoAnswersWhereItsGameAnsweredItsBoxes) {
  const Command any = Command::AnswerTo(Box::None);
  const struct {
    const char* name;
    std::string lines;
    std::int64_t ticks;
    std::vector<Command> commands;  // after the start
  } cases[] = {
      {"ticks, a key and Game > End",
       "tick 2\ndir up\ntick 1\nend\n",
       3,
       {kTick, any, kTick, any, {Command::Direction, dirUp}, kTick, any, {Command::End}}},
      {"leaving under a tick's box",
       "tick 1\nduring 1 leave\nduring 1 leave\ntick 1\n",
       2,
       {kTick, kLeave, kLeave, any, any, kTick, any, any}},
      {"leaving under a tick's second box only", "tick 1\nduring 2 leave\n", 1, {kTick, any, kLeave, any, any, any}},
      {"the about box with leaving under it, the table with none",
       "about\nduring 1 leave\nscores\nend\n",
       0,
       {{Command::About},
        kLeave,
        Command::AnswerTo(Box::About),
        {Command::HighScores},
        Command::AnswerTo(Box::HighScores),
        {Command::End}}},
      {"leaving under a start's error",
       "during 1 leave\ntick 1\n",
       1,
       {kLeave, Command::AnswerTo(Box::Error), kTick, any, any}},
      {"ticks under a dialog, played as they came",
       "tick 1\nduring 1 tick 2\npower\n",
       3,
       {kTick, kTick, kTick, any, any, {Command::PowerTimer}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ReplayRead read = ParseReplay(WithCommands("start\n" + c.lines, c.ticks, 1));
    ASSERT_TRUE(read.replay) << read.error;
    std::vector<Command> wanted{{Command::Start}};
    wanted.insert(wanted.end(), c.commands.begin(), c.commands.end());
    EXPECT_EQ(read.replay->commands, Recorded(wanted));
  }
}

TEST(ReplayFile, ReadsLinesEndedTheWindowsWay) {
  std::string text = FormatReplay(SetGame());
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const ReplayRead read = ParseReplay(crlf);
  ASSERT_TRUE(read.replay) << read.error;
  EXPECT_EQ(*read.replay, SetGame());
}

}  // namespace
