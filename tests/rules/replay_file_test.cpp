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
  // Seed 0 is a valid maze seed and must not be read as a missing one.
  maze.levels = {ReplayLevels::Kind::Maze, "", "", 0};
  Replay empty = SetGame();
  empty.commands.clear();
  // With no commands the outcome must say 0 ticks, or the reader would refuse the file for the
  // mismatch.
  empty.outcome.ticks = 0;
  // A tick that opens two dialogs, the power timer firing under each and the game timer under
  // the second; then ticks as before.
  Replay dialogs = SetGame();
  // Four game ticks stand in a row here, two under dialog 2 and two under none. Joining them into
  // one run would lose which of them came under the dialog.
  dialogs.commands = Recorded({{{Command::Start}, 0},
                               {{Command::GameTimer}, 0},
                               {{Command::PowerTimer}, 1},
                               {{Command::PowerTimer}, 2},
                               {{Command::GameTimer}, 2},
                               {{Command::GameTimer}, 2},
                               {{Command::GameTimer}, 0},
                               {{Command::GameTimer}, 0}});
  // Ticks under a dialog count like others: 1 + 2 + 2.
  dialogs.outcome.ticks = 5;
  const struct {
    const char* name;
    Replay replay;
  } cases[] = {{"a set", SetGame()}, {"random mazes of seed 0", maze}, {"no command at all", empty},
                     {"commands that came under dialogs", dialogs}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ReplayRead read = ParseReplay(FormatReplay(c.replay));
    // Stops here on a refusal, since the next line reads the value.
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(*read.replay, c.replay);
  }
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

// The limits are tried from both sides. A run of 1000001 ticks is too long by itself, while two
// runs of 1000000 are each allowed and fail only as a sum. Changing "tick 2" to "tick 5" gives 5 +
// 1 = 6 ticks against the outcome's 3. The bytes c2 9b are valid UTF-8 for a control character,
// whereas ff and fe cannot occur in UTF-8 at all, so the two names fail for different reasons.
TEST(ReplayFile, RefusesDamagedAndHostileFiles) {
  const std::string good = FormatReplay(SetGame());
  const struct {
    const char* name;
    std::string text;
    // Matched anywhere in the message, so the wording around it may change.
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
      {"too large", std::string(kReplayMaxBytes + 1, '\n'), "larger than 4 MiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ReplayRead read = ParseReplay(c.text);
    // A refused file yields no value at all, not the part read before the error.
    EXPECT_FALSE(read.replay);
    EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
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
