#include "game/keep/high_score_table.h"

#include <algorithm>
#include <charconv>

#include "game/rules/game_speed.h"
#include "level/printable.h"

namespace munchy::game::keep {

namespace {

constexpr std::string_view kHeader = "Gulpo high scores 1";
// Between an entry's date and its replay's name, in the date's field.
constexpr std::string_view kReplayMark = " replay=";
// After the date and before the replay's mark, for a game below the original speed.
constexpr std::string_view kSpeedMark = " speed=";

bool IsReplayName(std::string_view name) {
  return !name.empty() && name.size() <= HighScoreTable::kMaxReplayNameBytes &&
         std::all_of(name.begin(), name.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
                  c == '_';
         });
}

// The date's field as read: a date, then the game's speed when the date ends in a mark and one,
// then the replay's name when the field ends in a mark and one.
void SplitWhen(std::string_view field, ScoreEntry& e) {
  const std::size_t at = field.rfind(kReplayMark);
  if (at != std::string_view::npos && at > 0 && IsReplayName(field.substr(at + kReplayMark.size()))) {
    e.replay = std::string(field.substr(at + kReplayMark.size()));
    field = field.substr(0, at);
  }
  const std::size_t speedAt = field.rfind(kSpeedMark);
  const std::optional<int> speed = speedAt != std::string_view::npos && speedAt > 0
                                       ? game::ParseGameSpeed(field.substr(speedAt + kSpeedMark.size()))
                                       : std::nullopt;
  if (speed) {
    e.gameSpeed = *speed;
    field = field.substr(0, speedAt);
  }
  e.when = std::string(field);
}

std::string SpeedMark(int gameSpeed) {
  if (gameSpeed == game::kFullGameSpeed) return {};
  return std::string(kSpeedMark) + std::to_string(gameSpeed);
}

// A name or date never carries a tab or a line break into the file.
std::string Clean(std::string_view text) {
  std::string out(text);
  // The cast matters where char is signed: without it the bytes of a UTF-8 letter would be
  // negative, count as below 0x20 and become blanks.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return out;
}

// Cut to at most max bytes, never inside a UTF-8 sequence.
std::string Cut(std::string text, std::size_t max) {
  if (text.size() <= max) return text;
  // text[end] is the first byte to be dropped. If it continues a character, the cut moves back to
  // that character's first byte: with max 64 and a two-byte letter at bytes 63 and 64, end goes to
  // 63 and the whole letter is left out.
  std::size_t end = max;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

bool HasControl(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// The order of the table: the higher score first, the older first on equal scores.
bool Above(const ScoreEntry& a, const ScoreEntry& b) {
  if (a.score != b.score) return a.score > b.score;
  return a.when < b.when;
}

// Succeeds only when the whole field is a number that fits: "12x" stops short of the end and a too
// large value sets ec. On failure out may already have been changed, so callers must not use it.
bool ParseNumber(std::string_view text, std::int32_t& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// A seed as Serialise writes it: decimal digits only, 0 to 4294967295.
bool ParseSeed(std::string_view text, std::optional<std::uint32_t>& out) {
  std::uint32_t seed = 0;
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, seed);
  if (ec != std::errc() || ptr != end) return false;
  out = seed;
  return true;
}

// Whether field begins with a date and time that was on a calendar and a clock, as NowForScores
// writes it: "yyyy-MM-ddTHH:mm:ss.zzz", year 1 to 9999. What follows it is kept as written: a
// copy from before replays writes back the rest of the field it read.
bool BeginsWithRealDate(std::string_view field) {
  constexpr std::string_view shape = "0000-00-00T00:00:00.000";
  if (field.size() < shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const bool digit = field[i] >= '0' && field[i] <= '9';
    if (shape[i] == '0' ? !digit : field[i] != shape[i]) return false;
  }
  auto number = [&](std::size_t at, std::size_t length) {
    int n = 0;
    for (std::size_t i = at; i < at + length; ++i) n = n * 10 + (field[i] - '0');
    return n;
  };
  const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  if (day > kDays[month - 1] + (month == 2 && leap ? 1 : 0)) return false;
  return number(11, 2) <= 23 && number(14, 2) <= 59 && number(17, 2) <= 59;
}

// A field as a line of said quotes it: escaped, a long one cut.
std::string Quoted(std::string_view field) {
  constexpr std::size_t kShown = 40;
  const bool cut = field.size() > kShown;
  const std::string shown = level::EscapeControls(Cut(std::string(field), kShown));
  return '"' + shown + (cut ? "...\"" : "\"");
}

// The last part takes all that remains, separators included. With maxParts 4 a fourth tab
// therefore stays in the name field, where Parse refuses it as a control character. An empty line
// gives one empty part.
std::vector<std::string_view> Split(std::string_view line, char sep, std::size_t maxParts) {
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < maxParts) {
    const auto at = line.find(sep);
    if (at == std::string_view::npos) break;
    parts.push_back(line.substr(0, at));
    line.remove_prefix(at + 1);
  }
  parts.push_back(line);
  return parts;
}

}  // namespace

int HighScoreTable::Add(ScoreEntry entry) {
  entry.name = Cut(Clean(entry.name), kMaxNameBytes);
  entry.when = Cut(Clean(entry.when), kMaxNameBytes);
  if (!IsReplayName(entry.replay)) entry.replay.clear();
  if (!game::IsGameSpeed(entry.gameSpeed)) entry.gameSpeed = game::kFullGameSpeed;
  std::size_t row = 0;
  while (row < entries_.size() && entries_[row].score >= entry.score) ++row;
  if (row >= kMaxEntries) return -1;
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(row), std::move(entry));
  if (entries_.size() > kMaxEntries) entries_.resize(kMaxEntries);
  return static_cast<int>(row);
}

