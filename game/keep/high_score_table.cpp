#include "game/keep/high_score_table.h"

#include <charconv>

namespace munchy::game::keep {

namespace {

constexpr std::string_view kHeader = "Gulpo high scores 1";

// A name or date never carries a tab or a line break into the file.
std::string Clean(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return out;
}

bool ParseNumber(std::string_view text, std::int32_t& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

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
  entry.name = Clean(entry.name);
  entry.when = Clean(entry.when);
  std::size_t row = 0;
  while (row < entries_.size() && entries_[row].score >= entry.score) ++row;
  if (row >= kMaxEntries) return -1;
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(row), std::move(entry));
  if (entries_.size() > kMaxEntries) entries_.resize(kMaxEntries);
  return static_cast<int>(row);
}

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
    out += std::to_string(e.score) + '\t' + std::to_string(e.level) + '\t' + e.when + '\t' + e.name + '\n';
  return out;
}

bool HighScoreTable::Parse(std::string_view text, HighScoreTable& out, std::string& error) {
  std::vector<std::string_view> lines = Split(text, '\n', std::string_view::npos);
  // The file ends with a line break: the empty piece after it is no line.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  for (auto& line : lines)
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (lines.empty() || lines[0] != kHeader) {
    error = "it is not a high scores file of this game";
    return false;
  }
  HighScoreTable table;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string where = "line " + std::to_string(i + 1);
    const auto fields = Split(lines[i], '\t', 4);
    ScoreEntry e;
    if (fields.size() != 4 || !ParseNumber(fields[0], e.score) || !ParseNumber(fields[1], e.level) ||
        fields[2].empty()) {
      error = where + " is not a score entry";
      return false;
    }
    if (table.entries_.size() >= kMaxEntries) {
      error = "it holds more than " + std::to_string(kMaxEntries) + " entries";
      return false;
    }
    if (!table.entries_.empty() && table.entries_.back().score < e.score) {
      error = where + " is out of order";
      return false;
    }
    e.when = std::string(fields[2]);
    e.name = std::string(fields[3]);
    table.entries_.push_back(std::move(e));
  }
  out = std::move(table);
  return true;
}

}  // namespace munchy::game::keep
