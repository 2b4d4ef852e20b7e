#include "game/replay/replay_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <variant>

#include "game/rules/game_speed.h"
#include "level/printable.h"

namespace munchy::game::replay {

namespace {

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

constexpr std::array<std::pair<int, std::string_view>, 4> kDirs = {
    {{level::dirUp, "up"}, {level::dirRight, "right"}, {level::dirDown, "down"}, {level::dirLeft, "left"}}};

// Text that prints as it is: well-formed UTF-8 with no control character.
bool IsPlainText(std::string_view text) {
  std::string bare;
  bare.reserve(text.size());
  for (char c : text) {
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
  if (text.empty() || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  Int value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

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
  explicit LineReader(std::string_view bytes) : rest_(bytes) {}

  bool AtEnd() const { return rest_.empty(); }
  std::size_t Number() const { return number_; }

  // The next line without its end, or nothing past the last line or at a line too long.
  std::optional<std::string_view> Next() {
    if (rest_.empty()) return std::nullopt;
    const std::size_t end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    ++number_;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > kReplayMaxLineBytes) {
      tooLong_ = true;
      return std::nullopt;
    }
    return line;
  }
  bool TooLong() const { return tooLong_; }

 private:
  std::string_view rest_;
  std::size_t number_ = 0;
  bool tooLong_ = false;
};

ReplayRead Refused(std::string error) { return {std::nullopt, std::move(error)}; }

std::string LineError(const LineReader& lines, const std::string& what) {
  if (lines.TooLong())
    return "line " + std::to_string(lines.Number()) + " is longer than " + std::to_string(kReplayMaxLineBytes) +
           " bytes";
  return "line " + std::to_string(lines.Number()) + ": " + what;
}

// One header line "key fields...", its fields after the key.
std::optional<std::vector<std::string_view>> Header(LineReader& lines, std::string_view key, std::size_t count) {
  const auto line = lines.Next();
  if (!line) return std::nullopt;
  std::vector<std::string_view> fields = Fields(*line);
  if (fields.empty() || fields[0] != key || fields.size() != count + 1) return std::nullopt;
  fields.erase(fields.begin());
  return fields;
}

constexpr std::array<std::pair<Box, std::string_view>, 7> kBoxes = {{{Box::LifeLost, "life"},
                                                                     {Box::GameOver, "over"},
                                                                     {Box::LevelComplete, "level"},
                                                                     {Box::GameComplete, "complete"},
                                                                     {Box::Error, "error"},
                                                                     {Box::About, "about"},
                                                                     {Box::HighScores, "scores"}}};

std::string_view BoxWord(Box box) {
  for (const auto& [b, word] : kBoxes) {
    if (b == box) return word;
  }
  return {};
}

// The words of a command's line ("dir up", "tick" for one tick).
std::string CommandWords(const Command& c) {
  switch (c.kind) {
    case Command::GameTimer: return "tick";
    case Command::Direction:
      for (const auto& [dir, word] : kDirs) {
        if (dir == c.dir) return "dir " + std::string(word);
      }
      return "dir";
    case Command::Answer: return c.box == Box::None ? std::string("answer") : "answer " + std::string(BoxWord(c.box));
    default:
      for (const Word& w : kWords) {
        if (w.kind == c.kind) return std::string(w.text);
      }
      return {};
  }
}

// Where the commands read go: counted only, on the first pass over a file, or also kept.
struct CommandSink {
  std::vector<RecordedCommand>* out = nullptr;
  std::size_t count = 0;
  std::int64_t ticks = 0;

  void Add(Command command) {
    ++count;
    if (out) out->push_back({ticks, command});
    if (command.kind == Command::GameTimer) ++ticks;
  }
  // A run of game ticks, each followed by between when it is given: counted at once, kept one by one.
  void AddTicks(std::int64_t run, std::optional<Command> between = std::nullopt) {
    if (!out) {
      count += static_cast<std::size_t>(between ? 2 * run : run);
      ticks += run;
      return;
    }
    for (std::int64_t i = 0; i < run; ++i) {
      Add({Command::GameTimer, level::dirNone});
      if (between) Add(*between);
    }
  }
};

// A command line's words, without "during K": the command and how many game ticks it stands for.
struct ReadCommand {
  Command command;
  std::int64_t run = 1;
};

// The command the fields name, or what is wrong with them. An answer ("answer BOX") only where
// answers is set (form 2).
std::variant<ReadCommand, std::string> CommandOf(const std::vector<std::string_view>& fields, bool answers,
                                                 std::int64_t ticksSoFar) {
  if (fields.size() == 2 && fields[0] == "tick") {
    const auto ticks = Number<std::int64_t>(fields[1], 1, kReplayMaxTicks);
    if (!ticks) return "expected \"tick N\", N from 1 to " + std::to_string(kReplayMaxTicks);
    if (*ticks > kReplayMaxTicks - ticksSoFar) return "more than " + std::to_string(kReplayMaxTicks) + " game ticks";
    return ReadCommand{{Command::GameTimer, level::dirNone}, *ticks};
  }
  if (fields.size() == 2 && fields[0] == "dir") {
    for (const auto& [dir, word] : kDirs) {
      if (fields[1] == word) return ReadCommand{{Command::Direction, dir}};
    }
    return std::string("a direction is up, right, down or left");
  }
  if (answers && fields.size() == 2 && fields[0] == "answer") {
    for (const auto& [box, word] : kBoxes) {
      if (fields[1] == word) return ReadCommand{Command::AnswerTo(box)};
    }
    return std::string("the box answered is life, over, level, complete, error, about or scores");
  }
  if (fields.size() == 1) {
    for (const Word& w : kWords) {
      if (fields[0] == w.text) return ReadCommand{{w.kind, level::dirNone}};
    }
  }
  return std::string("not a command");
}

// The boxes a command may show, one bit a Box.
using Boxes = unsigned;
constexpr Boxes Bit(Box box) { return 1u << static_cast<unsigned>(box); }
Boxes BoxesShownBy(const Command& command) {
  switch (command.kind) {
    case Command::Start: return Bit(Box::Error);
    case Command::About: return Bit(Box::About);
    case Command::HighScores: return Bit(Box::HighScores);
    case Command::GameTimer:
      return Bit(Box::LifeLost) | Bit(Box::GameOver) | Bit(Box::LevelComplete) | Bit(Box::GameComplete);
    case Command::Answer:
      // The next level may not load; the score of a game that ended may not be kept.
      return command.box == Box::LevelComplete || command.box == Box::GameOver || command.box == Box::GameComplete
                 ? Bit(Box::Error)
                 : 0;
    default: return 0;
  }
}

std::string TooManyUnderABox() {
  return "more than " + std::to_string(kReplayMaxCommandsUnderBox) + " commands under one box";
}

// What the game window never records, in either form: a replay holds one game, which begins with
// Game > Start (the window begins a new replay at every start).
std::optional<std::string> NotOneGame(const Command& command, bool first) {
  if (first && command.kind != Command::Start) {
    std::string word = "\"";
    word += Fields(CommandWords(command))[0];
    return "the first command is " + word + "\", not \"start\": a game's replay begins with Game > Start";
  }
  if (!first && command.kind == Command::Start) {
    return std::string("a second \"start\": the game keeps each game in a replay of its own");
  }
  return std::nullopt;
}

// Form 2: each line a command as the window applied it, the answers to the game's boxes among
// them. Only the answer, the timers' events and the player leaving come under a box; an answer
// comes only where a command before it may have shown its box.
class FormTwo {
 public:
  std::optional<std::string> Read(std::string_view line, CommandSink& sink) {
    auto read = CommandOf(Fields(line), true, sink.ticks);
    if (auto* wrong = std::get_if<std::string>(&read)) return *wrong;
    const auto [command, run] = std::get<ReadCommand>(read);
    if (const auto notOne = NotOneGame(command, sink.count == 0)) return notOne;
    if (const auto wrong = Check(command, run)) return wrong;
    if (command.kind == Command::GameTimer) {
      sink.AddTicks(run);
    } else {
      sink.Add(command);
    }
    return std::nullopt;
  }

 private:
  std::optional<std::string> Check(const Command& command, std::int64_t run) {
    switch (command.kind) {
      case Command::Answer:
        if (!(mayBeOpen_ & Bit(command.box)))
          return QuotedCommand(command) + " with no such box open: no command before it shows one";
        if (under_ > kReplayMaxCommandsUnderBox) return TooManyUnderABox();
        Shown(command, false);
        return std::nullopt;
      case Command::Leave: return Under(1, false);
      case Command::GameTimer:
      case Command::PowerTimer:
        // Under a box that is surely open they come under it; else the box a tick may have shown
        // did not show (a timer sends nothing under a box) and this is a command of its own.
        if (sure_) return Under(run, true);
        Shown(command, false);
        return std::nullopt;
      default:
        if (sure_)
          return QuotedCommand(command) + " under a box: while a box is open the game takes no key and no menu item";
        Shown(command, command.kind == Command::About || command.kind == Command::HighScores);
        return std::nullopt;
    }
  }
  // The boxes command may have shown, sure that one of them is open.
  void Shown(const Command& command, bool sure) {
    mayBeOpen_ = BoxesShownBy(command);
    sure_ = sure;
    under_ = 0;
  }
  std::optional<std::string> Under(std::int64_t run, bool counted) {
    if (mayBeOpen_ == 0) return std::nullopt;
    under_ += run;
    // Leaving after a tick counts only once an answer shows it came under a box.
    if ((sure_ || counted) && under_ > kReplayMaxCommandsUnderBox) return TooManyUnderABox();
    return std::nullopt;
  }

  Boxes mayBeOpen_ = 0;
  bool sure_ = false;
  std::int64_t under_ = 0;
};

// Form 1, read into form 2's commands. A command that came while a dialog of the command before
// it was open carries "during K": it came under the K-th dialog that the last command without
// "during" opened. That command's boxes were answered as it returned: each dialog K's answer goes
// right after the last command under it, and the boxes no command came under are answered right
// after the command that showed them. Only a tick may show a box not known from its word, and its
// answer may show one more (an error): its answers are to Box::None, whatever box the game shows
// then, one after every tick and one more at the end.
class FormOne {
 public:
  std::optional<std::string> Read(std::string_view line, CommandSink& sink) {
    std::vector<std::string_view> fields = Fields(line);
    std::int32_t dialog = 0;
    if (fields.size() >= 2 && fields[0] == "during") {
      const auto k = Number<std::int32_t>(fields[1], 1, kReplayMaxDialogs);
      if (!k) return "expected \"during K\", K from 1 to " + std::to_string(kReplayMaxDialogs);
      if (sink.count == 0) return std::string("a command under a dialog before any command opened one");
      dialog = *k;
      fields.erase(fields.begin(), fields.begin() + 2);
    }
    auto read = CommandOf(fields, false, sink.ticks);
    if (auto* wrong = std::get_if<std::string>(&read)) return *wrong;
    const auto [command, run] = std::get<ReadCommand>(read);
    if (dialog == 0) {
      if (const auto notOne = NotOneGame(command, sink.count == 0)) return notOne;
      CloseOuter(sink);
      outer_ = command.kind;
      if (command.kind == Command::GameTimer) {
        sink.AddTicks(run - 1, Command::AnswerTo(Box::None));
        sink.Add(command);
      } else {
        sink.Add(command);
      }
      return std::nullopt;
    }
    if (const auto wrong = Under(command, dialog, run)) return wrong;
    while (answered_ < dialog - 1) AnswerDialog(sink);
    dialog_ = dialog;
    if (command.kind == Command::GameTimer) {
      sink.AddTicks(run);
    } else {
      sink.Add(command);
    }
    return std::nullopt;
  }

  // After the last command: its boxes answered.
  void Finish(CommandSink& sink) {
    const bool tick = outer_ == Command::GameTimer;
    CloseOuter(sink);
    if (tick) sink.Add(Command::AnswerTo(Box::None));
  }

 private:
  // What no game records under a dialog of outer_, or nothing: no key and no menu item, the
  // dialogs that command opens in the order it opens them, and only so many commands.
  std::optional<std::string> Under(const Command& command, std::int32_t dialog, std::int64_t run) {
    std::string word = "\"";
    word += Fields(CommandWords(command))[0];
    if (command.kind != Command::GameTimer && command.kind != Command::PowerTimer && command.kind != Command::Leave) {
      return word + "\" under a dialog: while a box is open the game takes no key and no menu item";
    }
    const std::string opener(Fields(CommandWords({*outer_, level::dirNone}))[0]);
    const std::int32_t most = outer_ == Command::GameTimer ? 2 : BoxesShownBy({*outer_, level::dirNone}) != 0 ? 1 : 0;
    if (dialog > most) {
      return "\"during " + std::to_string(dialog) + "\" after \"" + opener + "\", which opens " +
             (most == 0 ? std::string("no dialog") : "at most " + std::to_string(most));
    }
    if (dialog < dialog_)
      return "\"during " + std::to_string(dialog) + "\" after \"during " + std::to_string(dialog_) +
             "\": a command's dialogs open one after another";
    if (run > kReplayMaxCommandsUnderBox - underDialogs_) {
      return "more than " + std::to_string(kReplayMaxCommandsUnderBox) + " commands under the dialogs of one command";
    }
    underDialogs_ += run;
    return std::nullopt;
  }

  // The answer to outer_'s next dialog: its own box where its word names it.
  void AnswerDialog(CommandSink& sink) {
    ++answered_;
    switch (*outer_) {
      case Command::About: sink.Add(Command::AnswerTo(Box::About)); break;
      case Command::HighScores: sink.Add(Command::AnswerTo(Box::HighScores)); break;
      case Command::Start: sink.Add(Command::AnswerTo(Box::Error)); break;
      default: sink.Add(Command::AnswerTo(Box::None)); break;
    }
  }

  // outer_'s boxes answered as it returned: those commands came under, then those none came
  // under (the about box and the table always show; a tick's, if any, as the game shows them).
  void CloseOuter(CommandSink& sink) {
    if (!outer_) return;
    while (answered_ < dialog_) AnswerDialog(sink);
    if (*outer_ == Command::GameTimer) sink.Add(Command::AnswerTo(Box::None));
    if ((*outer_ == Command::About || *outer_ == Command::HighScores) && answered_ == 0) AnswerDialog(sink);
    answered_ = 0;
    dialog_ = 0;
    underDialogs_ = 0;
  }

  std::optional<Command::Kind> outer_;
  std::int32_t dialog_ = 0;    // the dialog the last command came under
  std::int32_t answered_ = 0;  // outer_'s dialogs answered so far
  std::int64_t underDialogs_ = 0;
};

// Reads the command lines up to "replay end" and the end of the file in the form of version; the
// first error, or nothing.
std::optional<std::string> ReadCommands(LineReader lines, int version, CommandSink& sink) {
  FormOne one;
  FormTwo two;
  for (;;) {
    const auto line = lines.Next();
    if (!line) {
      if (lines.TooLong()) return LineError(lines, "");
      return "cut short: the last line is not \"replay end\"";
    }
    if (*line == kLastLine) break;
    if (const auto wrong = version == 1 ? one.Read(*line, sink) : two.Read(*line, sink))
      return LineError(lines, *wrong);
  }
  if (!lines.AtEnd()) return LineError(lines, "text after \"replay end\"");
  if (sink.count == 0) return LineError(lines, "no command: a game's replay begins with Game > Start");
  if (version == 1) one.Finish(sink);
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
  std::int64_t run = 0;
  auto endRun = [&] {
    if (run > 0) out += "tick " + std::to_string(run) + "\n";
    run = 0;
  };
  for (const RecordedCommand& c : r.commands) {
    if (c.command.kind == Command::GameTimer) {
      ++run;
      continue;
    }
    if (c.command.kind == Command::Answer && c.command.box == Box::None) continue;
    endRun();
    out += CommandWords(c.command) + "\n";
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
    return Refused("made by a newer Gulpo: replay form " + std::to_string(*version) + ", this one reads forms 1 to " +
                   std::to_string(kReplayFormatVersion));
  }

  Replay r;
  const auto program = lines.Next();
  if (!program || program->substr(0, 8) != "program " || program->size() == 8 || !IsPlainText(program->substr(8))) {
    return Refused(LineError(lines, "expected \"program VERSION\""));
  }
  r.program = std::string(program->substr(8));

  const auto recorded = Header(lines, "recorded", 1);
  if (!recorded || !IsUtcTime((*recorded)[0]))
    return Refused(LineError(lines, "expected \"recorded YYYY-MM-DDTHH:MM:SSZ\""));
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
    return Refused(
        LineError(lines, "expected \"set HASH NAME\", a hash of 64 lowercase hexadecimal digits, or \"maze SEED\""));
  }

  const auto random = Header(lines, "random", 1);
  const auto seed = random ? Number<std::uint32_t>((*random)[0], 0, std::numeric_limits<std::uint32_t>::max())
                           : std::nullopt;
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
  const auto score = outcome ? Number<std::int32_t>((*outcome)[0], 0, std::numeric_limits<std::int32_t>::max())
                             : std::nullopt;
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
  if (const auto wrong = ReadCommands(lines, *version, counted)) return Refused(*wrong);
  if (counted.ticks != r.outcome.ticks) {
    return Refused("damaged: it holds " + std::to_string(counted.ticks) + " game ticks, its outcome says " +
                   std::to_string(r.outcome.ticks));
  }
  r.commands.reserve(counted.count);
  CommandSink kept{&r.commands};
  (void)ReadCommands(lines, *version, kept);
  return {std::move(r), {}};
}

std::string QuotedCommand(const Command& command) {
  // Built piece by piece: a quote added to a temporary string trips GCC 12's -Wrestrict.
  std::string quoted = "\"";
  quoted += CommandWords(command);
  quoted += '"';
  return quoted;
}

ReplayRead ReadReplayFile(const std::string& path, platform::Links links) {
  std::string bytes, reason;
  const platform::FileFault fault = links == platform::Links::Follow
                                        ? platform::ReadCappedFile(path, kReplayMaxBytes, bytes, reason)
                                        : platform::ReadCappedFileNoLink(path, kReplayMaxBytes, bytes, reason);
  if (fault != platform::FileFault::None) return Refused(reason);
  return ParseReplay(bytes);
}

}  // namespace munchy::game::replay