void HighScoreTable::Merge(const HighScoreTable& other) {
  std::vector<ScoreEntry> all = entries_;
  // Entries count as the same only when score, level, name and date all agree. The search also
  // covers those just added, so a repeat within other is taken once.
  for (const ScoreEntry& e : other.entries_)
    if (std::find(all.begin(), all.end(), e) == all.end()) all.push_back(e);
  // Sorting comes before the cut to ten, or good entries of other could be lost. Entries equal in
  // both score and date keep this table's own first.
  std::stable_sort(all.begin(), all.end(), Above);
  if (all.size() > kMaxEntries) all.resize(kMaxEntries);
  entries_ = std::move(all);
}

// Dates are compared as text, which works because their format runs from year down to
// milliseconds. Of equal dates the upper row wins.
int HighScoreTable::NewestRow() const {
  int newest = -1;
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (newest < 0 || entries_[i].when > entries_[static_cast<std::size_t>(newest)].when) newest = static_cast<int>(i);
  return newest;
}

std::string HighScoreTable::Serialise() const {
  std::string out(kHeader);
  out += '\n';
  for (const ScoreEntry& e : entries_)
    out += std::to_string(e.score) + '\t' + std::to_string(e.level) + '\t' + e.when + SpeedMark(e.gameSpeed) +
           (e.replay.empty() ? std::string() : std::string(kReplayMark) + e.replay) + '\t' + e.name +
           (e.seed ? '\t' + std::to_string(*e.seed) : std::string()) + '\n';
  return out;
}

bool HighScoreTable::Parse(std::string_view text, HighScoreTable& out, std::string& error,
                           std::vector<std::string>* said) {
  std::vector<std::string> notes;
  std::string_view first = text.substr(0, text.find('\n'));
  if (!first.empty() && first.back() == '\r') first.remove_suffix(1);
  if (first != kHeader) {
    error = "it is not a high scores file of this game";
    return false;
  }
  // Counted before anything is split: the header, the entries and an empty piece after the
  // last line break at most.
  if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) > kMaxEntries + 1) {
    error = "it holds more than " + std::to_string(kMaxEntries) + " entries";
    return false;
  }
  std::vector<std::string_view> lines = Split(text, '\n', std::string_view::npos);
  // The file ends with a line break: the empty piece after it is no line.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  for (auto& line : lines)
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  HighScoreTable table;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string where = "line " + std::to_string(i + 1);
    if (lines[i].size() > kMaxLineBytes) {
      error = where + " is longer than " + std::to_string(kMaxLineBytes) + " bytes";
      return false;
    }
    const auto fields = Split(lines[i], '\t', 5);
    ScoreEntry e;
    if (fields.size() < 4 || !ParseNumber(fields[0], e.score) || !ParseNumber(fields[1], e.level) ||
        fields[2].empty() || (fields.size() == 5 && !ParseSeed(fields[4], e.seed))) {
      error = where + " is not a score entry";
      return false;
    }
    if (table.entries_.size() >= kMaxEntries) {
      error = "it holds more than " + std::to_string(kMaxEntries) + " entries";
      return false;
    }
    if (HasControl(fields[2]) || HasControl(fields[3])) {
      error = where + " holds a control character";
      return false;
    }
    if (!table.entries_.empty() && table.entries_.back().score < e.score) {
      error = where + " is out of order";
      return false;
    }
    // Within the writer's limits, or left out.
    std::string outside;
    if (e.score < 0)
      outside = "the score " + std::to_string(e.score) + " is below 0";
    else if (e.level < 1 || e.level > kMaxLevel)
      outside = "the level " + std::to_string(e.level) + " is not one from 1 to " + std::to_string(kMaxLevel);
    else if (!BeginsWithRealDate(fields[2]))
      outside = Quoted(fields[2]) + " is not a date";
    if (!outside.empty()) {
      notes.push_back(where + ": " + outside + "; the entry is left out");
      continue;
    }
    SplitWhen(fields[2], e);
    e.name = Cut(std::string(fields[3]), kMaxNameBytes);
    if (e.name.size() < fields[3].size())
      notes.push_back(where + ": the name " + Quoted(fields[3]) + " is longer than " + std::to_string(kMaxNameBytes) +
                      " bytes; it is cut to " + std::to_string(e.name.size()));
    table.entries_.push_back(std::move(e));
  }
  out = std::move(table);
  if (said) said->insert(said->end(), notes.begin(), notes.end());
  return true;
}

}  // namespace munchy::game::keep
