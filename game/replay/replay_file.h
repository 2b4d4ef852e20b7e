#pragma once
// Replay, one recorded game as a value, and its text form: FormatReplay writes it (form 2),
// ParseReplay reads it back within stated budgets (forms 1 and 2), ReadReplayFile reads a
// replay's file from the disk. The game window writes one at the end of every game; watching,
// --verify-replay, --timedemo and the demo read them. The form is described in
// docs/replay-format.md.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/command.h"
#include "game/rules/game_speed.h"
#include "platform/file_io.h"

namespace munchy::game::replay {

// The budgets a replay is read within.
inline constexpr std::size_t kReplayMaxBytes = 4 * 1024 * 1024;
inline constexpr std::size_t kReplayMaxLineBytes = 512;
// Game ticks in one replay: twelve and a half hours of play at 45 ms a tick. A file is read twice,
// to count its commands and then to keep them, so that a damaged one costs no list.
inline constexpr std::int64_t kReplayMaxTicks = 1'000'000;
// Form 1: the dialogs one command may open while others come ("during K").
inline constexpr std::int32_t kReplayMaxDialogs = 99;
// Commands under one box (form 1: under the dialogs of one command; a run of N ticks counts N).
// While a box is open the game takes no key and no menu item; what comes is the player leaving
// the window now and then.
inline constexpr std::int64_t kReplayMaxCommandsUnderBox = 64;
// The version of the form this program writes; it reads this one and form 1 before it.
inline constexpr int kReplayFormatVersion = 2;

// Where the levels of a replayed game came from: a level set, named and pinned by a hash of its
// level files, or the random mazes of a seed.
struct ReplayLevels {
  enum class Kind : std::uint8_t { Set, Maze };
  Kind kind = Kind::Set;
  // For a set: its name as the game showed it (UTF-8, no control characters) and the hash of its
  // level files, 64 lowercase hexadecimal digits.
  std::string setName;
  std::string setHash;
  // For random mazes: their seed.
  std::uint32_t mazeSeed = 0;

  friend bool operator==(const ReplayLevels&, const ReplayLevels&) = default;
};

// How the game ended, as recorded: what the list of replays shows without playing it again.
struct ReplayOutcome {
  std::int32_t score = 0;
  std::int32_t level = 1;
  std::int32_t lives = 0;
  std::int64_t ticks = 0;

  friend bool operator==(const ReplayOutcome&, const ReplayOutcome&) = default;
};

struct Replay {
  // The version of the program that recorded it, as it names itself ("0.1").
  std::string program;
  // When the game began, in UTC: "2026-12-17T08:30:00Z".
  std::string recordedAt;
  ReplayLevels levels;
  // The seed of the ghosts' draws (Session::random).
  std::uint32_t randomSeed = 0;
  // The level the game started on and how many levels it had.
  std::int32_t firstLevel = 1;
  std::int32_t levelCount = 1;
  ReplayOutcome outcome;
  // The speed the game was played at, in percent (game/rules/game_speed.h): watched at it, and
  // written as a line of its own only when it is not the original speed.
  int gameSpeed = kFullGameSpeed;
  // Every command the game applied, in the order it came: the game timer's events and the
  // answers to its boxes among them, each with the ticks before it (RecordedCommand). Read from
  // form 1, whose boxes were answered as the command that showed them returned, the answers are
  // put where that was: an answer to Box::None answers whatever box the game shows then, if any
  // (ReplayPlayer), and has no line of form 2.
  std::vector<RecordedCommand> commands;

  friend bool operator==(const Replay&, const Replay&) = default;
};

// A replay read, or why it could not be.
struct ReplayRead {
  std::optional<Replay> replay;
  std::string error;
};

// The text form of a replay, in form 2. Every field must hold what ParseReplay accepts (an
// answer to Box::None, read from form 1, has no line and is left out).
std::string FormatReplay(const Replay& replay);

// A replay from its text form, or the first reason it cannot be read: too large, a newer form, a
// damaged line (with its number), a command out of range, too many ticks, or commands no game
// records: the window records each game in a replay of its own, beginning with Game > Start and
// holding no other; while a box is open it takes only its answer, its timers' events and the
// player leaving the window, at most kReplayMaxCommandsUnderBox of them under one box; and an
// answer comes only to a box that a command before it may have shown.
ReplayRead ParseReplay(std::string_view bytes);

// The words of command as a replay's line names it, in double quotes: "\"dir up\"", "\"answer
// about\"", "\"tick\"" for one game tick, "\"answer\"" for an answer to Box::None. For messages
// about a replay.
std::string QuotedCommand(const Command& command);

// The replay in the file at path, read within kReplayMaxBytes and parsed, or why not: the
// reading's reason (a folder, pipe or device is refused without waiting on it, a file past the
// budget by its size before it is read) or ParseReplay's. A link in path's last place is followed
// only with Links::Follow: for a path the user named on the command line (--verify-replay,
// --replay, --timedemo), as for --level's picture; a replay taken from a folder (the replays
// store, the game's demo) is read with Links::NotFollowed.
ReplayRead ReadReplayFile(const std::string& path, platform::Links links);

}  // namespace munchy::game::replay
