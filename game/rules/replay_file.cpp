#include "game/rules/replay_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "game/rules/game_speed.h"
#include "level/printable.h"

namespace munchy::game {

namespace {

// The space at the end belongs to the match: what follows it on the first line is the version
// number alone.
constexpr std::string_view kMagic = "Gulpo replay ";
constexpr std::string_view kLastLine = "replay end";

struct Word {
  Command::Kind kind;
  std::string_view text;
};
// The commands that are one word; a direction and a run of game ticks take an argument.
constexpr std::array<Word, 7> kWords = {{{Command::Start, "start"},
                                         {Command::End, "end"},
                                         {Command::Pause, "pause"},
                                         {Command::About, "about"},
                                         {Command::HighScores, "scores"},
                                         {Command::Leave, "leave"},
                                         {Command::PowerTimer, "power"}}};

// Read in both directions: CommandLine looks up the word for a direction, ReadCommand the
// direction for a word.
constexpr std::array<std::pair<int, std::string_view>, 4> kDirs = {
    {{level::dirUp, "up"}, {level::dirRight, "right"}, {level::dirDown, "down"}, {level::dirLeft, "left"}}};

// Text that prints as it is: well-formed UTF-8 with no control character.
bool IsPlainText(std::string_view text) {
  std::string bare;
  bare.reserve(text.size());
  for (char c : text) {
    // Backslashes are left out of the comparison, so one in a name or version does not by itself
    // make the text count as escaped.
    if (c != '\\') bare += c;
  }
  return level::EscapeControls(bare) == bare;
}

bool IsHash(std::string_view text) {
  return text.size() == 64 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// "2026-12-17T08:30:00Z": digits where digits go, the marks where they go.
bool IsUtcTime(std::string_view text) {
  // A '0' here stands for any digit and every other character for itself. Only the form is
  // compared, not whether the month or hour exists.
  constexpr std::string_view shape = "0000-00-00T00:00:00Z";
  if (text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (shape[i] == '0' ? !digit : text[i] != shape[i]) return false;
  }
  return true;
}

// A whole field of decimal digits from low to high; no sign, no spaces, no leading zeros.
template <typename Int>
std::optional<Int> Number(std::string_view text, Int low, Int high) {
  // A number has no second spelling with zeros in front: "7" is read, "07" is not, and "0" passes
  // where low allows it.
  if (text.empty() || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  Int value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A value too large for Int comes back as an error from from_chars, and an end short of the
  // text's end means something followed the digits, as in "12x".
  if (ec != std::errc{} || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

// Splits at each single space, so two spaces in a row give an empty field between them: "a  b" has
// three fields and fails a test for two. One space at the end of the line adds no field. The
// fields are views into the line and live no longer than the bytes it came from.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  while (!line.empty()) {
    const std::size_t space = line.find(' ');
    fields.push_back(line.substr(0, space));
    line.remove_prefix(space == std::string_view::npos ? line.size() : space + 1);
  }
  return fields;
}

// Reads the lines in order; each step takes the next line and says what was wrong with it.
class LineReader {
 public:
  // Holds only a view and a position, so a copy is cheap and reads on from the same place without
  // moving the original. The bytes must outlive the reader and the lines it gives.
  explicit LineReader(std::string_view bytes) : rest_(bytes) {}

  bool AtEnd() const { return rest_.empty(); }
  // The line last taken, counted from 1; it does not advance when Next finds nothing left.
  std::size_t Number() const { return number_; }

  // The next line without its end, or nothing past the last line or at a line too long.
  std::optional<std::string_view> Next() {
    if (rest_.empty()) return std::nullopt;
    // The last line may lack its newline: find then gives npos, and substr takes all that is left.
    const std::size_t end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    // Counted before the length test, so that the error names the line that is too long.
    ++number_;
    // Lines ending in "\r\n" are read like those ending in "\n", and the "\r" does not count
    // towards the length.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > kReplayMaxLineBytes) {
      tooLong_ = true;
      return std::nullopt;
    }
    return line;
  }
  // Tells the two reasons for an empty Next apart: a line too long, or the end of the text.
  bool TooLong() const { return tooLong_; }

 private:
  std::string_view rest_;
  std::size_t number_ = 0;
  bool tooLong_ = false;
};

ReplayRead Refused(std::string error) { return {std::nullopt, std::move(error)}; }

// An overlong line takes precedence over what, so callers can pass their own message without
// asking why Next gave nothing.
std::string LineError(const LineReader& lines, const std::string& what) {
  if (lines.TooLong()) return "line " + std::to_string(lines.Number()) + " is longer than " +
                              std::to_string(kReplayMaxLineBytes) + " bytes";
  return "line " + std::to_string(lines.Number()) + ": " + what;
}

// One header line "key fields...", its fields after the key.
std::optional<std::vector<std::string_view>> Header(LineReader& lines, std::string_view key, std::size_t count) {
  const auto line = lines.Next();
  if (!line) return std::nullopt;
  std::vector<std::string_view> fields = Fields(*line);
  // count leaves out the key: "outcome" with its 4 numbers must come to 5 fields. A missing line,
  // another key and a wrong number of fields all end in the same empty result.
  if (fields.empty() || fields[0] != key || fields.size() != count + 1) return std::nullopt;
  fields.erase(fields.begin());
  return fields;
}

// Gives a command's line without its "during" part. GameTimer is in neither table, because
// FormatReplay writes those as runs and does not pass them here.
std::string CommandLine(const Command& c) {
  if (c.kind == Command::Direction) {
    for (const auto& [dir, word] : kDirs) {
      if (dir == c.dir) return "dir " + std::string(word);
    }
  }
  for (const Word& w : kWords) {
    if (w.kind == c.kind) return std::string(w.text);
  }
  return {};
}

// Where the commands read go: counted only, on the first pass over a file, or also kept.
struct CommandSink {
  std::vector<RecordedCommand>* out = nullptr;
  std::size_t count = 0;
  std::int64_t ticks = 0;
  // The commands under the dialogs of the last command without "during" (a run of ticks counts
  // each of them).
  std::int64_t underDialogs = 0;

  void Add(Command command, std::int32_t dialog) {
    ++count;
    // Stamped before the tick is counted: after "tick 3" and "dir up" the three ticks carry 0, 1
    // and 2 and the direction carries 3.
    if (out) out->push_back({ticks, command, dialog});
    if (command.kind == Command::GameTimer) ++ticks;
  }
  // A run of game ticks: counted at once, kept one by one.
  void AddTicks(std::int64_t run, std::int32_t dialog) {
    // One short line can stand for as many as kReplayMaxTicks commands, so the counting pass adds
    // the run in one go instead of looping over it.
    if (!out) {
      count += static_cast<std::size_t>(run);
      ticks += run;
      return;
    }
    for (std::int64_t i = 0; i < run; ++i) Add({Command::GameTimer, level::dirNone}, dialog);
  }
};

// What the game window never records, or nothing: a replay holds one game, which begins with
// Game > Start (the window begins a new replay at every start); while a box is open no key and
// no menu item reaches the game, only its timers' events and the player leaving the window, and
// only so many of those before the box is closed. word is the command as the line names it.
std::optional<std::string> Unrecorded(const Command& command, std::int32_t dialog, std::int64_t run,
                                      std::string_view word, const CommandSink& sink) {
  std::string quoted = "\"";
  quoted += word;
  quoted += '"';
  if (sink.count == 0 && command.kind != Command::Start) {
    return "the first command is " + quoted + ", not \"start\": a game's replay begins with Game > Start";
  }
  if (sink.count > 0 && command.kind == Command::Start && dialog == 0) {
    return std::string("a second \"start\": the game keeps each game in a replay of its own");
  }
  if (dialog == 0) return std::nullopt;
  if (command.kind != Command::GameTimer && command.kind != Command::PowerTimer && command.kind != Command::Leave) {
    return quoted + " under a dialog: while a box is open the game takes no key and no menu item";
  }
  if (run > kReplayMaxCommandsUnderDialogs - sink.underDialogs) {
    return "more than " + std::to_string(kReplayMaxCommandsUnderDialogs) + " commands under the dialogs of one command";
  }
  return std::nullopt;
}

// Reads one command line into the sink; what is wrong with the line, or nothing.
std::optional<std::string> ReadCommand(std::string_view line, CommandSink& sink) {
  const std::string notACommand = "not a command";
  std::vector<std::string_view> fields = Fields(line);
  std::int32_t dialog = 0;
  if (fields.size() >= 2 && fields[0] == "during") {
    const auto k = Number<std::int32_t>(fields[1], 1, kReplayMaxDialogs);
    if (!k) return "expected \"during K\", K from 1 to " + std::to_string(kReplayMaxDialogs);
    if (sink.count == 0) return "a command under a dialog before any command opened one";
    dialog = *k;
    fields.erase(fields.begin(), fields.begin() + 2);
  }
  std::optional<Command> command;
  std::int64_t run = 1;
  if (fields.size() == 2 && fields[0] == "tick") {
    const auto ticks = Number<std::int64_t>(fields[1], 1, kReplayMaxTicks);
    if (!ticks) return "expected \"tick N\", N from 1 to " + std::to_string(kReplayMaxTicks);
    if (*ticks > kReplayMaxTicks - sink.ticks) return "more than " + std::to_string(kReplayMaxTicks) + " game ticks";
    command = Command{Command::GameTimer, level::dirNone};
    run = *ticks;
  } else if (fields.size() == 2 && fields[0] == "dir") {
    for (const auto& [dir, word] : kDirs) {
      if (fields[1] == word) command = Command{Command::Direction, dir};
    }
    if (!command) return "a direction is up, right, down or left";
  } else if (fields.size() == 1) {
    for (const Word& w : kWords) {
      if (fields[0] == w.text) command = Command{w.kind, level::dirNone};
    }
  }
  if (!command) return notACommand;
  if (const auto unrecorded = Unrecorded(*command, dialog, run, fields[0], sink)) return unrecorded;
  sink.underDialogs = dialog == 0 ? 0 : sink.underDialogs + run;
  if (command->kind == Command::GameTimer) {
    sink.AddTicks(run, dialog);
  } else {
    sink.Add(*command, dialog);
  }
  return std::nullopt;
}

// Reads the command lines up to "replay end" and the end of the file; the first error, or nothing.
std::optional<std::string> ReadCommands(LineReader lines, CommandSink& sink) {
  for (;;) {
    const auto line = lines.Next();
    if (!line) {
      if (lines.TooLong()) return LineError(lines, "");
      return "cut short: the last line is not \"replay end\"";
    }
    if (*line == kLastLine) break;
    if (const auto wrong = ReadCommand(*line, sink)) return LineError(lines, *wrong);
  }
  if (!lines.AtEnd()) return LineError(lines, "text after \"replay end\"");
  if (sink.count == 0) return LineError(lines, "no command: a game's replay begins with Game > Start");
  return std::nullopt;
}

// The optional line of a game played at another speed than the original, "speed PERCENT", just
// before "commands": a replay of the original speed has none, so its text is what it always was.
constexpr std::string_view kSpeedKey = "speed ";

std::string SpeedLine(int gameSpeed) {
  if (gameSpeed == kFullGameSpeed) return {};
  return std::string(kSpeedKey) + std::to_string(gameSpeed) + "\n";
}

// Reads the speed line when line is one, taking the next line in its place: true with the speed
// set, or with line untouched when it is no speed line; false for a speed line that is wrong.
bool ReadSpeedLine(LineReader& lines, std::optional<std::string_view>& line, int& gameSpeed) {
  if (!line || line->substr(0, kSpeedKey.size()) != kSpeedKey) return true;
  const auto speed = Number<int>(line->substr(kSpeedKey.size()), kSlowestGameSpeed, kFullGameSpeed);
  if (!speed) return false;
  gameSpeed = *speed;
  line = lines.Next();
  return true;
}

}  // namespace

std::string FormatReplay(const Replay& r) {
  std::string out = std::string(kMagic) + std::to_string(kReplayFormatVersion) + "\n";
  out += "program " + r.program + "\n";
  out += "recorded " + r.recordedAt + "\n";
  if (r.levels.kind == ReplayLevels::Kind::Set) {
    out += "set " + r.levels.setHash + " " + r.levels.setName + "\n";
  } else {
    out += "maze " + std::to_string(r.levels.mazeSeed) + "\n";
  }
  out += "random " + std::to_string(r.randomSeed) + "\n";
  out += "levels " + std::to_string(r.firstLevel) + " " + std::to_string(r.levelCount) + "\n";
  out += "outcome " + std::to_string(r.outcome.score) + " " + std::to_string(r.outcome.level) + " " +
         std::to_string(r.outcome.lives) + " " + std::to_string(r.outcome.ticks) + "\n";
  out += SpeedLine(r.gameSpeed);
  out += "commands\n";
  auto during = [](std::int32_t dialog) { return dialog == 0 ? std::string() : "during " + std::to_string(dialog) + " "; };
  std::int64_t run = 0;
  std::int32_t runDialog = 0;
  auto endRun = [&] {
    if (run > 0) out += during(runDialog) + "tick " + std::to_string(run) + "\n";
    run = 0;
  };
  for (const RecordedCommand& c : r.commands) {
    if (c.command.kind == Command::GameTimer) {
      if (run > 0 && c.dialog != runDialog) endRun();
      runDialog = c.dialog;
      ++run;
      continue;
    }
    endRun();
    out += during(c.dialog) + CommandLine(c.command) + "\n";
  }
  endRun();
  out += std::string(kLastLine) + "\n";
  return out;
}

ReplayRead ParseReplay(std::string_view bytes) {
  if (bytes.size() > kReplayMaxBytes) {
    return Refused("larger than " + std::to_string(kReplayMaxBytes / (1024 * 1024)) + " MiB, more than a replay holds");
  }
  LineReader lines(bytes);
  const auto first = lines.Next();
  if (!first || first->substr(0, kMagic.size()) != kMagic) return Refused("not a Gulpo replay");
  const auto version = Number<int>(first->substr(kMagic.size()), 1, std::numeric_limits<int>::max());
  if (!version) return Refused(LineError(lines, "no version of the replay form"));
  if (*version > kReplayFormatVersion) {
    return Refused("made by a newer Gulpo: replay form " + std::to_string(*version) + ", this one reads form " +
                   std::to_string(kReplayFormatVersion));
  }

  Replay r;
  const auto program = lines.Next();
  if (!program || program->substr(0, 8) != "program " || program->size() == 8 || !IsPlainText(program->substr(8))) {
    return Refused(LineError(lines, "expected \"program VERSION\""));
  }
  r.program = std::string(program->substr(8));

  const auto recorded = Header(lines, "recorded", 1);
  if (!recorded || !IsUtcTime((*recorded)[0])) return Refused(LineError(lines, "expected \"recorded YYYY-MM-DDTHH:MM:SSZ\""));
  r.recordedAt = std::string((*recorded)[0]);

  const auto source = lines.Next();
  const std::vector<std::string_view> sourceFields = source ? Fields(*source) : std::vector<std::string_view>{};
  if (sourceFields.size() == 2 && sourceFields[0] == "maze") {
    const auto seed = Number<std::uint32_t>(sourceFields[1], 0, std::numeric_limits<std::uint32_t>::max());
    if (!seed) return Refused(LineError(lines, "the maze seed is not a number from 0 to 4294967295"));
    r.levels.kind = ReplayLevels::Kind::Maze;
    r.levels.mazeSeed = *seed;
  } else if (sourceFields.size() >= 3 && sourceFields[0] == "set" && IsHash(sourceFields[1])) {
    // The name is the rest of the line, spaces and all.
    const std::string_view name = source->substr(std::string_view("set ").size() + 64 + 1);
    if (name.empty() || !IsPlainText(name)) {
      return Refused(LineError(lines, "the set's name is empty, holds a control character or is not UTF-8"));
    }
    r.levels.setHash = std::string(sourceFields[1]);
    r.levels.setName = std::string(name);
  } else {
    return Refused(LineError(lines, "expected \"set HASH NAME\", a hash of 64 lowercase hexadecimal digits, or \"maze SEED\""));
  }

  const auto random = Header(lines, "random", 1);
  const auto seed = random ? Number<std::uint32_t>((*random)[0], 0, std::numeric_limits<std::uint32_t>::max()) : std::nullopt;
  if (!seed) return Refused(LineError(lines, "expected \"random SEED\""));
  r.randomSeed = *seed;

  constexpr std::int32_t kMaxLevels = 9999;
  const auto levels = Header(lines, "levels", 2);
  const auto firstLevel = levels ? Number<std::int32_t>((*levels)[0], 1, kMaxLevels) : std::nullopt;
  const auto levelCount = levels ? Number<std::int32_t>((*levels)[1], 1, kMaxLevels) : std::nullopt;
  if (!firstLevel || !levelCount || *firstLevel > *levelCount) {
    return Refused(LineError(lines, "expected \"levels FIRST COUNT\", the first no more than the count"));
  }
  r.firstLevel = *firstLevel;
  r.levelCount = *levelCount;

  const auto outcome = Header(lines, "outcome", 4);
  const auto score = outcome ? Number<std::int32_t>((*outcome)[0], 0, std::numeric_limits<std::int32_t>::max()) : std::nullopt;
  const auto level = outcome ? Number<std::int32_t>((*outcome)[1], 1, kMaxLevels) : std::nullopt;
  const auto lives = outcome ? Number<std::int32_t>((*outcome)[2], 0, 99) : std::nullopt;
  const auto ticks = outcome ? Number<std::int64_t>((*outcome)[3], 0, kReplayMaxTicks) : std::nullopt;
  if (!score || !level || !lives || !ticks) {
    return Refused(LineError(lines, "expected \"outcome SCORE LEVEL LIVES TICKS\""));
  }
  r.outcome = {*score, *level, *lives, *ticks};

  std::optional<std::string_view> commandsLine = lines.Next();
  if (!ReadSpeedLine(lines, commandsLine, r.gameSpeed)) {
    return Refused(LineError(lines, "expected \"speed PERCENT\", a whole number from " +
                                        std::to_string(kSlowestGameSpeed) + " to " + std::to_string(kFullGameSpeed)));
  }
  if (commandsLine != std::string_view("commands")) return Refused(LineError(lines, "expected \"commands\""));

  // The lines are read twice: once to count and check them, then, when the whole file is good,
  // to keep the commands in a list of the size counted.
  CommandSink counted;
  if (const auto wrong = ReadCommands(lines, counted)) return Refused(*wrong);
  if (counted.ticks != r.outcome.ticks) {
    return Refused("damaged: it holds " + std::to_string(counted.ticks) + " game ticks, its outcome says " +
                   std::to_string(r.outcome.ticks));
  }
  r.commands.reserve(counted.count);
  CommandSink kept{&r.commands};
  (void)ReadCommands(lines, kept);
  return {std::move(r), {}};
}

ReplayRead ReadReplayFile(const std::string& path, platform::Links links) {
  std::string bytes, reason;
  const platform::FileFault fault = links == platform::Links::Follow
                                        ? platform::ReadCappedFile(path, kReplayMaxBytes, bytes, reason)
                                        : platform::ReadCappedFileNoLink(path, kReplayMaxBytes, bytes, reason);
  if (fault != platform::FileFault::None) return Refused(reason);
  return ParseReplay(bytes);
}

}  // namespace munchy::game
